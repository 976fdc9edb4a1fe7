#pragma once
#include <QPointF>
#include <QSizeF>

namespace controls {

// The ways the button draws itself; Plain is the flat redraw after a
// property change.
enum class ButtonLook { UnSelected, Selected, Pressed, Plain };

// The three pictures a button holds.
enum class ButtonImage { Picture, SelectedPicture, PressedPicture };

// Which picture a look shows. A switch shows SelectedPicture while on and
// Picture while off, in every look; any other button shows its selected or
// pressed picture in those looks when it has one.
ButtonImage ChooseButtonImage(ButtonLook look, bool isSwitch, bool value, bool hasSelected, bool hasPressed);

// Top-left corners of the picture and of the caption, in the buffer's scale.
struct ButtonLayout {
    QPointF picture;
    QPointF caption;
};

// area is W x H, picture IW x IH (ignored unless hasPicture), text TW x TH;
// shift is 0 except in the pressed look. Alignment 0 puts the picture left,
// 1 right, anything else above the caption.
ButtonLayout LayoutButton(int alignment, QSizeF area, bool hasPicture, QSizeF picture, QSizeF text, double delta,
                          double shift);

} // namespace controls
