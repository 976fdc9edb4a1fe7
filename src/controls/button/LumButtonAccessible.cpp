#include "controls/button/LumButtonAccessible.h"
#include "controls/button/LumButton.h"
#include "host/intrinsic/PictureBox.h"

namespace controls {

namespace {

QWidget* faceOf(const LumButton& button)
{
    const auto* picButton = button.constituentAs<host::PictureBox>(QStringLiteral("picButton"));
    return picButton ? picButton->widget() : nullptr;
}

// The button whose face the object is.
LumButton* buttonOfFace(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->parentWidget())
        return nullptr;
    auto* button = dynamic_cast<LumButton*>(host::userControlOf(widget->parentWidget()));
    return button && faceOf(*button) == widget ? button : nullptr;
}

} // namespace

QString spokenCaption(const QString& caption)
{
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == u'&')
            continue;
        spoken += caption[i];
    }
    return spoken;
}

LumButtonAccessible::LumButtonAccessible(QWidget* widget, LumButton& button)
    : host::UserControlAccessible(widget, button, QAccessible::Button)
{ }

LumButton& LumButtonAccessible::button() const
{
    return static_cast<LumButton&>(control());
}

QWidget* LumButtonAccessible::face() const
{
    return faceOf(button());
}

QString LumButtonAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        const QString caption = spokenCaption(button().Caption()).trimmed();
        return caption.isEmpty() ? button().ToolTipText() : caption;
    }
    case QAccessible::Description: {
        // A tip that only repeats the name says nothing more.
        const QString tip = button().ToolTipText();
        return tip == text(QAccessible::Name) ? QString() : tip;
    }
    default: return QAccessibleWidget::text(t);
    }
}

QAccessible::State LumButtonAccessible::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    const QWidget* f = face();
    st.focusable = f && f->focusPolicy() != Qt::NoFocus;
    st.focused = f && f->hasFocus();
    return st;
}

// The face is not a child of its own: it answers with the button's place.
QAccessibleInterface* LumButtonAccessible::parent() const
{
    if (widget() == button().widget())
        return QAccessibleWidget::parent();
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(button().widget());
    return surface ? surface->parent() : nullptr;
}

int LumButtonAccessible::childCount() const
{
    return widget() == button().widget() ? host::UserControlAccessible::childCount() : 0;
}

QStringList LumButtonAccessible::actionNames() const
{
    return {pressAction()};
}

// Queued, so that a command that opens a dialog does not hold the screen
// reader's call open until the dialog closes.
void LumButtonAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && button().widget()->isEnabled())
        QMetaObject::invokeMethod(&button(), &LumButton::AutoClick, Qt::QueuedConnection);
}

QStringList LumButtonAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Space")};
    return {};
}

QAccessibleInterface* LumButtonAccessible::create(const QString&, QObject* object)
{
    if (auto* button = dynamic_cast<LumButton*>(host::userControlOf(object)))
        return new LumButtonAccessible(static_cast<QWidget*>(object), *button);
    if (LumButton* button = buttonOfFace(object))
        return new LumButtonAccessible(static_cast<QWidget*>(object), *button);
    return nullptr;
}

} // namespace controls
