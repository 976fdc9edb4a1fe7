#include "designer/PropertiesList.h"
#include "designer/ValueText.h"
#include "host/forms/UserControl.h"
#include "host/services/MessageBoxes.h"
#include "host/values/PropertyTable.h"
#include "host/values/VbError.h"
#include "pages/PropertySheet.h"
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace designer {

namespace {

constexpr int kInfoRole = Qt::UserRole + 1;

QString editableText(const host::Variant& value, host::PropertyKind kind)
{
    if (kind == host::PropertyKind::Color)
        return colorText(value);
    if (value.type() == host::Variant::Type::String)
        return value.toString();
    return valueText(value);
}

} // namespace

PropertiesList::PropertiesList(QWidget* parent) : QWidget(parent)
{
    mTable = new QTableWidget(0, 2, this);
    mTable->setHorizontalHeaderLabels({tr("Property"), tr("Value")});
    mTable->verticalHeader()->hide();
    mTable->horizontalHeader()->setStretchLastSection(true);
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mDescription = new QLabel(this);
    mDescription->setWordWrap(true);
    mDescription->setMinimumHeight(60);
    mDescription->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    mDescription->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mTable, 1);
    layout->addWidget(mDescription);
    connect(mTable, &QTableWidget::itemChanged, this, &PropertiesList::commit);
    connect(mTable, &QTableWidget::currentCellChanged, this, [this](int row) { describe(row); });
}

void PropertiesList::showControl(host::Control* control)
{
    mControl = control;
    refresh();
    describe(mTable->currentRow());
}

void PropertiesList::refresh()
{
    mFilling = true;
    const int current = mTable->currentRow();
    mTable->setRowCount(0);
    if (mControl && mControl->propertyTable()) {
        // Only the program's own controls are written back to the file.
        const bool editable = dynamic_cast<host::UserControl*>(mControl) != nullptr;
        for (const host::PropertyInfo& info : mControl->propertyTable()->properties()) {
            const int row = mTable->rowCount();
            mTable->insertRow(row);
            auto* name = new QTableWidgetItem(info.name);
            name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            name->setData(kInfoRole, info.description);
            QString shown;
            try {
                shown = editableText(mControl->lateGet(info.name), info.kind);
            } catch (const host::VbError& e) {
                shown = e.description();
            }
            auto* value = new QTableWidgetItem(shown);
            const bool plain = info.kind != host::PropertyKind::Font && info.kind != host::PropertyKind::Picture;
            value->setFlags(editable && info.writable && plain
                                ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
                                : Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            mTable->setItem(row, 0, name);
            mTable->setItem(row, 1, value);
        }
    }
    if (current >= 0 && current < mTable->rowCount())
        mTable->setCurrentCell(current, 0);
    mFilling = false;
}

void PropertiesList::commit(QTableWidgetItem* item)
{
    if (mFilling || !mControl || item->column() != 1)
        return;
    const QString name = mTable->item(item->row(), 0)->text();
    try {
        mControl->lateSet(name, host::Variant(item->text()));
        emit edited();
    } catch (const host::VbError& error) {
        host::MsgBox(pages::PropertySheet::describe(error), host::vbmsg::Critical, tr("Properties"));
    }
    // The list shows what the control holds now, once the edit has ended.
    QMetaObject::invokeMethod(this, &PropertiesList::refresh, Qt::QueuedConnection);
}

void PropertiesList::describe(int row)
{
    if (row < 0 || row >= mTable->rowCount()) {
        mDescription->clear();
        return;
    }
    const QTableWidgetItem* name = mTable->item(row, 0);
    mDescription->setText(QStringLiteral("<b>%1</b><br>%2")
                              .arg(name->text().toHtmlEscaped(), name->data(kInfoRole).toString().toHtmlEscaped()));
}

QString PropertiesList::descriptionText() const
{
    return mDescription->text();
}

} // namespace designer
