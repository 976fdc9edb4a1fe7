#include "controls/panel/LumPanel.h"
#include "controls/panel/PanelGeometry.h"
#include "controls/panel/PanelId.h"
#include "host/Colors.h"
#include "host/Form.h"
#include "host/VbError.h"
#include "host/intrinsic/Label.h"
#include "host/intrinsic/Line.h"

namespace controls {

namespace {

void place(host::Line* line, const LineSpan& span)
{
    if (!line)
        return;
    line->setX1(span.x1);
    line->setY1(span.y1);
    line->setX2(span.x2);
    line->setY2(span.y2);
}

void colour(host::Line* line, std::int32_t color)
{
    if (line)
        line->setBorderColor(color);
}

void show(host::Line* line, bool visible)
{
    if (line)
        line->setVisible(visible);
}

} // namespace

LumPanel::LumPanel() : UserControl(QStringLiteral("Quorvel.LumPanel")), mBackColor(host::colors::ButtonFace)
{
    applyBackColor();
}

host::Label* LumPanel::captionLabel() const { return constituentAs<host::Label>(QStringLiteral("lblCaption")); }
host::Line* LumPanel::line(const char* name) const { return constituentAs<host::Line>(QString::fromLatin1(name)); }

// --- properties ---

void LumPanel::setShadowColor(std::int32_t New_ShadowColor)
{
    mShadowColor = New_ShadowColor;
    PropertyChanged(QStringLiteral("ShadowColor"));
}

void LumPanel::setHighlightColor(std::int32_t New_HighlightColor)
{
    mHighlightColor = New_HighlightColor;
    PropertyChanged(QStringLiteral("HighlightColor"));
}

void LumPanel::applyBackColor()
{
    QWidget* w = widget();
    QPalette p = w->palette();
    p.setColor(QPalette::Window, host::toQColor(mBackColor));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void LumPanel::setBackColor(std::int32_t New_BackColor)
{
    mBackColor = New_BackColor;
    applyBackColor();
    PropertyChanged(QStringLiteral("BackColor"));
}

void LumPanel::setPanel(bool New_Panel)
{
    mPanel = New_Panel;
    ApplyLineVisibility();
    PropertyChanged(QStringLiteral("Panel"));
}

QString LumPanel::Caption() const
{
    host::Label* label = captionLabel();
    return label ? label->Caption() : QString();
}

void LumPanel::setCaption(const QString& New_Caption)
{
    if (host::Label* label = captionLabel())
        label->setCaption(New_Caption);
    DrawPanel();
    PropertyChanged(QStringLiteral("Caption"));
}

void LumPanel::setAlignment(std::int16_t New_Alignment)
{
    mAlignment = New_Alignment;
    DrawPanel();
    PropertyChanged(QStringLiteral("Alignment"));
}

host::FontRef LumPanel::Font() const
{
    DrawPanel();
    host::Label* label = captionLabel();
    return label ? label->Font() : host::FontRef();
}

void LumPanel::setFont(host::FontRef New_Font)
{
    if (host::Label* label = captionLabel())
        label->setFont(std::move(New_Font));
    PropertyChanged(QStringLiteral("Font"));
}

std::int32_t LumPanel::ForeColor() const
{
    host::Label* label = captionLabel();
    return label ? label->ForeColor() : host::colors::ButtonText;
}

void LumPanel::setForeColor(std::int32_t New_ForeColor)
{
    if (host::Label* label = captionLabel())
        label->setForeColor(New_ForeColor);
    PropertyChanged(QStringLiteral("ForeColor"));
}

void LumPanel::setDocking(std::int16_t New_Docking)
{
    mDocking = New_Docking;
    PropertyChanged(QStringLiteral("Docking"));
}

void LumPanel::setBorderStyle(std::int16_t New_BorderStyle)
{
    mBorderStyle = New_BorderStyle;
    ApplyLineVisibility();
    PropertyChanged(QStringLiteral("BorderStyle"));
}

void LumPanel::setID(std::int32_t New_ID)
{
    mID = New_ID;
    PropertyChanged(QStringLiteral("ID"));
}

// --- drawing and docking ---

void LumPanel::ApplyLineVisibility() const
{
    const bool frame = mBorderStyle != 0;
    for (const char* name : {"linTop", "linMiddle", "linBottom"})
        show(line(name), frame);
    for (const char* name : {"linLeftBorder", "linMiddleBorder", "linRightBorder"})
        show(line(name), frame && mPanel);
}

void LumPanel::DrawPanel() const
{
    for (const char* name : {"linTop", "linBottom", "linLeftBorder", "linRightBorder"})
        colour(line(name), mShadowColor);
    for (const char* name : {"linMiddle", "linMiddleBorder"})
        colour(line(name), mHighlightColor);
    ApplyLineVisibility();

    const PanelLines lines = panelLines(ScaleWidth(), ScaleHeight());
    place(line("linTop"), lines.top);
    place(line("linMiddle"), lines.middle);
    place(line("linBottom"), lines.bottom);
    place(line("linLeftBorder"), lines.leftBorder);
    place(line("linMiddleBorder"), lines.middleBorder);
    place(line("linRightBorder"), lines.rightBorder);

    host::Label* label = captionLabel();
    if (!label)
        return;
    const auto at = captionPlace(mAlignment, ScaleWidth(), ScaleHeight(), label->Width(), label->Height());
    if (!at)
        return;
    try {
        label->Move(at->x(), at->y());
    } catch (const host::VbError&) {
        // A caption that cannot be moved stays where it is.
    }
}

// Docking does not look at the caption's alignment: the two are separate
// properties, and a centred caption is no reason to stop following the form.
void LumPanel::DockPanel()
{
    if (!mSelf || !mParentForm)
        return;
    const QRectF scale(mParentForm->ScaleLeft(), mParentForm->ScaleTop(), mParentForm->ScaleWidth(),
                       mParentForm->ScaleHeight());
    const auto at = dockPlace(mDocking, scale, mSelf->Width(), mSelf->Height());
    if (!at)
        return;
    try {
        mSelf->Move(at->x(), at->y());
    } catch (const host::VbError&) {
        // A place the container refuses leaves the panel where it is.
    }
}

// The panel finds its own entry among the form's controls by its ID; a
// control without a readable ID is not a candidate. Every match docks, the
// last one wins.
void LumPanel::FindSelf()
{
    const std::vector<host::Control*> controls = mParentForm->Controls();
    for (host::Control* c : controls) {
        try {
            if (c->lateGet(QStringLiteral("ID")).toInt32() != mID)
                continue;
        } catch (const host::VbError&) {
            continue;
        }
        mSelf = c;
        DockPanel();
    }
}

// --- host notifications ---

void LumPanel::InitProperties()
{
    mShadowColor = host::colors::ButtonShadow;
    mHighlightColor = host::colors::Highlight3D;
    mPanel = false;
    mAlignment = 0;
    mDocking = 0;
    mBorderStyle = 1;
    mID = 0;
    ApplyLineVisibility();
}

void LumPanel::ReadProperties(const host::PropertyBag& bag)
{
    mPendingDraw = true;
    UserControl::ReadProperties(bag);
}

void LumPanel::Paint()
{
    if (!mPendingDraw)
        return;
    mPendingDraw = false;
    DrawPanel();
}

void LumPanel::Show()
{
    if (!Ambient().UserMode || mShown)
        return;
    mParentForm = parentForm();
    if (mParentForm) {
        connect(mParentForm, &host::Form::Resized, this, &LumPanel::DockPanel);
        mID = nextPanelId();
        FindSelf();
    }
    DrawPanel();
    mShown = true;
}

void LumPanel::Terminate()
{
    if (mParentForm)
        disconnect(mParentForm, nullptr, this, nullptr);
    mParentForm = nullptr;
    mSelf = nullptr;
}

const host::PropertyTableBase* LumPanel::propertyTable() const
{
    using R = host::PropertyRow<LumPanel>;
    using host::Variant;
    using namespace host::colors;
    static const host::PropertyTable<LumPanel> table{
        {
            R{"ShadowColor", "ShadowColor", [](const LumPanel& p) { return Variant(p.ShadowColor()); },
              [](LumPanel& p, const Variant& v) { p.setShadowColor(v.toInt32()); }, {},
              [](const LumPanel&) { return Variant(ButtonShadow); }},
            R{"HighlightColor", "HighlightColor", [](const LumPanel& p) { return Variant(p.HighlightColor()); },
              [](LumPanel& p, const Variant& v) { p.setHighlightColor(v.toInt32()); }, {},
              [](const LumPanel&) { return Variant(Highlight3D); }},
            R{"BackColor", "BackColor", [](const LumPanel& p) { return Variant(p.BackColor()); },
              [](LumPanel& p, const Variant& v) { p.setBackColor(v.toInt32()); },
              [](LumPanel& p, const Variant& v) {
                  p.mBackColor = v.toInt32();
                  p.applyBackColor();
              },
              [](const LumPanel&) { return Variant(ButtonFace); }},
            R{"Panel", "Panel", [](const LumPanel& p) { return Variant(p.Panel()); },
              [](LumPanel& p, const Variant& v) { p.setPanel(v.toBool()); }, {},
              [](const LumPanel&) { return Variant(false); }},
            R{"Caption", "Caption", [](const LumPanel& p) { return Variant(p.Caption()); },
              [](LumPanel& p, const Variant& v) { p.setCaption(v.toString()); },
              [](LumPanel& p, const Variant& v) {
                  if (host::Label* label = p.captionLabel())
                      label->setCaption(v.toString());
              },
              [](const LumPanel&) { return Variant("LumPanel"); }},
            R{"Alignment", "Alignment", [](const LumPanel& p) { return Variant(p.Alignment()); },
              [](LumPanel& p, const Variant& v) { p.setAlignment(v.toInt16()); }, {},
              [](const LumPanel&) { return Variant(std::int16_t(0)); }},
            R{"Font", "Font", [](const LumPanel& p) { return Variant(p.Font()); },
              [](LumPanel& p, const Variant& v) { p.setFont(v.toFont()); }, {},
              [](const LumPanel& p) { return Variant(p.Ambient().Font); }},
            R{"ForeColor", "ForeColor", [](const LumPanel& p) { return Variant(p.ForeColor()); },
              [](LumPanel& p, const Variant& v) { p.setForeColor(v.toInt32()); },
              [](LumPanel& p, const Variant& v) {
                  if (host::Label* label = p.captionLabel())
                      label->setForeColor(v.toInt32());
              },
              [](const LumPanel&) { return Variant(ButtonText); }},
            R{"Docking", "Docking", [](const LumPanel& p) { return Variant(p.Docking()); },
              [](LumPanel& p, const Variant& v) { p.setDocking(v.toInt16()); }, {},
              [](const LumPanel&) { return Variant(std::int16_t(0)); }},
            R{"BorderStyle", "BorderStyle", [](const LumPanel& p) { return Variant(p.BorderStyle()); },
              [](LumPanel& p, const Variant& v) { p.setBorderStyle(v.toInt16()); }, {},
              [](const LumPanel&) { return Variant(std::int16_t(1)); }},
            R{"ID", "ID", [](const LumPanel& p) { return Variant(p.ID()); },
              [](LumPanel& p, const Variant& v) { p.setID(v.toInt32()); }, {},
              [](const LumPanel&) { return Variant(0); }},
        },
        host::Control::extenderTable()};
    return &table;
}

} // namespace controls
