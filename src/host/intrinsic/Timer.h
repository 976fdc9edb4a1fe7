#pragma once
#include "host/forms/Control.h"
#include <QTimer>

namespace host {

// VB.Timer: raises Timer every Interval milliseconds while enabled; an
// interval of 0 keeps it quiet. It has no face when the program runs; on a
// form opened for design it shows as its icon, always 420 twips square.
class Timer : public Control {
    Q_OBJECT
public:
    Timer();

    int Interval() const { return mInterval; }
    void setInterval(int ms);
    bool Enabled() const override { return mEnabled; }
    void setEnabled(bool enabled) override;

    void placeIn(Container* container, Form* form) override;
    void setWidth(double v) override;
    void setHeight(double v) override;

    const PropertyTableBase* propertyTable() const override;

signals:
    void Tick(); // the Timer event

private:
    void update();
    QTimer mTimer;
    int mInterval = 0;
    bool mEnabled = true;
};

} // namespace host
