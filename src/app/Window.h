#pragma once

namespace app {

// Runs the main window until it closes; returns the exit status.
int runWindow(int argc, char** argv);

} // namespace app
