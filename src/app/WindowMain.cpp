#include "app/DesignerStart.h"
#include "app/Window.h"
#include "cli/CommandLine.h"
#include "host/files/Interruption.h"

#include <QApplication>
#include <QTextStream>

namespace {

// set, get and render build the controls they reach, which needs widgets
// but never a display.
int runControlCommand(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = cli::CommandLine(out, err).run(cli::CommandLine::arguments(argc, argv));
    // A signal noted during a write ends the process as the signal would.
    host::Interruption::endIfPending();
    return status;
}

} // namespace

// The window's program (see launch/Launcher.h): started by quorvel with
// its own command line.
int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "design") == 0)
        return app::runDesigner(argc, argv);
    if (argc > 1 && (qstrcmp(argv[1], "set") == 0 || qstrcmp(argv[1], "get") == 0 || qstrcmp(argv[1], "render") == 0))
        return runControlCommand(argc, argv);
    return app::runWindow(argc, argv);
}
