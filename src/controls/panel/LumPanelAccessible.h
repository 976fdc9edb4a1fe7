#pragma once
#include "host/forms/UserControlAccessible.h"

namespace controls {

// A LumPanel to assistive technology: a panel named by its caption, holding
// the controls placed on it; its caption label and border lines stay out.
class LumPanelAccessible : public host::UserControlAccessible {
public:
    using host::UserControlAccessible::UserControlAccessible;

    QString text(QAccessible::Text t) const override;

    // For QAccessible::installFactory.
    static QAccessibleInterface* create(const QString& className, QObject* object);
};

} // namespace controls
