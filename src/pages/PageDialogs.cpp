#include "pages/PageDialogs.h"
#include "host/Colors.h"
#include "host/Seam.h"
#include <QColorDialog>
#include <QFileDialog>

namespace pages {

namespace {

class QtPageDialogs : public PageDialogs {
public:
    std::optional<std::int32_t> chooseColor(std::int32_t initial, QWidget* parent) override
    {
        const QColor chosen = QColorDialog::getColor(host::toQColor(initial), parent, QObject::tr("Color"));
        if (!chosen.isValid())
            return std::nullopt;
        return std::int32_t(chosen.red() | chosen.green() << 8 | chosen.blue() << 16);
    }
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
    return host::Seam<PageDialogs>::current();
}

} // namespace pages
