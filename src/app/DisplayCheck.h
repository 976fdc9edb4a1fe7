#pragma once

namespace app {

// Held while the application object connects to the display. Without a
// display Qt would list its plugins and abort; instead the person reads one
// line on stderr and the program ends with status 1. Messages of a start that
// succeeds reach the usual handler once the check ends.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
};

} // namespace app
