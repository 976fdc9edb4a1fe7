#pragma once
#include "controls/border/LumBorder.h"
#include "controls/button/LumButton.h"
#include "controls/button/LumButtonAccessible.h"
#include "controls/commdlg/LumCommDlg.h"
#include "controls/formpos/LumFormPos.h"
#include "controls/panel/LumPanel.h"
#include "controls/panel/LumPanelAccessible.h"
#include "controls/splitter/LumSplitter.h"
#include "controls/splitter/LumSplitterAccessible.h"
#include "host/forms/ControlRegistry.h"

namespace controls {

// Makes the program's own user controls known to the definition loader
// under "Quorvel.<Class>", and to assistive technology as what they are:
// the program at start-up, and every layer above the controls (dialogs,
// pages, designer) in its tests, use this one list.
inline void registerControlClasses()
{
    QAccessible::installFactory(&LumButtonAccessible::create);
    QAccessible::installFactory(&LumPanelAccessible::create);
    QAccessible::installFactory(&LumSplitterAccessible::create);
    host::registerUserControl<LumBorder>("Quorvel.LumBorder");
    host::registerUserControl<LumButton>("Quorvel.LumButton");
    host::registerUserControl<LumCommDlg>("Quorvel.LumCommDlg");
    host::registerUserControl<LumFormPos>("Quorvel.LumFormPos");
    host::registerUserControl<LumPanel>("Quorvel.LumPanel");
    host::registerUserControl<LumSplitter>("Quorvel.LumSplitter");
}

} // namespace controls
