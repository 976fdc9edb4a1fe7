#pragma once
#include "host/forms/IntrinsicControl.h"
#include <array>

namespace host {

// VB.Data: the record mover, its caption between two pairs of arrow
// buttons (first and previous record on the left, next and last on the
// right). It may be held to an edge of its form.
class Data : public IntrinsicControl {
    Q_OBJECT
public:
    Data();

    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);
    bool Alignable() const override { return true; }

    // The four buttons in pixels for a control of `size`, left to right.
    static std::array<QRect, 4> buttonsIn(const QSize& size);

    const PropertyTableBase* propertyTable() const override;

private:
    QString mCaption;
};

} // namespace host
