#include "host/services/MessageBoxes.h"
#include "host/services/App.h"
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

namespace host {

namespace {

// Room a window manager's title bar takes beside the title: the icon and
// the close, maximise and minimise buttons.
constexpr int kTitleBarButtons = 120;

// A box is as wide as its text and buttons, and a title longer than those
// would be cut in the title bar; a row of that width keeps it whole.
void fitTitle(QMessageBox& box)
{
    QFont font = box.font();
    font.setBold(true);
    const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid)
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

class QtMessageBoxes : public MessageBoxes {
public:
    int show(const QString& prompt, int buttons, const QString& title) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setText(prompt);
        box.setWindowTitle(title.isEmpty() ? App::Title() : title);
        switch (buttons & 0x70) {
        case vbmsg::Critical: box.setIcon(QMessageBox::Critical); break;
        case vbmsg::Question: box.setIcon(QMessageBox::Question); break;
        case vbmsg::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case vbmsg::Information: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        switch (buttons & 0x7) {
        case vbmsg::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case vbmsg::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case vbmsg::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        default: box.setStandardButtons(QMessageBox::Ok); break;
        }
        fitTitle(box);
        switch (box.exec()) {
        case QMessageBox::Yes: return vbmsg::Yes;
        case QMessageBox::No: return vbmsg::No;
        case QMessageBox::Cancel: return vbmsg::Cancel;
        default: return vbmsg::OK;
        }
    }
};

} // namespace

MessageBoxes& MessageBoxes::standard()
{
    static QtMessageBoxes boxes;
    return boxes;
}

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    return platform::Seam<MessageBoxes>::current().show(prompt, buttons, title.isEmpty() ? App::Title() : title);
}

} // namespace host
