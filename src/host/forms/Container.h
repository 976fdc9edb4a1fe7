#pragma once
#include "host/values/StdFont.h"
#include <QRectF>
#include <QWidget>
#include <functional>
#include <vector>

namespace host {

class Control;
class Form;

// Anything that holds controls (a form, a user control, a picture box): a
// client widget and a scale. Positions of the controls inside are in the
// container's scale units; a fresh container measures in twips from 0, 0.
// ScaleMode picks a fixed unit (1 twips, 2 points, 3 pixels, 4 characters,
// 5 inches, 6 millimetres, 7 centimetres) or, 0, the user scale that
// ScaleLeft/Top/Width/Height define.
class Container {
public:
    virtual ~Container();

    virtual QWidget* clientWidget() const = 0;
    virtual Form* hostForm() = 0;
    virtual FontRef containerFont() const = 0; // what a new control inherits

    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);
    // Changing the size of a user scale keeps the pixels it covers.
    void setScale(double left, double top, double width, double height);
    bool hasUserScale() const { return mUserScale; }
    void resetScale();
    int ScaleMode() const { return mUserScale ? 0 : mScaleMode; }
    // 0 keeps the scale in force as the user scale. VbError 380 outside 0 to 7.
    void setScaleMode(int mode);
    // Changes the scale with every control inside staying where it is on
    // the screen: their places are given again in the new units.
    void rescaleKeepingPlaces(const std::function<void()>& change);

    int toPixelsX(double units) const; // a position
    int toPixelsY(double units) const;
    int toPixelsW(double units) const; // a length
    int toPixelsH(double units) const;
    double fromPixelsX(double px) const;
    double fromPixelsY(double px) const;
    double fromPixelsW(double px) const;
    double fromPixelsH(double px) const;
    // A place (left, top, width, height) in this container's units in twips
    // from its client area's corner, and back; no rounding.
    QRectF toTwips(const QRectF& units) const;
    QRectF fromTwips(const QRectF& twips) const;

    // The controls placed directly in this container, in load order.
    const std::vector<Control*>& childControls() const { return mChildren; }
    void addChild(Control* c) { mChildren.push_back(c); }
    void removeChild(Control* c) { std::erase(mChildren, c); }

private:
    double unitsPerPixelX() const;
    double unitsPerPixelY() const;
    std::vector<Control*> mChildren;
    bool mUserScale = false;
    int mScaleMode = 1;
    QRectF mScale; // left, top, width, height of a user scale
};

} // namespace host
