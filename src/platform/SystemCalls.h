#pragma once
#include <cstdint>

class QWidget;

namespace platform {

// The records the calls fill, with the fields and meanings the button's
// design reads: screen pixels, a rectangle's right and bottom one pixel
// beyond the window.
struct POINTAPI {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct RECT {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

// Stand-ins for the cursor, window-rectangle and sleep calls. A window
// handle is the widget itself. Code reaches them through
// platform::Seam<platform::SystemCalls>::current(), so tests script the cursor
// and record the waits instead of blocking.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;
    // Both return nonzero on success, as the originals do.
    virtual std::int32_t GetCursorPos(POINTAPI& point) = 0;
    virtual std::int32_t GetWindowRect(const QWidget* hWnd, RECT& rect) = 0;
    // Blocks the calling thread; nothing is handled meanwhile.
    virtual void Sleep(std::uint32_t milliseconds) = 0;

    static SystemCalls& standard();
};

} // namespace platform
