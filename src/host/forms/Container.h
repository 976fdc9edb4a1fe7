#pragma once
#include "host/values/StdFont.h"
#include <QRectF>
#include <QWidget>
#include <vector>

namespace host {

class Control;
class Form;

// Anything that holds controls (a form, a user control, a picture box): a
// client widget and a scale. Positions of the controls inside are in the
// container's scale units; a fresh container measures in twips from 0, 0.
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
    void resetScale() { mUserScale = false; }

    int toPixelsX(double units) const; // a position
    int toPixelsY(double units) const;
    int toPixelsW(double units) const; // a length
    int toPixelsH(double units) const;
    double fromPixelsX(double px) const;
    double fromPixelsY(double px) const;
    double fromPixelsW(double px) const;
    double fromPixelsH(double px) const;

    // The controls placed directly in this container, in load order.
    const std::vector<Control*>& childControls() const { return mChildren; }
    void addChild(Control* c) { mChildren.push_back(c); }
    void removeChild(Control* c) { std::erase(mChildren, c); }

private:
    double unitsPerPixelX() const;
    double unitsPerPixelY() const;
    std::vector<Control*> mChildren;
    bool mUserScale = false;
    QRectF mScale; // left, top, width, height of a user scale
};

} // namespace host
