#include "host/services/ProgramStarter.h"
#include "host/values/VbError.h"
#include <QProcess>

namespace host {

namespace {

class DetachedStarter : public ProgramStarter {
public:
    qint64 start(const QString& path, int) override
    {
        qint64 pid = 0;
        if (!QProcess::startDetached(path, {}, {}, &pid))
            return 0;
        return pid;
    }
};

} // namespace

ProgramStarter& ProgramStarter::standard()
{
    static DetachedStarter starter;
    return starter;
}

qint64 Shell(const QString& path, int windowStyle)
{
    if (path.trimmed().isEmpty())
        throw VbError::invalidCall();
    const qint64 pid = platform::Seam<ProgramStarter>::current().start(path, windowStyle);
    if (pid == 0)
        throw VbError(vberr::FileNotFound, QStringLiteral("File not found: %1").arg(path));
    return pid;
}

} // namespace host
