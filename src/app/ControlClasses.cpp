#include "app/ControlClasses.h"
#include "host/ControlRegistry.h"

namespace app {

void registerControlClasses()
{
    // One line per control class: host::registerUserControl<LumX>("Quorvel.LumX");
}

} // namespace app
