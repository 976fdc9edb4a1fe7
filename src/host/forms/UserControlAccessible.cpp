#include "host/forms/UserControlAccessible.h"
#include "host/forms/UserControl.h"

namespace host {

UserControl* userControlOf(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    auto* control = dynamic_cast<UserControl*>(Control::fromWidget(widget));
    return control && control->widget() == widget ? control : nullptr;
}

UserControlAccessible::UserControlAccessible(QWidget* widget, UserControl& control, QAccessible::Role role)
    : QAccessibleWidget(widget, role), mControl(control)
{ }

QList<QWidget*> UserControlAccessible::placedChildren() const
{
    QList<QWidget*> placed;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow())
            continue;
        const Control* c = Control::fromWidget(child);
        if (c && c->widget() == child && !mControl.isConstituent(c))
            placed << child;
    }
    return placed;
}

int UserControlAccessible::childCount() const
{
    return int(placedChildren().size());
}

QAccessibleInterface* UserControlAccessible::child(int index) const
{
    const QList<QWidget*> placed = placedChildren();
    return index >= 0 && index < placed.size() ? QAccessible::queryAccessibleInterface(placed.at(index)) : nullptr;
}

int UserControlAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child ? int(placedChildren().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
}

} // namespace host
