#include "app/CommandLine.h"
#include "app/DesignerStart.h"
#include "app/Window.h"
#include "host/FileName.h"
#include "host/TextFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <memory>

namespace {

// "quorvel" alone or with one form file starts the window; anything else is
// the command line, so a mistyped command is reported rather than opened.
bool wantsWindow(int argc, char** argv)
{
    if (argc <= 1)
        return true;
    if (argc > 2)
        return false;
    const QString argument = host::FileName::decode(argv[1]);
    if (argument.startsWith(u'-') || argument == u"list" || argument == u"tune")
        return false;
    return argument.endsWith(u".frm", Qt::CaseInsensitive) || host::TextFile::exists(argument);
}

// set, get and render build the controls they reach, which needs widgets
// but never a display.
bool buildsControls(int argc, char** argv)
{
    return argc > 1
        && (qstrcmp(argv[1], "set") == 0 || qstrcmp(argv[1], "get") == 0 || qstrcmp(argv[1], "render") == 0);
}

} // namespace

int main(int argc, char** argv)
{
    if (wantsWindow(argc, argv))
        return app::runWindow(argc, argv);
    if (qstrcmp(argv[1], "design") == 0)
        return app::runDesigner(argc, argv);
    // The command line needs no display.
    std::unique_ptr<QCoreApplication> application;
    if (buildsControls(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Arguments keep their own bytes, so that a file name the locale cannot
    // read still opens.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << host::FileName::decode(argv[i]);
    return app::CommandLine(out, err).run(arguments);
}
