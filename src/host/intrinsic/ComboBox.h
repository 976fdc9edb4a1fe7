#pragma once
#include "host/forms/IntrinsicControl.h"
#include <QPointer>

#include <QComboBox>

namespace host {

// VB.ComboBox with item data; Style 2 is a drop-down list without editing.
class ComboBox : public IntrinsicControl {
    Q_OBJECT
public:
    ComboBox();

    void AddItem(const QString& item, int index = -1);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    int ItemData(int index) const;
    void setItemData(int index, int data);
    int ListIndex() const;
    void setListIndex(int index);
    QString Text() const;
    void setText(const QString& text);
    int Style() const { return mStyle; }
    void setStyle(int style);

    QComboBox* comboBox() const { return mCombo; }
    const PropertyTableBase* propertyTable() const override;

signals:
    void Click();

private:
    int mStyle = 0;
    QPointer<QComboBox> mCombo;
};

} // namespace host
