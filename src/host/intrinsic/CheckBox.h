#pragma once
#include "host/forms/IntrinsicControl.h"
#include <QPointer>

#include <QCheckBox>

namespace host {

// VB.CheckBox: Value 0 unchecked, 1 checked, 2 grey.
class CheckBox : public IntrinsicControl {
    Q_OBJECT
public:
    CheckBox();

    QString Caption() const;
    void setCaption(const QString& caption);
    int Value() const;
    void setValue(int value);

    QCheckBox* checkBox() const { return mBox; }
    const PropertyTableBase* propertyTable() const override;

signals:
    void Click();

private:
    QPointer<QCheckBox> mBox;
};

} // namespace host
