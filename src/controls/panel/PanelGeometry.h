#pragma once
#include <QPointF>
#include <QRectF>
#include <optional>

namespace controls {

// Where the panel's frame lines, its caption and the panel itself go, in
// twips. Pure arithmetic, so that the control only applies it.
struct LineSpan {
    double x1, y1, x2, y2;
    bool operator==(const LineSpan&) const = default;
};

struct PanelLines {
    LineSpan top, middle, bottom, leftBorder, middleBorder, rightBorder;
};

// The six lines of a panel whose inside measures width x height.
PanelLines panelLines(double width, double height);

// The caption's top-left corner for an Alignment of 0 to 8 (left, centre,
// right across; top, middle, bottom down), 30 twips from the edges; empty
// for any other value. Halves are kept.
std::optional<QPointF> captionPlace(int alignment, double width, double height, double captionWidth,
                                    double captionHeight);

// The panel's top-left corner in its form for a Docking of 1 to 9 (the same
// nine places, flush with the form's inside); empty for 0 and any other value.
std::optional<QPointF> dockPlace(int docking, const QRectF& formScale, double panelWidth, double panelHeight);

} // namespace controls
