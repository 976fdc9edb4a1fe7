#include "host/forms/IntrinsicControl.h"
#include "host/values/Colors.h"

namespace host {

void IntrinsicControl::setFont(FontRef font)
{
    mFont = std::move(font);
    applyLook();
}

void IntrinsicControl::setBackColor(std::int32_t color)
{
    mBackColor = color;
    applyLook();
}

void IntrinsicControl::setForeColor(std::int32_t color)
{
    mForeColor = color;
    applyLook();
}

void IntrinsicControl::applyLook()
{
    QWidget* w = widget();
    if (!w)
        return;
    if (mFont)
        w->setFont(mFont->toQFont());
    QPalette p = w->palette();
    const QColor back = toQColor(mBackColor);
    const QColor fore = toQColor(mForeColor);
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::Text, fore);
    p.setColor(QPalette::ButtonText, fore);
    w->setPalette(p);
}

void IntrinsicControl::applyEntries(const PropertyBag& entries)
{
    for (const auto& [key, value] : entries.entries())
        if (!isExtenderKey(key) && lateHas(key))
            lateSet(key, value);
}

const PropertyTableBase* IntrinsicControl::commonTable()
{
    using R = PropertyRow<IntrinsicControl>;
    static const PropertyTable<IntrinsicControl> table{
        {
            R{"Font",
              {},
              [](const IntrinsicControl& c) { return Variant(c.Font()); },
              [](IntrinsicControl& c, const Variant& v) {
                  c.setFont(v.toFont());
              }}.in("Font", PropertyKind::Font),
            R{"BackColor",
              {},
              [](const IntrinsicControl& c) { return Variant(c.BackColor()); },
              [](IntrinsicControl& c, const Variant& v) {
                  c.setBackColor(v.toInt32());
              }}.in("Appearance", PropertyKind::Color),
            R{"ForeColor",
              {},
              [](const IntrinsicControl& c) { return Variant(c.ForeColor()); },
              [](IntrinsicControl& c, const Variant& v) {
                  c.setForeColor(v.toInt32());
              }}.in("Appearance", PropertyKind::Color),
        },
        Control::extenderTable()};
    return &table;
}

} // namespace host
