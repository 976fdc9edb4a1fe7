#include "app/DisplayCheck.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

struct Held {
    QtMsgType type;
    const char* category; // category names are static texts
    QString message;
};

QtMessageHandler previous = nullptr;
QList<Held>& held()
{
    static QList<Held> messages;
    return messages;
}

void holdOrRefuse(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs("quorvel: cannot open the window: no display is available "
                   "(set DISPLAY, or see quorvel --help for the command line)\n",
                   stderr);
        std::_Exit(1);
    }
    held().append({type, context.category, message});
}

} // namespace

DisplayCheck::DisplayCheck()
{
    previous = qInstallMessageHandler(holdOrRefuse);
}

DisplayCheck::~DisplayCheck()
{
    qInstallMessageHandler(previous);
    for (const Held& h : std::exchange(held(), {}))
        qt_message_output(h.type, QMessageLogContext(nullptr, 0, nullptr, h.category), h.message);
}

} // namespace app
