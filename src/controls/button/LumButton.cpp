#include "controls/button/LumButton.h"
#include "controls/button/FocusMark.h"
#include "host/intrinsic/Image.h"
#include "host/intrinsic/PictureBox.h"
#include "host/intrinsic/Timer.h"
#include "host/values/Colors.h"
#include "host/values/Screen.h"
#include "host/values/VbError.h"
#include <QScopedValueRollback>

namespace controls {

using namespace Qt::StringLiterals;

namespace {

template <class T>
T* required(T* part, const char* name)
{
    if (!part)
        throw host::VbError(host::vberr::InvalidCall, QStringLiteral("LumButton lacks its part %1").arg(name));
    return part;
}

host::Image* imageIn(const host::PictureBox& box, const char* name)
{
    for (host::Control* c : box.childControls())
        if (c->Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return required(dynamic_cast<host::Image*>(c), name);
    return required<host::Image>(nullptr, name);
}

} // namespace

LumButton::LumButton() : UserControl(QStringLiteral("Quorvel.LumButton")) { }

void LumButton::Initialize()
{
    picButton = required(constituentAs<host::PictureBox>(QStringLiteral("picButton")), "picButton");
    picBuffer = required(constituentAs<host::PictureBox>(QStringLiteral("picBuffer")), "picBuffer");
    timCapture = required(constituentAs<host::Timer>(QStringLiteral("timCapture")), "timCapture");
    imgPicture = imageIn(*picBuffer, "imgPicture");
    imgSelected = imageIn(*picBuffer, "imgSelected");
    imgPressed = imageIn(*picBuffer, "imgPressed");

    connect(picButton, &host::PictureBox::MouseDown, this, &LumButton::picButton_MouseDown);
    connect(picButton, &host::PictureBox::MouseMove, this, &LumButton::picButton_MouseMove);
    connect(picButton, &host::PictureBox::MouseUp, this, &LumButton::picButton_MouseUp);
    connect(picButton, &host::PictureBox::LostFocus, this, &LumButton::picButton_LostFocus);
    connect(picButton, &host::PictureBox::KeyDown, this, &LumButton::picButton_KeyDown);
    connect(picButton, &host::PictureBox::KeyPress, this, &LumButton::picButton_KeyPress);
    connect(picButton, &host::PictureBox::KeyUp, this, &LumButton::picButton_KeyUp);
    connect(timCapture, &host::Timer::Tick, this, &LumButton::timCapture_Timer);
    new FocusMark(picButton->widget(), [this] { return host::toQColor(ForeColor()); });

    mTwipsPerPixelX = std::int32_t(host::roundHalfEven(host::Screen::TwipsPerPixelX()));
    mTwipsPerPixelY = std::int32_t(host::roundHalfEven(host::Screen::TwipsPerPixelY()));
}

// The setters that redraw draw nothing while the bag is read: a hidden
// button is drawn whole when it is shown, a visible one once at the end.
// The parts take the button's size first, so that the colours the bag sets
// clear pictures of that size, not of the parts' larger designed one.
void LumButton::ReadProperties(const host::PropertyBag& bag)
{
    FitParts();
    {
        const QScopedValueRollback reading(mReading, true);
        UserControl::ReadProperties(bag);
    }
    if (widget()->isVisible())
        Refresh();
}

void LumButton::Terminate()
{
    mFontSelected.reset();
    mFontPressed.reset();
    // A control on its way out has nothing left to track.
    if (timCapture)
        timCapture->setEnabled(false);
}

void LumButton::refuseAtRunTime() const
{
    if (Ambient().UserMode)
        throw host::VbError::setAtRunTime();
}

std::int32_t LumButton::BackColor() const
{
    return picButton->BackColor();
}

void LumButton::setBackColor(std::int32_t New_BackColor)
{
    change(u"BackColor"_s, [&] {
        picButton->setBackColor(New_BackColor);
        picBuffer->setBackColor(New_BackColor);
        Refresh();
    });
}

host::FontRef LumButton::Font() const
{
    return picButton->Font();
}

void LumButton::setFont(host::FontRef New_Font)
{
    change(u"Font"_s, [&] {
        picButton->setFont(New_Font);
        picBuffer->setFont(New_Font);
        Refresh();
    });
}

std::int32_t LumButton::ForeColor() const
{
    return picButton->ForeColor();
}

void LumButton::setForeColor(std::int32_t New_ForeColor)
{
    change(u"ForeColor"_s, [&] {
        picButton->setForeColor(New_ForeColor);
        picBuffer->setForeColor(New_ForeColor);
        Refresh();
    });
}

host::PictureRef LumButton::MouseIcon() const
{
    return picButton->MouseIcon();
}

void LumButton::setMouseIcon(host::PictureRef New_MouseIcon)
{
    change(u"MouseIcon"_s, [&] { picButton->setMouseIcon(std::move(New_MouseIcon)); });
}

std::int16_t LumButton::MousePointer() const
{
    return std::int16_t(picButton->MousePointer());
}

void LumButton::setMousePointer(std::int16_t New_MousePointer)
{
    // Only what the Button page's list offers.
    if (!host::isMousePointer(New_MousePointer))
        throw host::VbError::invalidPropertyValue();
    change(u"MousePointer"_s, [&] { picButton->setMousePointer(New_MousePointer); });
}

host::PictureRef LumButton::Picture() const
{
    return imgPicture->Picture();
}

void LumButton::setPicture(host::PictureRef New_Picture)
{
    change(u"Picture"_s, [&] {
        imgPicture->setPicture(std::move(New_Picture));
        Refresh();
    });
}

void LumButton::setCaption(const QString& New_Caption)
{
    change(u"Caption"_s, [&] {
        mCaption = New_Caption;
        Refresh();
    });
}

void LumButton::setDELTA(std::int16_t New_Delta)
{
    change(u"DELTA"_s, [&] {
        mDelta = New_Delta;
        Refresh();
    });
}

void LumButton::setLightBorderColor(std::int32_t New_LightBorderColor)
{
    assign(u"LightBorderColor"_s, mLightBorderColor, New_LightBorderColor);
}

void LumButton::setDarkBorderColor(std::int32_t New_DarkBorderColor)
{
    assign(u"DarkBorderColor"_s, mDarkBorderColor, New_DarkBorderColor);
}

void LumButton::setAlignment(std::int16_t New_Alignment)
{
    refuseAtRunTime();
    change(u"Alignment"_s, [&] {
        mAlignment = New_Alignment;
        Refresh();
    });
}

host::PictureRef LumButton::SelectedPicture() const
{
    return imgSelected->Picture();
}

void LumButton::setSelectedPicture(host::PictureRef New_SelectedPicture)
{
    change(u"SelectedPicture"_s, [&] { imgSelected->setPicture(std::move(New_SelectedPicture)); });
}

host::PictureRef LumButton::PressedPicture() const
{
    return imgPressed->Picture();
}

void LumButton::setPressedPicture(host::PictureRef New_PressedPicture)
{
    change(u"PressedPicture"_s, [&] { imgPressed->setPicture(std::move(New_PressedPicture)); });
}

void LumButton::setFontSelected(host::FontRef New_FontSelected)
{
    assign(u"FontSelected"_s, mFontSelected, std::move(New_FontSelected));
}

void LumButton::setFontPressed(host::FontRef New_FontPressed)
{
    assign(u"FontPressed"_s, mFontPressed, std::move(New_FontPressed));
}

void LumButton::setForeColorSelected(std::int32_t New_ForeColorSelected)
{
    assign(u"ForeColorSelected"_s, mForeColorSelected, New_ForeColorSelected);
}

void LumButton::setForeColorPressed(std::int32_t New_ForeColorPressed)
{
    assign(u"ForeColorPressed"_s, mForeColorPressed, New_ForeColorPressed);
}

void LumButton::setSwitch(bool New_Switch)
{
    refuseAtRunTime();
    assign(u"Switch"_s, mSwitch, New_Switch);
}

void LumButton::setValue(bool New_Value)
{
    assign(u"Value"_s, mValue, New_Value);
}

void LumButton::setShift(std::int16_t New_Shift)
{
    refuseAtRunTime();
    assign(u"Shift"_s, mShift, New_Shift);
}

// The host may ask for the tip before the parts exist (extender keys).
QString LumButton::ToolTipText() const
{
    return picButton ? picButton->ToolTipText() : QString();
}

void LumButton::setToolTipText(const QString& New_ToolTipText)
{
    if (!picButton)
        return;
    change(u"ToolTipText"_s, [&] { picButton->setToolTipText(New_ToolTipText); });
}

void LumButton::setRows(std::int16_t New_Rows)
{
    assign(u"Rows"_s, mRows, New_Rows);
}

void LumButton::setCols(std::int16_t New_Cols)
{
    assign(u"Cols"_s, mCols, New_Cols);
}

QStringList LumButton::PropertyPages()
{
    return {QStringLiteral("StandardFont"), QStringLiteral("StandardPicture"), QStringLiteral("StandardColor"),
            QStringLiteral("Button")};
}

} // namespace controls
