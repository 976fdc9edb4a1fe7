#include "controls/button/ButtonLook.h"

namespace controls {

ButtonImage ChooseButtonImage(ButtonLook look, bool isSwitch, bool value, bool hasSelected, bool hasPressed)
{
    switch (look) {
    case ButtonLook::Plain: return ButtonImage::Picture;
    case ButtonLook::UnSelected: return isSwitch && value ? ButtonImage::SelectedPicture : ButtonImage::Picture;
    case ButtonLook::Selected:
        if (isSwitch)
            return value ? ButtonImage::SelectedPicture : ButtonImage::Picture;
        return hasSelected ? ButtonImage::SelectedPicture : ButtonImage::Picture;
    case ButtonLook::Pressed:
        if (isSwitch)
            return value ? ButtonImage::SelectedPicture : ButtonImage::Picture;
        return hasPressed ? ButtonImage::PressedPicture : ButtonImage::Picture;
    }
    return ButtonImage::Picture;
}

ButtonLayout LayoutButton(int alignment, QSizeF area, bool hasPicture, QSizeF picture, QSizeF text, double delta,
                          double shift)
{
    const double W = area.width(), H = area.height();
    const double IW = picture.width(), IH = picture.height();
    const double TW = text.width(), TH = text.height();
    const double D = delta, S = shift;
    if (!hasPicture)
        return {{}, {(W - TW) / 2 + S, (H - TH) / 2 + S}};
    switch (alignment) {
    case 0:
        // The caption is centred in the band right of the picture's width,
        // not of the picture's right edge.
        return {{D + S, (H - IH) / 2 + S}, {IW + (W - IW - TW) / 2 + S, (H - TH) / 2 + S}};
    case 1: return {{W - D - IW + S, (H - IH) / 2 + S}, {D + S, (H - TH) / 2 + S}};
    default:
        // Above: the pressed look moves right by twice the shift.
        return {{(W - IW) / 2 + 2 * S, D + S}, {(W - TW) / 2 + 2 * S, D + IH + D + S}};
    }
}

} // namespace controls
