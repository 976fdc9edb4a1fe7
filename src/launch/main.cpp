#include "launch/Launcher.h"

int main(int argc, char** argv)
{
    const launch::Launcher launcher(argc, argv);
    return launcher.wantsWindow() ? launcher.startWindow() : launcher.runCommandLine();
}
