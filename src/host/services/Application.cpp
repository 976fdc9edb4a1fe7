#include "host/services/Application.h"
#include "host/services/App.h"
#include "host/services/MessageBoxes.h"
#include "host/services/Translations.h"
#include "host/values/StdFont.h"
#include "host/values/VbError.h"

namespace host {

namespace {
void report(const QString& what)
{
    MsgBox(what, vbmsg::Critical, App::Title());
}
} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(App::Title());
    setApplicationVersion(QStringLiteral("%1.%2.%3").arg(App::Major()).arg(App::Minor()).arg(App::Revision()));
    // Lets the desktop show the installed icon and name for the windows.
    setDesktopFileName(App::DesktopId());
    installFontSubstitutes();
    installTranslations(*this);
}

void guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const VbError& e) {
        report(QStringLiteral("Run-time error '%1':\n\n%2").arg(e.number()).arg(e.description()));
    } catch (const std::exception& e) {
        report(QString::fromLocal8Bit(e.what()));
    }
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool result = false;
    guarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}

} // namespace host
