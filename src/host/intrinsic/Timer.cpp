#include "host/intrinsic/Timer.h"

namespace host {

Timer::Timer() : Control(QStringLiteral("VB.Timer"))
{
    connect(&mTimer, &QTimer::timeout, this, [this] { emit Tick(); });
}

void Timer::setInterval(int ms)
{
    mInterval = ms;
    update();
}

void Timer::setEnabled(bool enabled)
{
    mEnabled = enabled;
    update();
}

void Timer::update()
{
    if (mEnabled && mInterval > 0)
        mTimer.start(mInterval);
    else
        mTimer.stop();
}

const PropertyTableBase* Timer::propertyTable() const
{
    using R = PropertyRow<Timer>;
    static const PropertyTable<Timer> table{{
                                                R{"Interval",
                                                  {},
                                                  [](const Timer& c) { return Variant(c.Interval()); },
                                                  [](Timer& c, const Variant& v) { c.setInterval(v.toInt32()); }},
                                                R{"Enabled",
                                                  {},
                                                  [](const Timer& c) { return Variant(c.Enabled()); },
                                                  [](Timer& c, const Variant& v) { c.setEnabled(v.toBool()); }},
                                            },
                                            Control::extenderTable()};
    return &table;
}

} // namespace host
