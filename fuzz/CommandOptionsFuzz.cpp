// Any argument list (NUL-separated) is either understood or refused with a
// message; the same list always gives the same answer.
#include "cli/CommandOptions.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList arguments
        = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QChar(0));
    const cli::CommandOptions first = cli::CommandOptions::parse(arguments);
    const cli::CommandOptions again = cli::CommandOptions::parse(arguments);
    if (first.error != again.error || first.command != again.command || first.files != again.files)
        std::abort();
    if (first.error.isEmpty() && first.command.isEmpty() && !first.help && !first.version)
        std::abort();
    return 0;
}
