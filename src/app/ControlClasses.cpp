#include "app/ControlClasses.h"
#include "controls/border/LumBorder.h"
#include "controls/button/LumButton.h"
#include "controls/commdlg/LumCommDlg.h"
#include "controls/formpos/LumFormPos.h"
#include "controls/panel/LumPanel.h"
#include "controls/splitter/LumSplitter.h"
#include "host/ControlRegistry.h"

namespace app {

void registerControlClasses()
{
    // One line per control class: host::registerUserControl<LumX>("Quorvel.LumX");
    host::registerUserControl<controls::LumBorder>("Quorvel.LumBorder");
    host::registerUserControl<controls::LumButton>("Quorvel.LumButton");
    host::registerUserControl<controls::LumCommDlg>("Quorvel.LumCommDlg");
    host::registerUserControl<controls::LumFormPos>("Quorvel.LumFormPos");
    host::registerUserControl<controls::LumPanel>("Quorvel.LumPanel");
    host::registerUserControl<controls::LumSplitter>("Quorvel.LumSplitter");
}

} // namespace app
