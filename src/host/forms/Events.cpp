#include "host/forms/Events.h"
#include "host/forms/Form.h"
#include "host/services/Application.h"
#include "host/values/VbError.h"
#include <QMetaMethod>

namespace host {

namespace {

// Receives one signal of one source and runs the handler behind the host's
// error boundary.
class EventSink : public QObject {
    Q_OBJECT
public:
    EventSink(QObject* source, std::function<void()> handler) : QObject(source), mHandler(std::move(handler)) { }

public slots:
    void fire() { guarded(mHandler); }

private:
    std::function<void()> mHandler;
};

QString describe(const QObject* object, const char* member)
{
    QString name = object ? object->objectName() : QString();
    if (const auto* control = dynamic_cast<const Control*>(object))
        name = control->Index() >= 0 ? QStringLiteral("%1(%2)").arg(control->Name()).arg(control->Index())
                                     : control->Name();
    if (name.isEmpty())
        name = QStringLiteral("object");
    return QStringLiteral("%1.%2").arg(name, QString::fromLatin1(member));
}

} // namespace

void handleEvent(QObject* source, const char* signature, std::function<void()> handler)
{
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    const int index = source ? source->metaObject()->indexOfSignal(normalized.constData()) : -1;
    if (index < 0)
        throw VbError::noSuchMember(describe(source, signature));
    auto* sink = new EventSink(source, std::move(handler));
    const QMetaMethod signal = source->metaObject()->method(index);
    const QMetaMethod slot = sink->metaObject()->method(sink->metaObject()->indexOfSlot("fire()"));
    QObject::connect(source, signal, sink, slot);
}

void handleArrayEvent(const Form& form, const QString& name, const char* signature,
                      const std::function<void(int)>& handler)
{
    bool found = false;
    for (Control* c : form.Controls())
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0) {
            const int index = c->Index();
            handleEvent(c, signature, [handler, index] { handler(index); });
            found = true;
        }
    if (!found)
        throw VbError::noSuchMember(QStringLiteral("%1.%2").arg(form.objectName(), name));
}

void callMethod(QObject* target, const char* method)
{
    if (!target || !QMetaObject::invokeMethod(target, method, Qt::DirectConnection))
        throw VbError::noSuchMember(describe(target, method));
}

} // namespace host

#include "Events.moc"
