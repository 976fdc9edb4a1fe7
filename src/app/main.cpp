#include "app/CommandLine.h"
#include "app/WindowProgram.h"
#include "host/LargePages.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    if (app::WindowProgram::wanted(argc, argv))
        return app::WindowProgram::run(argv);
    // The command line needs no display. It holds one form at a time (two
    // in a batch) of at most 64 MB.
    host::PreferLargeHeap(qsizetype(256) << 20);
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return app::CommandLine(out, err).runCore(app::CommandLine::arguments(argc, argv));
}
