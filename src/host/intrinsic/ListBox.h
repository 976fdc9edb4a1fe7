#pragma once
#include "host/forms/IntrinsicControl.h"
#include <QPointer>

#include <QListWidget>

namespace host {

// VB.ListBox; in check-box style (Style 1) Selected(i) is the item's tick.
class ListBox : public IntrinsicControl {
    Q_OBJECT
public:
    ListBox();

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    bool Selected(int index) const;
    void setSelected(int index, bool selected);
    int ListIndex() const;
    void setListIndex(int index);
    int Style() const { return mStyle; }
    void setStyle(int style);
    bool IntegralHeight() const { return mIntegralHeight; }
    void setIntegralHeight(bool on) { mIntegralHeight = on; }

    QListWidget* listWidget() const { return mList; }
    const PropertyTableBase* propertyTable() const override;

signals:
    void ItemCheck(int index);
    void Click();

private:
    void checkIndex(int index) const;
    int mStyle = 0;
    bool mIntegralHeight = true;
    QPointer<QListWidget> mList;
};

} // namespace host
