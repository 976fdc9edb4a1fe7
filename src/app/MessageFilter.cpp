#include "app/MessageFilter.h"

#include <QString>
#include <QtGlobal>

namespace app {

namespace {

QtMessageHandler next = nullptr;

bool forDevelopers(const QString& message)
{
    return message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR")
        || message.startsWith(u"QStandardPaths: runtime directory");
}

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg && forDevelopers(message))
        return;
    if (next)
        next(type, context, message);
    else
        qt_message_output(type, context, message);
}

} // namespace

void filterDeveloperMessages()
{
    next = qInstallMessageHandler(filter);
}

} // namespace app
