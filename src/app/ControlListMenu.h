#pragma once
#include <QObject>
#include <QPointer>

class QMenu;
class QPoint;

namespace host {
class ListBox;
} // namespace host

namespace app {

// The control list's context menu. The common case, retargeting every entry
// of one project, takes one click: "Tick all <qualifier> entries" for the
// entry under the pointer, and "Untick all".
class ControlListMenu : public QObject {
    Q_OBJECT
public:
    // Belongs to list and goes with it.
    explicit ControlListMenu(host::ListBox* list);

    // The menu for a point of the list's viewport, not yet shown; the caller
    // owns it.
    QMenu* MenuAt(const QPoint& point);

    void TickQualifier(const QString& asQualifier);
    void UntickAll();

private:
    QPointer<host::ListBox> mList;
};

} // namespace app
