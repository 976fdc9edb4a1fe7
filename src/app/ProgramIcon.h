#pragma once
#include <QIcon>

namespace app {

// The icon the package installs for the program, every size of it, compiled
// in from the same files: the window shows what the desktop's menu and task
// bar show, installed or run from a build.
QIcon programIcon();

} // namespace app
