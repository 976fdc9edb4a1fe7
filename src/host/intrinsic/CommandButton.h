#pragma once
#include "host/IntrinsicControl.h"
#include "host/StdPicture.h"
#include <QPointer>

#include <QPushButton>

namespace host {

// VB.CommandButton.
class CommandButton : public IntrinsicControl {
    Q_OBJECT
public:
    CommandButton();

    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);
    PictureRef Picture() const { return mPicture; }
    void setPicture(PictureRef picture);
    void setBackColor(std::int32_t color) override;

    QPushButton* button() const { return mButton; }
    const PropertyTableBase* propertyTable() const override;

signals:
    void Click();

private:
    QString mCaption;
    PictureRef mPicture;
    QPointer<QPushButton> mButton;
};

} // namespace host
