#include "host/forms/Container.h"
#include "host/forms/Control.h"
#include "host/values/Screen.h"
#include <cmath>

namespace host {

namespace {
int roundPx(double v)
{
    return int(std::lround(v));
}
} // namespace

Container::~Container()
{
    for (Control* c : mChildren)
        c->detachFromContainer();
}

double Container::unitsPerPixelX() const
{
    const int w = clientWidget()->width();
    if (!mUserScale || w <= 0)
        return mUserScale && w <= 0 ? 1.0 : Screen::TwipsPerPixelX();
    return mScale.width() / w;
}

double Container::unitsPerPixelY() const
{
    const int h = clientWidget()->height();
    if (!mUserScale || h <= 0)
        return mUserScale && h <= 0 ? 1.0 : Screen::TwipsPerPixelY();
    return mScale.height() / h;
}

double Container::ScaleLeft() const
{
    return mUserScale ? mScale.left() : 0;
}
double Container::ScaleTop() const
{
    return mUserScale ? mScale.top() : 0;
}
double Container::ScaleWidth() const
{
    return mUserScale ? mScale.width() : clientWidget()->width() * Screen::TwipsPerPixelX();
}
double Container::ScaleHeight() const
{
    return mUserScale ? mScale.height() : clientWidget()->height() * Screen::TwipsPerPixelY();
}

void Container::setScale(double left, double top, double width, double height)
{
    mUserScale = true;
    mScale = QRectF(left, top, width, height);
}

void Container::setScaleLeft(double v)
{
    setScale(v, ScaleTop(), ScaleWidth(), ScaleHeight());
}
void Container::setScaleTop(double v)
{
    setScale(ScaleLeft(), v, ScaleWidth(), ScaleHeight());
}
void Container::setScaleWidth(double v)
{
    setScale(ScaleLeft(), ScaleTop(), v, ScaleHeight());
}
void Container::setScaleHeight(double v)
{
    setScale(ScaleLeft(), ScaleTop(), ScaleWidth(), v);
}

int Container::toPixelsX(double u) const
{
    return roundPx((u - ScaleLeft()) / unitsPerPixelX());
}
int Container::toPixelsY(double u) const
{
    return roundPx((u - ScaleTop()) / unitsPerPixelY());
}
int Container::toPixelsW(double u) const
{
    return roundPx(u / unitsPerPixelX());
}
int Container::toPixelsH(double u) const
{
    return roundPx(u / unitsPerPixelY());
}
double Container::fromPixelsX(double px) const
{
    return px * unitsPerPixelX() + ScaleLeft();
}
double Container::fromPixelsY(double px) const
{
    return px * unitsPerPixelY() + ScaleTop();
}
double Container::fromPixelsW(double px) const
{
    return px * unitsPerPixelX();
}
double Container::fromPixelsH(double px) const
{
    return px * unitsPerPixelY();
}

} // namespace host
