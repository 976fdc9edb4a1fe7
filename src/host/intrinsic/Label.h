#pragma once
#include "host/forms/IntrinsicControl.h"
#include <QPointer>

#include <QLabel>

namespace host {

// VB.Label: Alignment 0 left, 1 right, 2 centre; BackStyle 0 transparent.
class Label : public IntrinsicControl {
    Q_OBJECT
public:
    Label();
    bool isWindowless() const override { return true; }

    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);
    int Alignment() const { return mAlignment; }
    void setAlignment(int alignment);
    int BackStyle() const { return mBackStyle; }
    void setBackStyle(int style);
    bool WordWrap() const { return mWordWrap; }
    void setWordWrap(bool on);
    // An auto-sized label takes the size of its text whenever the text or
    // the font changes; its left and top edges stay.
    bool AutoSize() const { return mAutoSize; }
    void setAutoSize(bool on);
    void setBackColor(std::int32_t color) override;
    void setFont(FontRef font) override;
    // A size set on an auto-sized label gives way to its text again.
    void setWidth(double v) override;
    void setHeight(double v) override;

    QLabel* label() const { return mLabel; }
    const PropertyTableBase* propertyTable() const override;

signals:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToText();

private:
    QString mCaption;
    int mAlignment = 0;
    int mBackStyle = 1;
    bool mWordWrap = false;
    bool mAutoSize = false;
    QPointer<QLabel> mLabel;
};

} // namespace host
