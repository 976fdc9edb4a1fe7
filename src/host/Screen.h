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

    static int MousePointer();
    static void setMousePointer(int pointer); // 0 restores the default
};

// The host's standard mouse pointer numbers as Qt cursors (0 and 99 have none).
Qt::CursorShape cursorShapeFor(int mousePointer);

} // namespace host
