#include "pages/PageDialogs.h"
#include "platform/Seam.h"
#include <QFileDialog>

namespace pages {

namespace {

class QtPageDialogs : public PageDialogs {
public:
    QString choosePicture(QWidget* parent) override
    {
        return QFileDialog::getOpenFileName(parent, QObject::tr("Load Picture"), {},
                                            QObject::tr("Pictures (*.bmp *.dib *.ico *.cur *.gif *.jpg *.jpeg *.png);;"
                                                        "All Files (*)"));
    }
};

} // namespace

PageDialogs& PageDialogs::standard()
{
    static QtPageDialogs dialogs;
    return dialogs;
}

PageDialogs& PageDialogs::current()
{
    return platform::Seam<PageDialogs>::current();
}

} // namespace pages
