#pragma once
#include <QCursor>

namespace host {

// The screen object: its size in twips, the twips per pixel that every
// conversion uses, and the screen-wide mouse pointer.
class Screen {
public:
    static double TwipsPerPixelX();
    static double TwipsPerPixelY();
    static double Width();  // twips
    static double Height(); // twips

    // Whether a window at this place (twips) would show enough of its top
    // edge on some screen to be grabbed and moved.
    static bool Reaches(double left, double top, double width, double height);

    static int MousePointer();
    static void setMousePointer(int pointer); // 0 restores the default
};

// The host's standard mouse pointer numbers as Qt cursors (0 and 99 have none).
Qt::CursorShape cursorShapeFor(int mousePointer);
// Whether a number is one of them: 0 to 15, or 99 for the control's own icon.
bool isMousePointer(int mousePointer);

} // namespace host
