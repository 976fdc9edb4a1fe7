#pragma once
#include "host/forms/Control.h"
#include <QWidget>

namespace host {

// VB.Line: a line between (X1, Y1) and (X2, Y2) in its container's units.
// It takes no mouse input, as the shape it stands for.
class Line : public Control {
    Q_OBJECT
public:
    Line();
    bool isWindowless() const override { return true; }

    double X1() const { return mX1; }
    double Y1() const { return mY1; }
    double X2() const { return mX2; }
    double Y2() const { return mY2; }
    void setX1(double v);
    void setY1(double v);
    void setX2(double v);
    void setY2(double v);
    std::int32_t BorderColor() const { return mBorderColor; }
    void setBorderColor(std::int32_t color);
    int BorderWidth() const { return mBorderWidth; }
    void setBorderWidth(int width);

    // The pixel points of the line inside its container.
    QPoint startPixel() const;
    QPoint endPixel() const;
    void relayout();

    QRectF placeInUnits() const override { return {mX1, mY1, mX2 - mX1, mY2 - mY1}; }
    void setPlaceInUnits(const QRectF& place) override;

    const PropertyTableBase* propertyTable() const override;

private:
    double mX1 = 0, mY1 = 0, mX2 = 0, mY2 = 0;
    std::int32_t mBorderColor = std::int32_t(0x80000008);
    int mBorderWidth = 1;
};

class LineWidget : public QWidget {
public:
    explicit LineWidget(Line& owner) : mOwner(owner) { }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Line& mOwner;
};

} // namespace host
