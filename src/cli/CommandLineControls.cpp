#include "cli/CommandLine.h"
#include "cli/PropertyCommand.h"
#include "cli/RenderCommand.h"

namespace cli {

int CommandLine::run(const QStringList& arguments)
{
    if (arguments.value(0) == u"set")
        return PropertyCommand(mOut, mErr).set(arguments.mid(1));
    if (arguments.value(0) == u"get")
        return PropertyCommand(mOut, mErr).get(arguments.mid(1));
    if (arguments.value(0) == u"render")
        return RenderCommand(mOut, mErr).run(arguments.mid(1));
    return runCore(arguments);
}

} // namespace cli
