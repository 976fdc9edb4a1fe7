#include "platform/CommDlgColorDialog.h"
#include "platform/CommDlg.h"
#include "platform/CommDlgCheck.h"
#include <QBoxLayout>
#include <QColorDialog>
#include <QCoreApplication>
#include <QPushButton>

namespace platform {

namespace {

constexpr int kCustomColors = 16;

QColor qcolorOf(std::int32_t rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}
std::int32_t rgbOf(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// The box layout that holds `widget`, searched from `layout` down.
QBoxLayout* layoutHolding(QLayout* layout, QWidget* widget)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(widget) >= 0)
        return qobject_cast<QBoxLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout* inner = layoutHolding(layout->itemAt(i)->layout(), widget))
            return inner;
    return nullptr;
}

QPushButton* addToCustomButton(QColorDialog& dialog)
{
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text().contains(QLatin1String("Custom Colors")) && b->objectName().isEmpty())
            return b;
    return nullptr;
}

} // namespace

QList<QWidget*> CommDlgColorDialog::customPart(QColorDialog& dialog)
{
    QList<QWidget*> part;
    for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QLatin1String cls(w->metaObject()->className());
        if (cls.endsWith(QLatin1String("QColorPicker")) || cls.endsWith(QLatin1String("QColorLuminancePicker"))
            || cls.endsWith(QLatin1String("QColorShower")))
            part << w;
    }
    if (QPushButton* add = addToCustomButton(dialog))
        part << add;
    return part;
}

void CommDlgColorDialog::foldCustomPart(QColorDialog& dialog) const
{
    const QList<QWidget*> part = customPart(dialog);
    QPushButton* add = addToCustomButton(dialog);
    QBoxLayout* column = layoutHolding(dialog.layout(), add);
    if (part.size() < 4 || !column)
        return; // a dialog laid out otherwise keeps its custom part open
    auto* define
        = new QPushButton(QCoreApplication::translate("CommDlgColorDialog", "&Define Custom Colors >>"), &dialog);
    define->setObjectName(kDefineButtonName);
    column->insertWidget(column->indexOf(add), define);
    define->setEnabled(!(mCc.Flags & CC_PREVENTFULLOPEN));
    const bool open = (mCc.Flags & CC_FULLOPEN) && !(mCc.Flags & CC_PREVENTFULLOPEN);
    for (QWidget* w : part)
        w->setVisible(open);
    define->setVisible(!open);
    QObject::connect(define, &QPushButton::clicked, &dialog, [part, define] {
        for (QWidget* w : part)
            w->setVisible(true);
        define->setEnabled(false);
    });
}

std::int32_t CommDlgColorDialog::run(std::uint32_t& error)
{
    error
        = checkRequest({kChooseColorSize, CC_ENABLEHOOK, CC_ENABLETEMPLATE}, mCc.lStructSize, mCc.Flags, mCc.hwndOwner);
    if (!error && !mCc.lpCustColors)
        error = CDERR_INITIALIZATION;
    if (error)
        return 0;

    QColorDialog dialog(windowOf(mCc.hwndOwner));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QCoreApplication::translate("CommDlgColorDialog", "Color"));
    dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    for (int i = 0; i < kCustomColors; ++i)
        QColorDialog::setCustomColor(i, qcolorOf(mCc.lpCustColors[i]));
    dialog.setCurrentColor((mCc.Flags & CC_RGBINIT) ? qcolorOf(mCc.rgbResult) : QColor(Qt::black));
    foldCustomPart(dialog);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    for (int i = 0; i < kCustomColors; ++i)
        mCc.lpCustColors[i] = rgbOf(QColorDialog::customColor(i));
    if (!chosen)
        return 0;
    mCc.rgbResult = rgbOf(dialog.selectedColor());
    return 1;
}

} // namespace platform
