#pragma once
#include <QAccessibleWidget>

namespace host {

// A form to assistive technology: a frame, or a dialog when it belongs to
// another window (a message box, the About box), named by its caption.
class FormAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::Role role() const override;

    // For QAccessible::installFactory.
    static QAccessibleInterface* create(const QString& className, QObject* object);
};

} // namespace host
