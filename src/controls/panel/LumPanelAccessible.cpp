#include "controls/panel/LumPanelAccessible.h"
#include "controls/panel/LumPanel.h"

namespace controls {

QString LumPanelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return static_cast<LumPanel&>(control()).Caption();
    return host::UserControlAccessible::text(t);
}

QAccessibleInterface* LumPanelAccessible::create(const QString&, QObject* object)
{
    if (auto* panel = dynamic_cast<LumPanel*>(host::userControlOf(object)))
        return new LumPanelAccessible(static_cast<QWidget*>(object), *panel, QAccessible::Pane);
    return nullptr;
}

} // namespace controls
