#include "controls/border/LumBorder.h"
#include "host/forms/Form.h"
#include "host/intrinsic/Line.h"
#include "host/values/Colors.h"
#include "host/values/VbError.h"

namespace controls {

using namespace Qt::StringLiterals;

LumBorder::LumBorder() : UserControl(QStringLiteral("Quorvel.LumBorder")) { }

host::Line* LumBorder::dark() const
{
    return constituentAs<host::Line>(QStringLiteral("linBorderDark"));
}
host::Line* LumBorder::light() const
{
    return constituentAs<host::Line>(QStringLiteral("linBorderLight"));
}

std::int32_t LumBorder::DarkColor() const
{
    return dark() ? dark()->BorderColor() : host::colors::ButtonShadow;
}
std::int32_t LumBorder::LightColor() const
{
    return light() ? light()->BorderColor() : host::colors::Highlight3D;
}

void LumBorder::setDarkColor(std::int32_t New_DarkColor)
{
    change(u"DarkColor"_s, [&] {
        if (host::Line* line = dark())
            line->setBorderColor(New_DarkColor);
    });
}

void LumBorder::setLightColor(std::int32_t New_LightColor)
{
    change(u"LightColor"_s, [&] {
        if (host::Line* line = light())
            line->setBorderColor(New_LightColor);
    });
}

void LumBorder::setAutoResize(bool New_AutoResize)
{
    assign(u"AutoResize"_s, mAutoResize, New_AutoResize);
}

void LumBorder::ReadProperties(const host::PropertyBag& bag)
{
    // Only a running program follows its form; while a form is designed the
    // designer owns the size.
    if (Ambient().UserMode && parentForm()) {
        mParentForm = parentForm();
        connect(mParentForm, &host::Form::Resized, this, &LumBorder::LayoutBorder);
    }
    UserControl::ReadProperties(bag);
}

void LumBorder::Terminate()
{
    if (mParentForm)
        disconnect(mParentForm, nullptr, this, nullptr);
    mParentForm = nullptr;
}

void LumBorder::fitToParentForm()
{
    if (!mAutoResize || !mParentForm)
        return;
    try {
        setWidth(mParentForm->ScaleWidth());
    } catch (const host::VbError&) {
        // A width the container refuses leaves the control as it is.
    }
}

void LumBorder::LayoutBorder()
{
    fitToParentForm();
    const double left = ScaleLeft();
    const double right = ScaleLeft() + ScaleWidth();
    for (host::Line* line : {dark(), light()}) {
        if (!line)
            continue;
        line->setX1(left);
        line->setX2(right);
    }
    setHeight(kHeight);
}

const host::PropertyTableBase* LumBorder::propertyTable() const
{
    using R = host::PropertyRow<LumBorder>;
    using host::Variant;
    static const host::PropertyTable<LumBorder> table{
        {
            R{"DarkColor", "DarkColor", [](const LumBorder& c) { return Variant(c.DarkColor()); },
              [](LumBorder& c, const Variant& v) { c.setDarkColor(v.toInt32()); },
              [](LumBorder& c, const Variant& v) {
                  if (host::Line* line = c.dark())
                      line->setBorderColor(v.toInt32());
              },
              [](const LumBorder&) {
                  return Variant(host::colors::ButtonShadow);
              }}.described("Returns/sets the color of an object's border."),
            R{"LightColor", "LightColor", [](const LumBorder& c) { return Variant(c.LightColor()); },
              [](LumBorder& c, const Variant& v) { c.setLightColor(v.toInt32()); },
              [](LumBorder& c, const Variant& v) {
                  if (host::Line* line = c.light())
                      line->setBorderColor(v.toInt32());
              },
              [](const LumBorder&) { return Variant(host::colors::Highlight3D); }},
            R{"AutoResize", "AutoResize", [](const LumBorder& c) { return Variant(c.AutoResize()); },
              [](LumBorder& c, const Variant& v) { c.setAutoResize(v.toBool()); },
              [](LumBorder& c, const Variant& v) { c.mAutoResize = v.toBool(); },
              [](const LumBorder&) {
                  return Variant(false);
              }}.described("Set width of border equal to parent form width"),
        },
        host::Control::extenderTable()};
    return &table;
}

} // namespace controls
