#pragma once
#include <QAccessibleWidget>

namespace host {

class UserControl;

// A user control as assistive technology meets it: one object of the role
// the control plays, whose children are the controls placed on it. The parts
// its own definition draws it with (labels, lines, picture boxes) are how it
// looks, not what it is, so they stay out of the tree.
class UserControlAccessible : public QAccessibleWidget {
public:
    UserControlAccessible(QWidget* widget, UserControl& control, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

protected:
    UserControl& control() const { return mControl; }

private:
    QList<QWidget*> placedChildren() const;
    UserControl& mControl;
};

// The user control whose own surface the object is; null for any other.
UserControl* userControlOf(QObject* object);

} // namespace host
