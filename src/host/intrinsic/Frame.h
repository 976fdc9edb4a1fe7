#pragma once
#include "host/forms/Container.h"
#include "host/forms/IntrinsicControl.h"

namespace host {

// VB.Frame: a container with an etched border and its caption set into the
// top of it. Its children are placed from its own top left corner.
class Frame : public IntrinsicControl, public Container {
    Q_OBJECT
public:
    Frame();

    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);
    int BorderStyle() const { return mBorderStyle; } // 0 none, 1 fixed single
    void setBorderStyle(int style);
    int Appearance() const { return mAppearance; } // 0 flat, 1 3-D
    void setAppearance(int appearance);

    QWidget* clientWidget() const override { return widget(); }
    Form* hostForm() override { return parentForm(); }
    FontRef containerFont() const override { return mFont; }

    const PropertyTableBase* propertyTable() const override;

private:
    QString mCaption;
    int mBorderStyle = 1;
    int mAppearance = 1;
};

} // namespace host
