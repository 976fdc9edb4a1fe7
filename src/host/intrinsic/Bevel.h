#pragma once
#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace host {

// The classic 3-D edges the built-in controls are drawn with, in the
// system's button colours: a raised button, a sunken field, an etched
// groove, and the small arrows of scroll bars and drop-downs.
namespace bevel {

QColor face();
QColor shadow();
QColor darkShadow();
QColor highlight();
QColor light();

void raised(QPainter& p, const QRect& r);  // a button at rest, two pixels deep
void pressed(QPainter& p, const QRect& r); // a button held down
void sunken(QPainter& p, const QRect& r);  // a field, two pixels deep
void etched(QPainter& p, const QRect& r);  // a groove, as a frame's border

// A filled triangle pointing `direction` (Qt::UpArrow ...) in the middle of `r`.
void arrow(QPainter& p, const QRect& r, int direction, const QColor& color);
// A raised button face with an arrow on it.
void arrowButton(QPainter& p, const QRect& r, int direction);

// A caption with "&" marking its access key, drawn underlined; "&&" is one ampersand.
void caption(QPainter& p, const QRect& r, int flags, const QString& text);
QString withoutMnemonic(const QString& text);

} // namespace bevel

} // namespace host
