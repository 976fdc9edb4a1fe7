#include "controls/panel/PanelGeometry.h"

namespace controls {

namespace {
constexpr double kMargin = 30;
} // namespace

PanelLines panelLines(double w, double h)
{
    PanelLines l;
    l.top = {0, 0, w, 0};
    l.middle = {l.top.x1, l.top.y1 + 10, l.top.x2, l.top.y2 + 10};
    l.bottom = {l.top.x1, h - 10, l.top.x2, h - 10};
    l.leftBorder = {0, 10, 0, h - 10};
    l.middleBorder = {10, 10, 10, h - 25};
    l.rightBorder = {w - 15, 15, w - 15, h - 10};
    return l;
}

std::optional<QPointF> captionPlace(int alignment, double w, double h, double cw, double ch)
{
    if (alignment < 0 || alignment > 8)
        return std::nullopt;
    const double across[] = {kMargin, (w - cw) / 2, w - cw - kMargin};
    const double down[] = {kMargin, (h - ch) / 2, h - ch - kMargin};
    return QPointF(across[alignment % 3], down[alignment / 3]);
}

std::optional<QPointF> dockPlace(int docking, const QRectF& s, double pw, double ph)
{
    if (docking < 1 || docking > 9)
        return std::nullopt;
    const int place = docking - 1;
    const double across[] = {s.left(), s.left() + (s.width() - pw) / 2, s.left() + s.width() - pw};
    const double down[] = {s.top(), s.top() + (s.height() - ph) / 2, s.top() + s.height() - ph};
    return QPointF(across[place % 3], down[place / 3]);
}

} // namespace controls
