#pragma once
#include "host/forms/IntrinsicControl.h"

namespace host {

// VB.OptionButton: one of a group of choices in the same container; setting
// Value True clears it on the others. Style 1 draws it as a button that
// stays down while chosen.
class OptionButton : public IntrinsicControl {
    Q_OBJECT
public:
    OptionButton();

    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);
    bool Value() const { return mValue; }
    void setValue(bool value);
    int Alignment() const { return mAlignment; } // 0 button on the left, 1 on the right
    void setAlignment(int alignment);
    int Style() const { return mStyle; } // 0 standard, 1 graphical
    void setStyle(int style);

    const PropertyTableBase* propertyTable() const override;

signals:
    void Click();

private:
    QString mCaption;
    bool mValue = false;
    int mAlignment = 0;
    int mStyle = 0;
};

} // namespace host
