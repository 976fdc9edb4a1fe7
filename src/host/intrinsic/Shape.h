#pragma once
#include "host/forms/Control.h"

namespace host {

// VB.Shape: a rectangle, square, oval, circle or rounded one drawn on its
// container, with a border style and a fill style of its own. It takes no
// mouse input, as a drawn figure does.
class Shape : public Control {
    Q_OBJECT
public:
    enum Kind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

    Shape();

    int ShapeKind() const { return mShape; } // the Shape property
    void setShape(int shape);
    int BorderStyle() const { return mBorderStyle; } // 0 transparent ... 6 inside solid
    void setBorderStyle(int style);
    int BorderWidth() const { return mBorderWidth; }
    void setBorderWidth(int width);
    std::int32_t BorderColor() const { return mBorderColor; }
    void setBorderColor(std::int32_t color);
    int FillStyle() const { return mFillStyle; } // 0 solid, 1 transparent, 2-7 hatches
    void setFillStyle(int style);
    std::int32_t FillColor() const { return mFillColor; }
    void setFillColor(std::int32_t color);
    int BackStyle() const { return mBackStyle; } // 0 transparent, 1 opaque
    void setBackStyle(int style);
    std::int32_t BackColor() const { return mBackColor; }
    void setBackColor(std::int32_t color);

    // Where the figure stands inside the control's rectangle of `size`
    // pixels: squares and circles keep to the middle of it.
    QRect figureIn(const QSize& size) const;

    const PropertyTableBase* propertyTable() const override;

private:
    void changed();

    int mShape = Rectangle;
    int mBorderStyle = 1;
    int mBorderWidth = 1;
    std::int32_t mBorderColor = std::int32_t(0x80000008);
    int mFillStyle = 1;
    std::int32_t mFillColor = 0;
    int mBackStyle = 0;
    std::int32_t mBackColor = std::int32_t(0x80000005);
};

} // namespace host
