#include "host/intrinsic/Bevel.h"
#include "host/values/Colors.h"
#include <QPainter>
#include <QPolygon>

namespace host::bevel {

QColor face()
{
    return toQColor(colors::ButtonFace);
}
QColor shadow()
{
    return toQColor(colors::ButtonShadow);
}
QColor darkShadow()
{
    return toQColor(std::int32_t(0x80000015));
}
QColor highlight()
{
    return toQColor(colors::Highlight3D);
}
QColor light()
{
    return toQColor(std::int32_t(0x80000016));
}

namespace {

// One ring of an edge: `topLeft` along the top and left, `bottomRight`
// along the bottom and right.
void ring(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    if (r.width() < 1 || r.height() < 1)
        return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

} // namespace

void raised(QPainter& p, const QRect& r)
{
    ring(p, r, light(), darkShadow());
    ring(p, r.adjusted(1, 1, -1, -1), highlight(), shadow());
}

void pressed(QPainter& p, const QRect& r)
{
    ring(p, r, darkShadow(), darkShadow());
    ring(p, r.adjusted(1, 1, -1, -1), shadow(), face());
}

void sunken(QPainter& p, const QRect& r)
{
    ring(p, r, shadow(), highlight());
    ring(p, r.adjusted(1, 1, -1, -1), darkShadow(), light());
}

void etched(QPainter& p, const QRect& r)
{
    ring(p, r, shadow(), highlight());
    ring(p, r.adjusted(1, 1, -1, -1), highlight(), shadow());
}

void arrow(QPainter& p, const QRect& r, int direction, const QColor& color)
{
    // Half as deep as it is wide, as the system draws it: 7 wide, 4 deep at
    // the usual 16-pixel button.
    const int size = std::max(1, std::min(r.width(), r.height()) / 4);
    const QPoint c = r.center();
    QPolygon tri;
    switch (direction) {
    case Qt::UpArrow:
        tri << QPoint(c.x(), c.y() - size / 2 - 1) << QPoint(c.x() - size - 1, c.y() + size / 2 + 1)
            << QPoint(c.x() + size + 1, c.y() + size / 2 + 1);
        break;
    case Qt::DownArrow:
        tri << QPoint(c.x(), c.y() + size / 2 + 1) << QPoint(c.x() - size - 1, c.y() - size / 2 - 1)
            << QPoint(c.x() + size + 1, c.y() - size / 2 - 1);
        break;
    case Qt::LeftArrow:
        tri << QPoint(c.x() - size / 2 - 1, c.y()) << QPoint(c.x() + size / 2 + 1, c.y() - size - 1)
            << QPoint(c.x() + size / 2 + 1, c.y() + size + 1);
        break;
    default:
        tri << QPoint(c.x() + size / 2 + 1, c.y()) << QPoint(c.x() - size / 2 - 1, c.y() - size - 1)
            << QPoint(c.x() - size / 2 - 1, c.y() + size + 1);
        break;
    }
    p.save();
    p.setPen(color);
    p.setBrush(color);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawPolygon(tri);
    p.restore();
}

void arrowButton(QPainter& p, const QRect& r, int direction)
{
    p.fillRect(r, face());
    raised(p, r);
    arrow(p, r, direction, toQColor(colors::ButtonText));
}

void caption(QPainter& p, const QRect& r, int flags, const QString& text)
{
    p.drawText(r, flags | Qt::TextShowMnemonic, text);
}

QString withoutMnemonic(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1String("&&"), QChar(0xE000));
    shown.remove(u'&');
    shown.replace(QChar(0xE000), u'&');
    return shown;
}

} // namespace host::bevel
