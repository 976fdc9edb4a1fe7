#include "controls/button/LumButton.h"
#include "host/Screen.h"
#include "host/VbError.h"
#include "host/intrinsic/Image.h"
#include "host/intrinsic/PictureBox.h"
#include "host/intrinsic/Timer.h"

namespace controls {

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

LumButton::LumButton() : UserControl(QStringLiteral("Quorvel.LumButton")) {}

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

    mTwipsPerPixelX = std::int32_t(host::roundHalfEven(host::Screen::TwipsPerPixelX()));
    mTwipsPerPixelY = std::int32_t(host::roundHalfEven(host::Screen::TwipsPerPixelY()));
}

void LumButton::InitProperties()
{
    mCaption = QStringLiteral("LumButton");
    mDelta = 45;
    mLightBorderColor = 0xFFFFFF;
    mDarkBorderColor = 0x808080;
    mAlignment = 0;
    mFontSelected = Ambient().Font;
    mFontPressed = Ambient().Font;
    mForeColorSelected = 0;
    mForeColorPressed = 0;
    mSwitch = false;
    mValue = false;
    mShift = 15;
    mRows = 16;
    mCols = 24;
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

std::int32_t LumButton::BackColor() const { return picButton->BackColor(); }

void LumButton::setBackColor(std::int32_t New_BackColor)
{
    picButton->setBackColor(New_BackColor);
    picBuffer->setBackColor(New_BackColor);
    Refresh();
    PropertyChanged(QStringLiteral("BackColor"));
}

host::FontRef LumButton::Font() const { return picButton->Font(); }

void LumButton::setFont(host::FontRef New_Font)
{
    picButton->setFont(New_Font);
    picBuffer->setFont(New_Font);
    Refresh();
    PropertyChanged(QStringLiteral("Font"));
}

std::int32_t LumButton::ForeColor() const { return picButton->ForeColor(); }

void LumButton::setForeColor(std::int32_t New_ForeColor)
{
    picButton->setForeColor(New_ForeColor);
    picBuffer->setForeColor(New_ForeColor);
    Refresh();
    PropertyChanged(QStringLiteral("ForeColor"));
}

host::PictureRef LumButton::MouseIcon() const { return picButton->MouseIcon(); }

void LumButton::setMouseIcon(host::PictureRef New_MouseIcon)
{
    picButton->setMouseIcon(std::move(New_MouseIcon));
    PropertyChanged(QStringLiteral("MouseIcon"));
}

std::int16_t LumButton::MousePointer() const { return std::int16_t(picButton->MousePointer()); }

void LumButton::setMousePointer(std::int16_t New_MousePointer)
{
    picButton->setMousePointer(New_MousePointer);
    PropertyChanged(QStringLiteral("MousePointer"));
}

host::PictureRef LumButton::Picture() const { return imgPicture->Picture(); }

void LumButton::setPicture(host::PictureRef New_Picture)
{
    imgPicture->setPicture(std::move(New_Picture));
    Refresh();
    PropertyChanged(QStringLiteral("Picture"));
}

void LumButton::setCaption(const QString& New_Caption)
{
    mCaption = New_Caption;
    Refresh();
    PropertyChanged(QStringLiteral("Caption"));
}

void LumButton::setDELTA(std::int16_t New_Delta)
{
    mDelta = New_Delta;
    Refresh();
    PropertyChanged(QStringLiteral("Delta"));
}

void LumButton::setLightBorderColor(std::int32_t New_LightBorderColor)
{
    mLightBorderColor = New_LightBorderColor;
    PropertyChanged(QStringLiteral("LightBorderColor"));
}

void LumButton::setDarkBorderColor(std::int32_t New_DarkBorderColor)
{
    mDarkBorderColor = New_DarkBorderColor;
    PropertyChanged(QStringLiteral("DarkBorderColor"));
}

void LumButton::setAlignment(std::int16_t New_Alignment)
{
    refuseAtRunTime();
    mAlignment = New_Alignment;
    Refresh();
    PropertyChanged(QStringLiteral("Alignment"));
}

host::PictureRef LumButton::SelectedPicture() const { return imgSelected->Picture(); }

void LumButton::setSelectedPicture(host::PictureRef New_SelectedPicture)
{
    imgSelected->setPicture(std::move(New_SelectedPicture));
    PropertyChanged(QStringLiteral("SelectedPicture"));
}

host::PictureRef LumButton::PressedPicture() const { return imgPressed->Picture(); }

void LumButton::setPressedPicture(host::PictureRef New_PressedPicture)
{
    imgPressed->setPicture(std::move(New_PressedPicture));
    PropertyChanged(QStringLiteral("PressedPicture"));
}

void LumButton::setFontSelected(host::FontRef New_FontSelected)
{
    mFontSelected = std::move(New_FontSelected);
    PropertyChanged(QStringLiteral("FontSelected"));
}

void LumButton::setFontPressed(host::FontRef New_FontPressed)
{
    mFontPressed = std::move(New_FontPressed);
    PropertyChanged(QStringLiteral("FontPressed"));
}

void LumButton::setForeColorSelected(std::int32_t New_ForeColorSelected)
{
    mForeColorSelected = New_ForeColorSelected;
    PropertyChanged(QStringLiteral("ForeColorSelected"));
}

void LumButton::setForeColorPressed(std::int32_t New_ForeColorPressed)
{
    mForeColorPressed = New_ForeColorPressed;
    PropertyChanged(QStringLiteral("ForeColorPressed"));
}

void LumButton::setSwitch(bool New_Switch)
{
    refuseAtRunTime();
    mSwitch = New_Switch;
    PropertyChanged(QStringLiteral("Switch"));
}

void LumButton::setValue(bool New_Value)
{
    mValue = New_Value;
    PropertyChanged(QStringLiteral("Value"));
}

void LumButton::setShift(std::int16_t New_Shift)
{
    refuseAtRunTime();
    mShift = New_Shift;
    PropertyChanged(QStringLiteral("Shift"));
}

// The host may ask for the tip before the parts exist (extender keys).
QString LumButton::ToolTipText() const { return picButton ? picButton->ToolTipText() : QString(); }

void LumButton::setToolTipText(const QString& New_ToolTipText)
{
    if (!picButton)
        return;
    picButton->setToolTipText(New_ToolTipText);
    PropertyChanged(QStringLiteral("ToolTipText"));
}

void LumButton::setRows(std::int16_t New_Rows)
{
    mRows = New_Rows;
    PropertyChanged(QStringLiteral("Rows"));
}

void LumButton::setCols(std::int16_t New_Cols)
{
    mCols = New_Cols;
    PropertyChanged(QStringLiteral("Cols"));
}

const std::vector<LumButton::Member>& LumButton::Members()
{
    using K = MemberKind;
    static const std::vector<Member> members{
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
        {"BackColor", K::Property, "Returns/sets the background color used to display text and graphics in an object."},
        {"Font", K::Property, "Returns a Font object."},
        {"ForeColor", K::Property, "Returns/sets the foreground color used to display text and graphics in an object."},
        {"MouseIcon", K::Property, "Sets a custom mouse icon."},
        {"MousePointer", K::Property, "Returns/sets the type of mouse pointer displayed when over part of an object."},
        {"Picture", K::Property, "Returns/sets a graphic to be displayed in a control."},
        {"Caption", K::Property, {}},
        {"DELTA", K::Property, {}},
        {"LightBorderColor", K::Property, {}},
        {"DarkBorderColor", K::Property, {}},
        {"Alignment", K::Property, {}},
        {"SelectedPicture", K::Property, {}},
        {"PressedPicture", K::Property, {}},
        {"FontSelected", K::Property, {}},
        {"FontPressed", K::Property, {}},
        {"ForeColorSelected", K::Property, {}},
        {"ForeColorPressed", K::Property, {}},
        {"Switch", K::Property, {}},
        {"Value", K::Property, {}},
        {"Shift", K::Property, {}},
        {"ToolTipText", K::Property, "Returns/sets the text displayed when the mouse is paused over the control."},
        {"AutoClick", K::Method, {}},
        {"Rows", K::Property, {}},
        {"Cols", K::Property, {}},
    };
    return members;
}

QStringList LumButton::PropertyPages()
{
    return {QStringLiteral("StandardFont"), QStringLiteral("StandardPicture"), QStringLiteral("StandardColor"),
            QStringLiteral("Button")};
}

} // namespace controls
