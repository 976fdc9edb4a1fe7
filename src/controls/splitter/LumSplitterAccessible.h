#pragma once
#include "host/forms/UserControlAccessible.h"

namespace controls {

// A LumSplitter to assistive technology: the separator between the two
// controls it shares the width between; its design-time labels stay out.
class LumSplitterAccessible : public host::UserControlAccessible {
public:
    using host::UserControlAccessible::UserControlAccessible;

    // For QAccessible::installFactory.
    static QAccessibleInterface* create(const QString& className, QObject* object);
};

} // namespace controls
