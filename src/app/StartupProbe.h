#pragma once
class QWidget;

namespace app {

// For the comparison script: with QUORVEL_PROBE_T0 set to the launch time
// (nanoseconds since the epoch), the first time the watched widget has been
// painted the program prints "painted MS" (milliseconds since then) and ends
// at once. Without the variable it does nothing.
class StartupProbe {
public:
    static void watch(QWidget* widget);
};

} // namespace app
