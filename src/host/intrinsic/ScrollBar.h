#pragma once
#include "host/forms/IntrinsicControl.h"

namespace host {

// VB.HScrollBar and VB.VScrollBar: an arrow button at each end and a thumb
// that stands at Value between Min and Max (Min may be the larger). A click
// on an arrow moves Value by SmallChange, one on the track by LargeChange.
class ScrollBar : public IntrinsicControl {
    Q_OBJECT
public:
    ScrollBar(const QString& className, Qt::Orientation orientation);

    Qt::Orientation orientation() const { return mOrientation; }
    int Min() const { return mMin; }
    void setMin(int v);
    int Max() const { return mMax; }
    void setMax(int v);
    int Value() const { return mValue; }
    void setValue(int v); // 380 outside Min..Max
    int SmallChange() const { return mSmallChange; }
    void setSmallChange(int v);
    int LargeChange() const { return mLargeChange; }
    void setLargeChange(int v);

    // The parts in pixels for a bar of `size`: the two arrow buttons and the thumb.
    struct Parts {
        QRect back, forward, thumb;
    };
    Parts partsIn(const QSize& size) const;
    // A press at `point`: moves Value as the part under it says.
    void pressAt(const QPoint& point);

    const PropertyTableBase* propertyTable() const override;

signals:
    void Change();

private:
    Qt::Orientation mOrientation;
    int mMin = 0;
    int mMax = 32767;
    int mValue = 0;
    int mSmallChange = 1;
    int mLargeChange = 1;
};

} // namespace host
