#include "controls/button/LumButton.h"
#include "host/Colors.h"
#include "host/PropertyTable.h"
#include "host/intrinsic/Image.h"
#include "host/intrinsic/PictureBox.h"

namespace controls {

using host::Variant;
using R = host::PropertyRow<LumButton>;
using B = LumButton;

namespace {

R::Getter byDefault(Variant v)
{
    return [v](const B&) { return v; };
}

Variant ambientFont(const B& b)
{
    return Variant(b.Ambient().Font);
}

} // namespace

// One table for late binding, loading and saving. Rows stand in the order in
// which saving writes the entries; a `store` is what loading does instead of
// the setter (no redraw, no PropertyChanged, no run-time refusal).
const host::PropertyTableBase* LumButton::propertyTable() const
{
    static const host::PropertyTable<B> table{
        {
            R{{}, "AutoRedraw", [](const B& b) { return Variant(b.picButton->AutoRedraw()); }, {},
              [](B& b, const Variant& v) { b.picButton->setAutoRedraw(v.toBool()); }, byDefault(false)},
            R{"BackColor", "BackColor", [](const B& b) { return Variant(b.BackColor()); },
              [](B& b, const Variant& v) { b.setBackColor(v.toInt32()); },
              [](B& b, const Variant& v) {
                  b.picButton->setBackColor(v.toInt32());
                  b.picBuffer->setBackColor(b.picButton->BackColor());
              },
              byDefault(host::colors::ButtonFace)},
            R{"Font", "Font", [](const B& b) { return Variant(b.Font()); },
              [](B& b, const Variant& v) { b.setFont(v.toFont()); }, {}, ambientFont},
            R{"ForeColor", "ForeColor", [](const B& b) { return Variant(b.ForeColor()); },
              [](B& b, const Variant& v) { b.setForeColor(v.toInt32()); },
              [](B& b, const Variant& v) {
                  b.picButton->setForeColor(v.toInt32());
                  b.picBuffer->setForeColor(b.picButton->ForeColor());
              },
              byDefault(host::colors::ButtonText)},
            R{"MouseIcon", "MouseIcon", [](const B& b) { return Variant(b.MouseIcon()); },
              [](B& b, const Variant& v) { b.setMouseIcon(v.toPicture()); }},
            R{"MousePointer", "MousePointer", [](const B& b) { return Variant(b.MousePointer()); },
              [](B& b, const Variant& v) { b.setMousePointer(v.toInt16()); },
              [](B& b, const Variant& v) { b.picButton->setMousePointer(v.toInt16()); }, byDefault(0)},
            R{"Picture", "Picture", [](const B& b) { return Variant(b.Picture()); },
              [](B& b, const Variant& v) { b.setPicture(v.toPicture()); }},
            R{"Caption", "Caption", [](const B& b) { return Variant(b.Caption()); },
              [](B& b, const Variant& v) { b.setCaption(v.toString()); },
              [](B& b, const Variant& v) { b.mCaption = v.toString(); }, byDefault("LumButton")},
            R{"DELTA", "Delta", [](const B& b) { return Variant(b.DELTA()); },
              [](B& b, const Variant& v) { b.setDELTA(v.toInt16()); },
              [](B& b, const Variant& v) { b.mDelta = v.toInt16(); }, byDefault(45)},
            R{"LightBorderColor", "LightBorderColor", [](const B& b) { return Variant(b.LightBorderColor()); },
              [](B& b, const Variant& v) { b.setLightBorderColor(v.toInt32()); },
              [](B& b, const Variant& v) { b.mLightBorderColor = v.toInt32(); }, byDefault(0xFFFFFF)},
            R{"DarkBorderColor", "DarkBorderColor", [](const B& b) { return Variant(b.DarkBorderColor()); },
              [](B& b, const Variant& v) { b.setDarkBorderColor(v.toInt32()); },
              [](B& b, const Variant& v) { b.mDarkBorderColor = v.toInt32(); }, byDefault(0x808080)},
            R{"Alignment", "Alignment", [](const B& b) { return Variant(b.Alignment()); },
              [](B& b, const Variant& v) { b.setAlignment(v.toInt16()); },
              [](B& b, const Variant& v) { b.mAlignment = v.toInt16(); }, byDefault(0)},
            R{"SelectedPicture", "SelectedPicture", [](const B& b) { return Variant(b.SelectedPicture()); },
              [](B& b, const Variant& v) { b.setSelectedPicture(v.toPicture()); },
              [](B& b, const Variant& v) { b.imgSelected->setPicture(v.toPicture()); }},
            R{"PressedPicture", "PressedPicture", [](const B& b) { return Variant(b.PressedPicture()); },
              [](B& b, const Variant& v) { b.setPressedPicture(v.toPicture()); },
              [](B& b, const Variant& v) { b.imgPressed->setPicture(v.toPicture()); }},
            R{"FontSelected", "FontSelected", [](const B& b) { return Variant(b.FontSelected()); },
              [](B& b, const Variant& v) { b.setFontSelected(v.toFont()); },
              [](B& b, const Variant& v) { b.mFontSelected = v.toFont(); }, ambientFont},
            R{"FontPressed", "FontPressed", [](const B& b) { return Variant(b.FontPressed()); },
              [](B& b, const Variant& v) { b.setFontPressed(v.toFont()); },
              [](B& b, const Variant& v) { b.mFontPressed = v.toFont(); }, ambientFont},
            R{"ForeColorSelected", "ForeColorSelected", [](const B& b) { return Variant(b.ForeColorSelected()); },
              [](B& b, const Variant& v) { b.setForeColorSelected(v.toInt32()); },
              [](B& b, const Variant& v) { b.mForeColorSelected = v.toInt32(); }, byDefault(0)},
            R{"ForeColorPressed", "ForeColorPressed", [](const B& b) { return Variant(b.ForeColorPressed()); },
              [](B& b, const Variant& v) { b.setForeColorPressed(v.toInt32()); },
              [](B& b, const Variant& v) { b.mForeColorPressed = v.toInt32(); }, byDefault(0)},
            R{"Switch", "Switch", [](const B& b) { return Variant(b.Switch()); },
              [](B& b, const Variant& v) { b.setSwitch(v.toBool()); },
              [](B& b, const Variant& v) { b.mSwitch = v.toBool(); }, byDefault(false)},
            R{"Value", "Value", [](const B& b) { return Variant(b.Value()); },
              [](B& b, const Variant& v) { b.setValue(v.toBool()); },
              [](B& b, const Variant& v) { b.mValue = v.toBool(); }, byDefault(false)},
            R{"Shift", "Shift", [](const B& b) { return Variant(b.Shift()); },
              [](B& b, const Variant& v) { b.setShift(v.toInt16()); },
              [](B& b, const Variant& v) { b.mShift = v.toInt16(); }, byDefault(15)},
            R{"ToolTipText", "ToolTipText", [](const B& b) { return Variant(b.ToolTipText()); },
              [](B& b, const Variant& v) { b.setToolTipText(v.toString()); },
              [](B& b, const Variant& v) { b.picButton->setToolTipText(v.toString()); }, byDefault("")},
            R{"Rows", "Rows", [](const B& b) { return Variant(b.Rows()); },
              [](B& b, const Variant& v) { b.setRows(v.toInt16()); },
              [](B& b, const Variant& v) { b.mRows = v.toInt16(); }, byDefault(16)},
            R{"Cols", "Cols", [](const B& b) { return Variant(b.Cols()); },
              [](B& b, const Variant& v) { b.setCols(v.toInt16()); },
              [](B& b, const Variant& v) { b.mCols = v.toInt16(); }, byDefault(24)},
        },
        host::Control::extenderTable()};
    return &table;
}

} // namespace controls
