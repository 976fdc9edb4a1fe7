#include "app/ControlListMenu.h"

#include "formtext/TickChoice.h"
#include "host/intrinsic/ListBox.h"

#include <QListWidget>
#include <QMenu>

namespace app {

ControlListMenu::ControlListMenu(host::ListBox* list) : QObject(list), mList(list)
{
    QListWidget* view = list->listWidget();
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& point) {
        QMenu* menu = MenuAt(point);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(view->viewport()->mapToGlobal(point));
    });
}

QMenu* ControlListMenu::MenuAt(const QPoint& point)
{
    auto* menu = new QMenu(mList->listWidget());
    const int row = mList->listWidget()->indexAt(point).row();
    const std::optional<QString> qualifier = row < 0 ? std::nullopt : formtext::QualifierOf(mList->List(row));
    if (qualifier && !qualifier->isEmpty()) {
        QString label = tr("Tick all %1 entries").arg(*qualifier);
        label.replace(u'&', QStringLiteral("&&"));
        connect(menu->addAction(label), &QAction::triggered, this, [this, name = *qualifier] { TickQualifier(name); });
    }
    connect(menu->addAction(tr("Untick all")), &QAction::triggered, this, &ControlListMenu::UntickAll);
    return menu;
}

void ControlListMenu::TickQualifier(const QString& asQualifier)
{
    for (int i = 0; i < mList->ListCount(); ++i) {
        if (formtext::QualifierOf(mList->List(i)) == asQualifier)
            mList->setSelected(i, true);
    }
}

void ControlListMenu::UntickAll()
{
    for (int i = 0; i < mList->ListCount(); ++i)
        mList->setSelected(i, false);
}

} // namespace app
