#include "controls/formpos/FormPosMarker.h"
#include "host/values/Colors.h"
#include <QPainter>
#include <QWidget>

namespace controls {

void FormPosMarker::paint(QWidget& surface)
{
    QPainter p(&surface);
    const QRect r = surface.rect();
    if (r.width() < 4 || r.height() < 4)
        return;
    const QColor face = host::toQColor(std::int32_t(0x8000000F));
    const QColor light = host::toQColor(std::int32_t(0x80000014));
    const QColor shadow = host::toQColor(std::int32_t(0x80000010));
    const QColor dark = host::toQColor(std::int32_t(0x80000015));
    p.fillRect(r, face);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(shadow);
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() - QPoint(1, 1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() - QPoint(1, 1));

    // The window: a caption bar over a white client area.
    const QRect window = r.adjusted(3, 3, -4, -4);
    p.fillRect(window, Qt::white);
    p.fillRect(QRect(window.topLeft(), QSize(window.width(), std::max(2, window.height() / 4))),
               host::toQColor(std::int32_t(0x80000002)));
    p.setPen(shadow);
    p.drawRect(window);
    // Its kept corner: a mark at the top left of the client area.
    const QPoint c = window.topLeft() + QPoint(2, std::max(2, window.height() / 4) + 2);
    p.setPen(Qt::black);
    p.drawLine(c, c + QPoint(3, 0));
    p.drawLine(c, c + QPoint(0, 3));
}

} // namespace controls
