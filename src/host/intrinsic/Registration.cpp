#include "host/forms/ControlRegistry.h"
#include "host/intrinsic/CheckBox.h"
#include "host/intrinsic/ComboBox.h"
#include "host/intrinsic/CommandButton.h"
#include "host/intrinsic/Data.h"
#include "host/intrinsic/DirListBox.h"
#include "host/intrinsic/DriveListBox.h"
#include "host/intrinsic/FileListBox.h"
#include "host/intrinsic/Frame.h"
#include "host/intrinsic/Image.h"
#include "host/intrinsic/Label.h"
#include "host/intrinsic/Line.h"
#include "host/intrinsic/ListBox.h"
#include "host/intrinsic/OLE.h"
#include "host/intrinsic/OptionButton.h"
#include "host/intrinsic/PictureBox.h"
#include "host/intrinsic/ScrollBar.h"
#include "host/intrinsic/Shape.h"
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
    r.add("VB.Frame", [] { return new Frame; });
    r.add("VB.OptionButton", [] { return new OptionButton; });
    r.add("VB.Shape", [] { return new Shape; });
    r.add("VB.HScrollBar", [] { return new ScrollBar(QStringLiteral("VB.HScrollBar"), Qt::Horizontal); });
    r.add("VB.VScrollBar", [] { return new ScrollBar(QStringLiteral("VB.VScrollBar"), Qt::Vertical); });
    r.add("VB.DriveListBox", [] { return new DriveListBox; });
    r.add("VB.DirListBox", [] { return new DirListBox; });
    r.add("VB.FileListBox", [] { return new FileListBox; });
    r.add("VB.Data", [] { return new Data; });
    r.add("VB.OLE", [] { return new OLE; });
}

} // namespace host
