#include "app/CommandLine.h"
#include "app/Window.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

// "quorvel" alone or with one form file starts the window; anything else is
// the command line, so a mistyped command is reported rather than opened.
bool wantsWindow(int argc, char** argv)
{
    if (argc <= 1)
        return true;
    if (argc > 2)
        return false;
    const QString argument = QString::fromLocal8Bit(argv[1]);
    if (argument.startsWith(u'-') || argument == u"list" || argument == u"tune")
        return false;
    return argument.endsWith(u".frm", Qt::CaseInsensitive) || QFileInfo(argument).isFile();
}

} // namespace

int main(int argc, char** argv)
{
    if (wantsWindow(argc, argv))
        return app::runWindow(argc, argv);
    // The command line needs no display.
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return app::CommandLine(out, err).run(QCoreApplication::arguments().mid(1));
}
