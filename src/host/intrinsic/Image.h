#pragma once
#include "host/forms/IntrinsicControl.h"
#include "host/values/StdPicture.h"
#include <QWidget>

namespace host {

// VB.Image: shows its picture at natural size (or stretched).
class Image : public IntrinsicControl {
    Q_OBJECT
public:
    Image();
    bool isWindowless() const override { return true; }

    PictureRef Picture() const { return mPicture; }
    void setPicture(PictureRef picture);
    bool Stretch() const { return mStretch; }
    void setStretch(bool on);

    const PropertyTableBase* propertyTable() const override;

signals:
    void Click();

private:
    friend class ImageWidget;
    PictureRef mPicture;
    bool mStretch = false;
};

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(Image& owner) : mOwner(owner) { }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    Image& mOwner;
};

} // namespace host
