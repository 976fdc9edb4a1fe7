#include "controls/button/LumButton.h"
#include "host/intrinsic/Image.h"
#include "host/intrinsic/PictureBox.h"
#include "host/values/Screen.h"

namespace controls {

namespace {

bool holdsPicture(const host::Image& image)
{
    return image.Picture() && image.Picture()->Handle() != 0;
}

} // namespace

void LumButton::DrawUnSelected()
{
    DrawLook(ButtonLook::UnSelected);
}
void LumButton::DrawSelected()
{
    DrawLook(ButtonLook::Selected);
}
void LumButton::DrawPressed()
{
    DrawLook(ButtonLook::Pressed);
}
void LumButton::Refresh()
{
    DrawLook(ButtonLook::Plain);
}

double LumButton::OuterWidth() const
{
    return widget()->width() * host::Screen::TwipsPerPixelX();
}
double LumButton::OuterHeight() const
{
    return widget()->height() * host::Screen::TwipsPerPixelY();
}

host::Image* LumButton::ChooseImage(ButtonLook look) const
{
    // Only the look that may show a picture asks for it: asking decodes it.
    const bool hasSelected = look == ButtonLook::Selected && holdsPicture(*imgSelected);
    const bool hasPressed = look == ButtonLook::Pressed && holdsPicture(*imgPressed);
    switch (ChooseButtonImage(look, mSwitch, mValue, hasSelected, hasPressed)) {
    case ButtonImage::SelectedPicture: return imgSelected;
    case ButtonImage::PressedPicture: return imgPressed;
    case ButtonImage::Picture: break;
    }
    return imgPicture;
}

void LumButton::DrawLook(ButtonLook look)
{
    // The host may resize the surface before the parts exist.
    if (!picButton || mReading)
        return;
    const bool flat = look == ButtonLook::UnSelected || look == ButtonLook::Plain;
    host::Image* image = ChooseImage(look);
    if (flat) {
        FitParts();
    } else {
        SizeBuffer(picButton->Width(), picButton->Height());
    }
    picBuffer->Cls();

    const double W = picBuffer->ScaleWidth(), H = picBuffer->ScaleHeight();
    DrawEdges(look, W, H);
    UseCaptionStyle(look);

    // The flat redraw shows the caption as it is stored, markers and all.
    const QString printed = look == ButtonLook::Plain ? mCaption : QString(mCaption).remove(u'&');
    const QSizeF text(picBuffer->TextWidth(printed), picBuffer->TextHeight(printed));
    const double shift = look == ButtonLook::Pressed ? mShift : 0;
    const host::PictureRef picture = image->Picture();
    const bool hasPicture = holdsPicture(*image);
    const QSizeF pictureSize = hasPicture ? QSizeF(picture->Width(), picture->Height()) : QSizeF();
    const ButtonLayout at = LayoutButton(mAlignment, {W, H}, hasPicture, pictureSize, text, mDelta, shift);
    if (hasPicture)
        picBuffer->PaintPicture(*picture, at.picture.x(), at.picture.y());
    picBuffer->setCurrentX(at.caption.x());
    picBuffer->setCurrentY(at.caption.y());

    if (look == ButtonLook::Plain)
        picBuffer->Print(mCaption, host::PictureBox::SameLine);
    else
        PrintCaption(mCaption);
    ShowBuffer();
}

void LumButton::DrawEdges(ButtonLook look, double W, double H)
{
    if (look != ButtonLook::Selected && look != ButtonLook::Pressed)
        return;
    const bool raised = look == ButtonLook::Selected;
    const std::int32_t topLeft = raised ? mLightBorderColor : mDarkBorderColor;
    const std::int32_t bottomRight = raised ? mDarkBorderColor : mLightBorderColor;
    // Right and bottom edges lie one screen pixel in from the border.
    const double px = mTwipsPerPixelX, py = mTwipsPerPixelY;
    picBuffer->Line(0, 0, W, 0, topLeft);
    picBuffer->Line(0, 0, 0, H, topLeft);
    picBuffer->Line(W - px, 0, W - px, H - py, bottomRight);
    picBuffer->Line(0, H - py, W - px, H - py, bottomRight);
}

// The flat redraw keeps whatever colour and font the buffer holds.
void LumButton::UseCaptionStyle(ButtonLook look)
{
    switch (look) {
    case ButtonLook::UnSelected:
        picBuffer->setForeColor(ForeColor());
        picBuffer->setFont(Font());
        break;
    case ButtonLook::Selected:
        picBuffer->setForeColor(mForeColorSelected);
        picBuffer->setFont(mFontSelected);
        break;
    case ButtonLook::Pressed:
        picBuffer->setForeColor(mForeColorPressed);
        picBuffer->setFont(mFontPressed);
        break;
    case ButtonLook::Plain: break;
    }
}

// The surface takes the control's size before the buffer copies its scale,
// so that a picture sits in place from the first draw on.
void LumButton::FitParts()
{
    picButton->Move(0, 0, OuterWidth(), OuterHeight());
    SizeBuffer(OuterWidth(), OuterHeight());
}

void LumButton::SizeBuffer(double width, double height)
{
    picBuffer->Move(0, 0, width, height);
    picBuffer->setScaleWidth(picButton->ScaleWidth());
    picBuffer->setScaleHeight(picButton->ScaleHeight());
}

void LumButton::ShowBuffer()
{
    picBuffer->Refresh();
    picButton->PaintPicture(*picBuffer->Image(), 0, 0);
    // Painted now rather than later, so that a caller that blocks (AutoClick)
    // still shows this look.
    picButton->Refresh();
}

// In runs, never a character at a time, so that joined letters (Arabic) and
// combining marks (Thai) keep their shapes; the marked character is a run
// of its own, underlined. Right-to-left text is printed whole: runs set
// side by side would read the wrong way round.
void LumButton::PrintCaption(const QString& caption)
{
    const QString plain = QString(caption).remove(u'&');
    if (plain.isRightToLeft()) {
        picBuffer->Print(plain, host::PictureBox::SameLine);
        return;
    }
    QString run;
    const auto flush = [&] {
        if (!run.isEmpty())
            picBuffer->Print(run, host::PictureBox::SameLine);
        run.clear();
    };
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            run += caption[i];
            continue;
        }
        flush();
        while (i + 1 < caption.size() && caption[i + 1] == u'&')
            ++i;
        if (i + 1 == caption.size())
            break;
        // A character outside the basic plane is one character of two units.
        const qsizetype length = caption[i + 1].isHighSurrogate() && i + 2 < caption.size() ? 2 : 1;
        picBuffer->setFontUnderline(true);
        picBuffer->Print(caption.mid(i + 1, length), host::PictureBox::SameLine);
        picBuffer->setFontUnderline(false);
        i += length;
    }
    flush();
}

} // namespace controls
