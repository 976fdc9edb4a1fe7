#include "host/forms/FormAccessible.h"
#include "host/forms/Form.h"
#include <QWindow>

namespace host {

QAccessible::Role FormAccessible::role() const
{
    const QWindow* window = widget()->windowHandle();
    return window && window->transientParent() ? QAccessible::Dialog : QAccessible::Window;
}

QAccessibleInterface* FormAccessible::create(const QString&, QObject* object)
{
    auto* form = qobject_cast<Form*>(object);
    return form && form->isWindow() ? new FormAccessible(form, QAccessible::Window) : nullptr;
}

} // namespace host
