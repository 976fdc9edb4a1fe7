#pragma once
#include "host/IntrinsicControl.h"
#include <QPointer>

#include <QLabel>

namespace host {

// VB.Label: Alignment 0 left, 1 right, 2 centre; BackStyle 0 transparent.
class Label : public IntrinsicControl {
    Q_OBJECT
public:
    Label();

    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);
    int Alignment() const { return mAlignment; }
    void setAlignment(int alignment);
    int BackStyle() const { return mBackStyle; }
    void setBackStyle(int style);
    bool WordWrap() const { return mWordWrap; }
    void setWordWrap(bool on);
    void setBackColor(std::int32_t color) override;

    QLabel* label() const { return mLabel; }
    const PropertyTableBase* propertyTable() const override;

signals:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString mCaption;
    int mAlignment = 0;
    int mBackStyle = 1;
    bool mWordWrap = false;
    QPointer<QLabel> mLabel;
};

} // namespace host
