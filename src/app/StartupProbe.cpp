#include "app/StartupProbe.h"

#include "app/frmTuner.h"
#include "host/forms/Events.h"
#include "host/intrinsic/ListBox.h"
#include "host/intrinsic/TextBox.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace app {
namespace {

qint64 nowNanos()
{
    return QDateTime::currentMSecsSinceEpoch() * 1000000;
}

void report(const char* what, qint64 since)
{
    std::printf("%s %lld\n", what, static_cast<long long>((nowNanos() - since) / 1000000));
    std::fflush(stdout);
}

// The most memory the program has held so far ("peak KB"), as the system
// counts it.
void reportPeakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            std::printf("peak %lld\n", line.mid(6).trimmed().split(' ').value(0).toLongLong());
    }
    std::fflush(stdout);
}

// Ends without tearing anything down, so that only the way to what is
// measured is timed.
[[noreturn]] void end()
{
    std::_Exit(0);
}

QWidget* paintedPart(QWidget* widget)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        return area->viewport();
    return widget;
}

class PaintWatcher : public QObject {
public:
    PaintWatcher(QWidget* widget, qint64 launched, frmTuner* tuner)
        : QObject(widget), mLaunched(launched), mTuner(tuner)
    {
        widget->installEventFilter(this);
        mProject = qEnvironmentVariable("QUORVEL_PROBE_TUNE");
        mSavePath = qEnvironmentVariable("QUORVEL_PROBE_SAVE");
    }

protected:
    // Each step is taken after the paint event is done.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !mPending) {
            mPending = true;
            QTimer::singleShot(0, this, [this] { nextStep(); });
        }
        return false;
    }

private:
    void nextStep()
    {
        mPending = false;
        if (mStep++ == 0) {
            report("painted", mLaunched);
            reportPeakMemory();
            if (mProject.isEmpty() || !mTuner)
                end();
            tune();
        } else {
            report("tuned", mStarted);
            if (mSavePath.isEmpty())
                end();
            save();
        }
    }

    void tune()
    {
        auto* list = mTuner->controlAs<host::ListBox>(QStringLiteral("lstControls"));
        for (int i = 0; i < list->ListCount(); ++i)
            list->setSelected(i, true);
        mTuner->controlAs<host::TextBox>(QStringLiteral("txtProject"))->setText(mProject);
        mStarted = nowNanos();
        host::callMethod(mTuner->control(QStringLiteral("cmdAction"), 4), "Click");
    }

    // Save ends in a modal question, whose own event loop runs the check.
    void save()
    {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this] {
            if (QApplication::activeModalWidget()) {
                report("saved", mStarted);
                end();
            }
        });
        poll->start(1);
        mStarted = nowNanos();
        mTuner->SaveFormAs(mSavePath);
        end();
    }

    qint64 mLaunched;
    QPointer<frmTuner> mTuner;
    QString mProject;
    QString mSavePath;
    qint64 mStarted = 0;
    int mStep = 0;
    bool mPending = false;
};

bool launchTime(qint64& launched)
{
    bool ok = false;
    launched = qEnvironmentVariable("QUORVEL_PROBE_T0").toLongLong(&ok);
    return ok;
}

} // namespace

void StartupProbe::watch(QWidget* widget)
{
    qint64 launched = 0;
    if (widget && launchTime(launched))
        new PaintWatcher(paintedPart(widget), launched, nullptr);
}

void StartupProbe::watch(frmTuner& tuner)
{
    qint64 launched = 0;
    if (launchTime(launched))
        new PaintWatcher(paintedPart(tuner.control(QStringLiteral("lstControls"))->widget()), launched, &tuner);
}

} // namespace app
