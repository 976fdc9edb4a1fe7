#pragma once
#include "host/forms/Control.h"
#include "host/values/StdFont.h"

namespace host {

// The base of the VB.* controls the host provides: the font, colours and
// the definition entries they share.
class IntrinsicControl : public Control {
    Q_OBJECT
public:
    using Control::Control;

    FontRef Font() const { return mFont; }
    virtual void setFont(FontRef font);
    std::int32_t BackColor() const { return mBackColor; }
    virtual void setBackColor(std::int32_t color);
    std::int32_t ForeColor() const { return mForeColor; }
    virtual void setForeColor(std::int32_t color);

    void inheritFont(FontRef font) { setFont(font ? font->clone() : StdFont::create("MS Sans Serif", 8.25)); }
    // The definition's own entries (the extender's are the host's); entries
    // this class does not know are ignored, as a form file may carry them.
    virtual void applyEntries(const PropertyBag& entries);

protected:
    void applyLook(); // pushes font and colours onto the widget
    // The rows every intrinsic control shares (Font, BackColor, ForeColor),
    // for a class table to name as its base.
    static const PropertyTableBase* commonTable();

    FontRef mFont;
    std::int32_t mBackColor = std::int32_t(0x80000005);
    std::int32_t mForeColor = std::int32_t(0x80000008);
};

} // namespace host
