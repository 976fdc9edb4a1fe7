#pragma once
#include "host/forms/IntrinsicControl.h"
#include "host/values/StdPicture.h"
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

    // The two operations a dialog drives its buttons with: show the button
    // as the one the mouse is over, and press it from code (pressed look,
    // a blocking 125 ms wait, then Click as a mouse click would).
    Q_INVOKABLE void DrawSelected();
    Q_INVOKABLE void AutoClick();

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
