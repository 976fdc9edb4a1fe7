#include "app/StartupProbe.h"

#include <QAbstractScrollArea>
#include <QDateTime>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace app {
namespace {

class PaintWatcher : public QObject {
public:
    PaintWatcher(QWidget* widget, qint64 launched) : QObject(widget), mLaunched(launched)
    {
        widget->installEventFilter(this);
    }

protected:
    // Reported after the paint event is done, then ended without tearing
    // anything down, so that only the way to the first picture is timed.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [launched = mLaunched] {
                const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000000;
                std::printf("painted %lld\n", static_cast<long long>((now - launched) / 1000000));
                std::fflush(stdout);
                std::_Exit(0);
            });
        return false;
    }

private:
    qint64 mLaunched;
};

} // namespace

void StartupProbe::watch(QWidget* widget)
{
    bool ok = false;
    const qint64 launched = qEnvironmentVariable("QUORVEL_PROBE_T0").toLongLong(&ok);
    if (!ok || !widget)
        return;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        widget = area->viewport();
    new PaintWatcher(widget, launched);
}

} // namespace app
