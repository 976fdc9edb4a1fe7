#include "host/forms/AlignedControls.h"
#include "host/forms/Control.h"
#include "host/forms/Form.h"
#include <algorithm>

namespace host {

void arrangeAlignedControls(Form& form)
{
    double left = form.ScaleLeft();
    double top = form.ScaleTop();
    double right = left + form.ScaleWidth();
    double bottom = top + form.ScaleHeight();
    for (Control* c : form.childControls()) {
        if (c->Align() == 0 || !c->Visible())
            continue;
        const double across = std::max(0.0, right - left);
        const double down = std::max(0.0, bottom - top);
        switch (c->Align()) {
        case 1:
            c->Move(left, top, across, c->Height());
            top += c->Height();
            break;
        case 2:
            c->Move(left, bottom - c->Height(), across, c->Height());
            bottom -= c->Height();
            break;
        case 3:
            c->Move(left, top, c->Width(), down);
            left += c->Width();
            break;
        case 4:
            c->Move(right - c->Width(), top, c->Width(), down);
            right -= c->Width();
            break;
        default: break;
        }
    }
}

} // namespace host
