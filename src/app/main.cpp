#include "app/CommandLine.h"
#include "app/WindowProgram.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    if (app::WindowProgram::wanted(argc, argv))
        return app::WindowProgram::run(argv);
    // The command line needs no display.
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return app::CommandLine(out, err).runCore(app::CommandLine::arguments(argc, argv));
}
