#include "platform/SystemCalls.h"
#include <QCursor>
#include <QThread>
#include <QWidget>

namespace platform {

namespace {

class QtSystemCalls : public SystemCalls {
public:
    std::int32_t GetCursorPos(POINTAPI& point) override
    {
        const QPoint at = QCursor::pos();
        point.x = at.x();
        point.y = at.y();
        return 1;
    }

    std::int32_t GetWindowRect(const QWidget* hWnd, RECT& rect) override
    {
        if (!hWnd)
            return 0;
        const QPoint topLeft = hWnd->mapToGlobal(QPoint(0, 0));
        rect.Left = topLeft.x();
        rect.Top = topLeft.y();
        rect.Right = topLeft.x() + hWnd->width();
        rect.Bottom = topLeft.y() + hWnd->height();
        return 1;
    }

    void Sleep(std::uint32_t milliseconds) override { QThread::msleep(milliseconds); }
};

} // namespace

SystemCalls& SystemCalls::standard()
{
    static QtSystemCalls calls;
    return calls;
}

} // namespace platform
