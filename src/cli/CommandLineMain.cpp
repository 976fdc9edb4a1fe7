#include "cli/CommandLine.h"
#include "cli/LargeHeap.h"
#include "host/files/Interruption.h"

#include <QCoreApplication>
#include <QTextStream>

// The command line's entry, which quorvel (src/launch) loads this module
// for; listing and tuning need no display.
extern "C" __attribute__((visibility("default"))) int quorvel_command_line(int argc, char** argv)
{
    // It holds one form at a time (two in a batch) of at most 64 MB.
    cli::PreferLargeHeap(qsizetype(256) << 20);
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = cli::CommandLine(out, err).runCore(cli::CommandLine::arguments(argc, argv));
    // A signal noted during a write ends the process as the signal would.
    host::Interruption::endIfPending();
    return status;
}
