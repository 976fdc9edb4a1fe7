#pragma once

namespace host {

// SIGINT, SIGTERM and SIGHUP noted rather than obeyed at once while a
// command writes files: the writes look at pending() between their steps,
// give up, put back what they changed and remove their temporaries, and the
// command then ends as the signal would have ended it.
class Interruption {
public:
    // From now on the three signals are noted; a second one of them while
    // the first is pending ends the process at once, as a person pressing
    // Ctrl+C twice expects.
    static void catchSignals();
    // The signal noted, 0 for none.
    static int pending();
    // Ends the process with the noted signal, as its default action does;
    // returns when none is pending.
    static void endIfPending();
};

} // namespace host
