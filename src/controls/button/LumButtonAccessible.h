#pragma once
#include "host/forms/UserControlAccessible.h"

namespace controls {

class LumButton;

// A LumButton to assistive technology: a push button named by its caption
// (or, for a picture-only button, its tool tip) with a Press action. The
// button's face, which holds the keyboard focus, speaks as the same button,
// so that a screen reader announces the button when it is tabbed to.
class LumButtonAccessible : public host::UserControlAccessible {
public:
    LumButtonAccessible(QWidget* widget, LumButton& button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // For QAccessible::installFactory.
    static QAccessibleInterface* create(const QString& className, QObject* object);

private:
    QWidget* face() const;
    LumButton& button() const;
};

// The caption as it is read out: access-key markers removed, "&&" kept as one
// ampersand.
QString spokenCaption(const QString& caption);

} // namespace controls
