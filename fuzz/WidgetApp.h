#pragma once
// The application the designer's targets need once: widgets on the
// offscreen platform, the program's own controls registered, and fonts
// substituted as the program does, so that nothing depends on a display.
#include "controls/ControlClasses.h"
#include "host/values/StdFont.h"

#include <QApplication>
#include <QTemporaryDir>

namespace fuzzing {

inline void startWidgets(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The painter's notes on degenerate shapes are not findings.
    qputenv("QT_LOGGING_RULES", "*.debug=false;qt.*=false");
    new QApplication(*argc, *argv);
    host::installFontSubstitutes();
    controls::registerControlClasses();
}

// A folder of the run's own for the files a target writes, gone with it.
inline QString scratchFolder()
{
    static const QTemporaryDir folder;
    return folder.path();
}

} // namespace fuzzing
