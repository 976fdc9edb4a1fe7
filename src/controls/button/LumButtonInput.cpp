#include "controls/button/LumButton.h"
#include "host/intrinsic/PictureBox.h"
#include "host/intrinsic/Timer.h"
#include "platform/Seam.h"
#include "platform/SystemCalls.h"

namespace controls {

namespace {

platform::SystemCalls& calls()
{
    return platform::Seam<platform::SystemCalls>::current();
}

constexpr int kKeyReturn = 13;
constexpr int kKeySpace = 32;

bool pressesButton(int keyCode, int shift)
{
    return shift == 0 && (keyCode == kKeyReturn || keyCode == kKeySpace);
}

} // namespace

void LumButton::AutoClick()
{
    DrawPressed();
    calls().Sleep(125);
    DrawUnSelected();
    emit Click();
}

void LumButton::StartCapture()
{
    mMouseOver = true;
    timCapture->setEnabled(true);
    emit MouseEnter();
}

void LumButton::picButton_MouseDown(int, int, double, double)
{
    mValue = !mValue;
    DrawPressed();
    StartCapture();
}

void LumButton::picButton_MouseMove(int, int, double x, double y)
{
    if (!mMouseOver) {
        mMouseOver = true;
        StartCapture();
        DrawSelected();
    }
    // The surface reports points outside itself only while a mouse button
    // is held on it; its boundary counts as inside.
    const double left = picButton->ScaleLeft(), top = picButton->ScaleTop();
    if (x < left || y < top || x > left + picButton->ScaleWidth() || y > top + picButton->ScaleHeight()) {
        DrawUnSelected();
        mMouseOver = false;
    }
}

void LumButton::picButton_MouseUp(int, int, double, double)
{
    StartCapture();
    mMouseOver = false;
    emit Click();
}

void LumButton::picButton_LostFocus()
{
    mKeyArmed = false;
    if (!mMouseOver)
        DrawUnSelected();
}

// Space or Enter on the focused button clicks it when the key comes up, as
// a push button does. Only a key that went down here counts: the release
// of a key that closed another window must not click whatever has the focus
// next.
void LumButton::picButton_KeyDown(int& keyCode, int shift)
{
    emit KeyDown(std::int16_t(keyCode), std::int16_t(shift));
    if (pressesButton(keyCode, shift) && !mKeyArmed) {
        mKeyArmed = true;
        DrawPressed();
    }
}

void LumButton::picButton_KeyPress(int& keyAscii)
{
    std::int16_t code = std::int16_t(keyAscii);
    emit KeyPress(code);
    keyAscii = code;
}

void LumButton::picButton_KeyUp(int& keyCode, int shift)
{
    emit KeyUp(std::int16_t(keyCode), std::int16_t(shift));
    if (!mKeyArmed || !pressesButton(keyCode, 0))
        return;
    mKeyArmed = false;
    DrawUnSelected();
    emit Click();
}

// The surface sees no movement once the mouse has gone elsewhere, so a tick
// compares the cursor with the surface's place on the screen.
void LumButton::timCapture_Timer()
{
    platform::RECT rect;
    platform::POINTAPI cursor;
    calls().GetWindowRect(picButton->widget(), rect);
    calls().GetCursorPos(cursor);
    if (cursor.x >= rect.Left && cursor.x <= rect.Right && cursor.y >= rect.Top && cursor.y <= rect.Bottom)
        return;
    DrawUnSelected();
    mMouseOver = false;
    timCapture->setEnabled(false);
    emit MouseExit();
}

} // namespace controls
