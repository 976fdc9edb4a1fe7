#pragma once

namespace app {

// The window, the designer and the commands that build controls (set, get,
// render) are a program of their own, which quorvel hands such a command line to:
// listing and tuning then start without the GUI libraries, which take longer
// to load than a large form takes to list.
class WindowProgram {
public:
    // Whether the command line is one for the window's program.
    static bool wanted(int argc, char** argv);
    // Replaces this process with the window's program (beside this one in
    // the build, in the package's folder once installed), given the same
    // arguments; returns only when it cannot be started, after saying so.
    static int run(char** argv);
};

} // namespace app
