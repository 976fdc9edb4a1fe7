#include "host/intrinsic/Image.h"
#include <QPainter>

namespace host {

Image::Image() : IntrinsicControl(QStringLiteral("VB.Image"))
{
    attachWidget(new ImageWidget(*this));
}

void Image::setPicture(PictureRef picture)
{
    mPicture = std::move(picture);
    if (QWidget* w = widget())
        w->update();
}

void Image::setStretch(bool on)
{
    mStretch = on;
    if (QWidget* w = widget())
        w->update();
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    if (!mOwner.mPicture || !mOwner.mPicture->Handle())
        return;
    QPainter p(this);
    if (mOwner.mStretch)
        p.drawImage(rect(), mOwner.mPicture->image());
    else
        p.drawImage(0, 0, mOwner.mPicture->image());
}

void ImageWidget::mouseReleaseEvent(QMouseEvent*)
{
    emit mOwner.Click();
}

const PropertyTableBase* Image::propertyTable() const
{
    using R = PropertyRow<Image>;
    static const PropertyTable<Image> table{{
                                                R{"Picture",
                                                  {},
                                                  [](const Image& c) { return Variant(c.Picture()); },
                                                  [](Image& c, const Variant& v) { c.setPicture(v.toPicture()); }},
                                                R{"Stretch",
                                                  {},
                                                  [](const Image& c) { return Variant(c.Stretch()); },
                                                  [](Image& c, const Variant& v) { c.setStretch(v.toBool()); }},
                                            },
                                            IntrinsicControl::commonTable()};
    return &table;
}

} // namespace host
