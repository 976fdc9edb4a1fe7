#include "app/ControlClasses.h"
#include "controls/border/LumBorder.h"
#include "host/ControlRegistry.h"

namespace app {

void registerControlClasses()
{
    // One line per control class: host::registerUserControl<LumX>("Quorvel.LumX");
    host::registerUserControl<controls::LumBorder>("Quorvel.LumBorder");
}

} // namespace app
