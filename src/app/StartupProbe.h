#pragma once
class QWidget;

namespace app {

class frmTuner;

// For the comparison script: with QUORVEL_PROBE_T0 set to the launch time
// (nanoseconds since the epoch), the first time the watched widget has been
// painted the program prints "painted MS" (milliseconds since then) and
// "peak KB" (the most memory it has held) and ends at once. Without the
// variable it does nothing.
class StartupProbe {
public:
    static void watch(QWidget* widget);
    // The same on the main window's list. With QUORVEL_PROBE_TUNE set to a
    // project name and QUORVEL_PROBE_SAVE to a file, the paint is followed
    // by a Tune of every entry ("tuned MS", from the command to the list
    // painted again) and a Save ("saved MS", from the command to its
    // question about the companion) before the program ends.
    static void watch(frmTuner& tuner);
};

} // namespace app
