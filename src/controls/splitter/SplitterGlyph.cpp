#include "controls/splitter/SplitterGlyph.h"
#include <QPainter>

namespace controls {

namespace {

void raisedPane(QPainter& p, const QRect& r)
{
    p.fillRect(r, QColor(192, 192, 192));
    p.setPen(Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

QImage drawGlyph()
{
    QImage image(16, 15, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 15, 14); // outline, pixels 0..15 x 0..14
    p.drawLine(1, 7, 14, 7);  // the split between the panes
    raisedPane(p, QRect(1, 1, 14, 6));
    raisedPane(p, QRect(1, 8, 14, 6));
    return image;
}

} // namespace

const QImage& splitterGlyph()
{
    static const QImage glyph = drawGlyph();
    return glyph;
}

} // namespace controls
