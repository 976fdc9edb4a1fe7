#pragma once
#include <QGuiApplication>

namespace host {

// The hourglass over every window of the program while a long step runs on
// the one thread; scoped so that a message box shown afterwards has the
// normal pointer again.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace host
