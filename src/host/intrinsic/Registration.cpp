#include "host/forms/ControlRegistry.h"
#include "host/intrinsic/CheckBox.h"
#include "host/intrinsic/ComboBox.h"
#include "host/intrinsic/CommandButton.h"
#include "host/intrinsic/Image.h"
#include "host/intrinsic/Label.h"
#include "host/intrinsic/Line.h"
#include "host/intrinsic/ListBox.h"
#include "host/intrinsic/PictureBox.h"
#include "host/intrinsic/TextBox.h"
#include "host/intrinsic/Timer.h"

namespace host {

void registerIntrinsicControls(ControlRegistry& r)
{
    r.add("VB.TextBox", [] { return new TextBox; });
    r.add("VB.ListBox", [] { return new ListBox; });
    r.add("VB.Label", [] { return new Label; });
    r.add("VB.CommandButton", [] { return new CommandButton; });
    r.add("VB.Timer", [] { return new Timer; });
    r.add("VB.Image", [] { return new Image; });
    r.add("VB.Line", [] { return new Line; });
    r.add("VB.PictureBox", [] { return new PictureBox; });
    r.add("VB.CheckBox", [] { return new CheckBox; });
    r.add("VB.ComboBox", [] { return new ComboBox; });
}

} // namespace host
