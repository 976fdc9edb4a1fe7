#pragma once
#include "host/forms/IntrinsicControl.h"

namespace host {

// VB.OLE: a container for an object of another program. The host links and
// embeds nothing, so it stands empty: a sunken box in its back colour.
class OLE : public IntrinsicControl {
    Q_OBJECT
public:
    OLE();

    int BorderStyle() const { return mBorderStyle; } // 0 none, 1 fixed single
    void setBorderStyle(int style);

    const PropertyTableBase* propertyTable() const override;

private:
    int mBorderStyle = 1;
};

} // namespace host
