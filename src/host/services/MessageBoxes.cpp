#include "host/services/MessageBoxes.h"
#include "host/services/App.h"
#include <QApplication>
#include <QMessageBox>

namespace host {

namespace {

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
