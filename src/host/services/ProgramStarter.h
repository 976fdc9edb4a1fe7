#pragma once
#include "platform/Seam.h"
#include <QString>

namespace host {

namespace vbshell {
inline constexpr int Hide = 0;
inline constexpr int NormalFocus = 1;
inline constexpr int MinimizedFocus = 2;
inline constexpr int MaximizedFocus = 3;
inline constexpr int NormalNoFocus = 4;
inline constexpr int MinimizedNoFocus = 6;
} // namespace vbshell

// Starts a program by its path. The path is the program itself, handed to
// the system whole: never split into arguments, never read by a shell. The
// window style is a wish the desktop may ignore.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // The new process's id, or 0 when the program could not be started.
    virtual qint64 start(const QString& path, int windowStyle) = 0;
    static ProgramStarter& standard();
};

// The program's call: the task id of the started program; error 5 for an
// empty path, 53 when the program cannot be started.
qint64 Shell(const QString& path, int windowStyle = vbshell::MinimizedFocus);

} // namespace host
