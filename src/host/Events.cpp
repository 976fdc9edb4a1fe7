#include "host/Events.h"
#include "host/Application.h"
#include <QMetaMethod>

namespace host {

namespace {

// Receives one signal of one source and runs the handler behind the host's
// error boundary.
class EventSink : public QObject {
    Q_OBJECT
public:
    EventSink(QObject* source, std::function<void()> handler) : QObject(source), mHandler(std::move(handler)) {}

public slots:
    void fire() { guarded(mHandler); }

private:
    std::function<void()> mHandler;
};

} // namespace

bool handleEvent(QObject* source, const char* signature, std::function<void()> handler)
{
    if (!source)
        return false;
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    const int index = source->metaObject()->indexOfSignal(normalized.constData());
    if (index < 0)
        return false;
    auto* sink = new EventSink(source, std::move(handler));
    const QMetaMethod signal = source->metaObject()->method(index);
    const QMetaMethod slot = sink->metaObject()->method(sink->metaObject()->indexOfSlot("fire()"));
    return bool(QObject::connect(source, signal, sink, slot));
}

bool callMethod(QObject* target, const char* method)
{
    return target && QMetaObject::invokeMethod(target, method, Qt::DirectConnection);
}

} // namespace host

#include "Events.moc"
