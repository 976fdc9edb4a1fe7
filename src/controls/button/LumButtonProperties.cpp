#include "controls/button/LumButton.h"
#include "host/intrinsic/Image.h"
#include "host/intrinsic/PictureBox.h"
#include "host/values/Colors.h"
#include "host/values/PropertyTable.h"

namespace controls {

using host::PropertyKind;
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

// The look fonts start from, and are left out when equal to, the container's.
R withAmbientFont(R row)
{
    row.defaultValue = ambientFont;
    return row;
}

template <class F, class S>
R field(const char* name, const char* entry, F B::*member, S setter, Variant defaultValue)
{
    return host::fieldRow<B>(name, entry, member, setter, std::move(defaultValue));
}

const QString kAppearance = QStringLiteral("Appearance");
const QString kBehavior = QStringLiteral("Behavior");
const QString kFont = QStringLiteral("Font");
const QString kMisc = QStringLiteral("Misc");
const QString kPicture = QStringLiteral("Picture");
const QString kPosition = QStringLiteral("Position");

} // namespace

// One table for late binding, loading, saving, a new button's start values and
// the designer. Rows stand in the order in which saving writes the entries; a
// `store` is what loading does instead of the setter (no redraw, no
// PropertyChanged, no run-time refusal).
const host::PropertyTable<LumButton>& LumButton::Table()
{
    static const host::PropertyTable<B> table{
        {
            R{{},
              "AutoRedraw",
              [](const B& b) { return Variant(b.picButton->AutoRedraw()); },
              {},
              [](B& b, const Variant& v) { b.picButton->setAutoRedraw(v.toBool()); },
              byDefault(false)},
            R{"BackColor", "BackColor", [](const B& b) { return Variant(b.BackColor()); },
              [](B& b, const Variant& v) { b.setBackColor(v.toInt32()); },
              [](B& b, const Variant& v) {
                  b.picButton->setBackColor(v.toInt32());
                  b.picBuffer->setBackColor(b.picButton->BackColor());
              },
              byDefault(host::colors::ButtonFace)}
                .described("Returns/sets the background color used to display text and graphics in an object.")
                .in(kAppearance, PropertyKind::Color),
            R{"Font",
              "Font",
              [](const B& b) { return Variant(b.Font()); },
              [](B& b, const Variant& v) { b.setFont(v.toFont()); },
              {},
              ambientFont}
                .described("Returns a Font object.")
                .in(kFont, PropertyKind::Font),
            R{"ForeColor", "ForeColor", [](const B& b) { return Variant(b.ForeColor()); },
              [](B& b, const Variant& v) { b.setForeColor(v.toInt32()); },
              [](B& b, const Variant& v) {
                  b.picButton->setForeColor(v.toInt32());
                  b.picBuffer->setForeColor(b.picButton->ForeColor());
              },
              byDefault(host::colors::ButtonText)}
                .described("Returns/sets the foreground color used to display text and graphics in an object.")
                .in(kAppearance, PropertyKind::Color),
            R{"MouseIcon", "MouseIcon", [](const B& b) { return Variant(b.MouseIcon()); },
              [](B& b, const Variant& v) { b.setMouseIcon(v.toPicture()); }}
                .described("Sets a custom mouse icon.")
                .in(kMisc, PropertyKind::Picture),
            R{"MousePointer", "MousePointer", [](const B& b) { return Variant(b.MousePointer()); },
              [](B& b, const Variant& v) { b.setMousePointer(v.toInt16()); },
              [](B& b, const Variant& v) { b.picButton->setMousePointer(v.toInt16()); }, byDefault(0)}
                .described("Returns/sets the type of mouse pointer displayed when over part of an object.")
                .in(kMisc),
            R{"Picture", "Picture", [](const B& b) { return Variant(b.Picture()); },
              [](B& b, const Variant& v) { b.setPicture(v.toPicture()); }}
                .described("Returns/sets a graphic to be displayed in a control.")
                .in(kAppearance, PropertyKind::Picture),
            field("Caption", "Caption", &B::mCaption, &B::setCaption, "LumButton").in(kAppearance).initialised(),
            field("DELTA", "Delta", &B::mDelta, &B::setDELTA, 45).in(kPosition).initialised(),
            field("LightBorderColor", "LightBorderColor", &B::mLightBorderColor, &B::setLightBorderColor, 0xFFFFFF)
                .in(kAppearance, PropertyKind::Color)
                .initialised(),
            field("DarkBorderColor", "DarkBorderColor", &B::mDarkBorderColor, &B::setDarkBorderColor, 0x808080)
                .in(kAppearance, PropertyKind::Color)
                .initialised(),
            field("Alignment", "Alignment", &B::mAlignment, &B::setAlignment, 0).in(kPosition).initialised(),
            R{"SelectedPicture", "SelectedPicture", [](const B& b) { return Variant(b.SelectedPicture()); },
              [](B& b, const Variant& v) { b.setSelectedPicture(v.toPicture()); },
              [](B& b, const Variant& v) {
                  b.imgSelected->setPicture(v.toPicture());
              }}.in(kPicture, PropertyKind::Picture),
            R{"PressedPicture", "PressedPicture", [](const B& b) { return Variant(b.PressedPicture()); },
              [](B& b, const Variant& v) { b.setPressedPicture(v.toPicture()); },
              [](B& b, const Variant& v) {
                  b.imgPressed->setPicture(v.toPicture());
              }}.in(kPicture, PropertyKind::Picture),
            withAmbientFont(field("FontSelected", "FontSelected", &B::mFontSelected, &B::setFontSelected, {}))
                .in(kFont, PropertyKind::Font)
                .initialised(),
            withAmbientFont(field("FontPressed", "FontPressed", &B::mFontPressed, &B::setFontPressed, {}))
                .in(kFont, PropertyKind::Font)
                .initialised(),
            field("ForeColorSelected", "ForeColorSelected", &B::mForeColorSelected, &B::setForeColorSelected, 0)
                .in(kAppearance, PropertyKind::Color)
                .initialised(),
            field("ForeColorPressed", "ForeColorPressed", &B::mForeColorPressed, &B::setForeColorPressed, 0)
                .in(kAppearance, PropertyKind::Color)
                .initialised(),
            field("Switch", "Switch", &B::mSwitch, &B::setSwitch, false).in(kBehavior).initialised(),
            field("Value", "Value", &B::mValue, &B::setValue, false).in(kBehavior).initialised(),
            field("Shift", "Shift", &B::mShift, &B::setShift, 15).in(kPosition).initialised(),
            R{"ToolTipText", "ToolTipText", [](const B& b) { return Variant(b.ToolTipText()); },
              [](B& b, const Variant& v) { b.setToolTipText(v.toString()); },
              [](B& b, const Variant& v) { b.picButton->setToolTipText(v.toString()); }, byDefault("")}
                .described("Returns/sets the text displayed when the mouse is paused over the control.")
                .in(kMisc),
            field("Rows", "Rows", &B::mRows, &B::setRows, 16).in(kMisc).initialised(),
            field("Cols", "Cols", &B::mCols, &B::setCols, 24).in(kMisc).initialised(),
        },
        host::Control::extenderTable()};
    return table;
}

const host::PropertyTableBase* LumButton::propertyTable() const
{
    return &Table();
}

// Events and methods stand in declaration order; the properties come from
// the table, whose rows keep their declaration order, with AutoClick
// declared between ToolTipText and Rows.
const std::vector<LumButton::Member>& LumButton::Members()
{
    using K = MemberKind;
    static const std::vector<Member> members = [] {
        std::vector<Member> out{
            {"MouseEnter", K::Event, {}},
            {"MouseExit", K::Event, {}},
            {"Click", K::Event, "Occurs when the user presses and then releases a mouse button over an object."},
            {"KeyDown", K::Event, "Occurs when the user presses a key while an object has the focus."},
            {"KeyPress", K::Event, "Occurs when the user presses and releases an ANSI key."},
            {"KeyUp", K::Event, "Occurs when the user releases a key while an object has the focus."},
            {"DrawPressed", K::Method, {}},
            {"DrawUnSelected", K::Method, {}},
            {"DrawSelected", K::Method, {}},
            {"Refresh", K::Method, {}},
        };
        for (const auto& row : Table().rows()) {
            if (row.name.isEmpty())
                continue;
            out.push_back({row.name, K::Property, row.description});
            if (row.name == u"ToolTipText")
                out.push_back({"AutoClick", K::Method, {}});
        }
        return out;
    }();
    return members;
}

} // namespace controls
