#include "platform/CommDlgPageSetupDialog.h"
#include "platform/CommDlg.h"
#include "platform/CommDlgCheck.h"
#include "platform/PrinterSettings.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>

namespace platform {

namespace {

constexpr std::int32_t kUnitFlags = PSD_INTHOUSANDTHSOFINCHES | PSD_INHUNDREDTHSOFMILLIMETERS;

// The margin fields of Qt's dialog in the record's order: left, top, right, bottom.
const char* const kMarginFields[4] = {"leftMargin", "topMargin", "rightMargin", "bottomMargin"};

void disableGroupOf(QPageSetupDialog& dialog, const char* fieldName)
{
    if (auto* field = dialog.findChild<QWidget*>(QLatin1String(fieldName)))
        field->parentWidget()->setEnabled(false);
}

QMarginsF marginsOf(const RECT& r, double factor)
{
    return {r.left / factor, r.top / factor, r.right / factor, r.bottom / factor};
}

RECT rectOf(const QMarginsF& m, double factor)
{
    return {qRound(m.left() * factor), qRound(m.top() * factor), qRound(m.right() * factor),
            qRound(m.bottom() * factor)};
}

} // namespace

std::uint32_t CommDlgPageSetupDialog::check() const
{
    constexpr std::int32_t kHooks = PSD_ENABLEPAGESETUPHOOK | PSD_ENABLEPAGEPAINTHOOK;
    if (const std::uint32_t error = checkRequest({kPageSetupDlgSize, kHooks, PSD_ENABLEPAGESETUPTEMPLATE},
                                                 mPsd.lStructSize, mPsd.Flags, mPsd.hwndOwner))
        return error;
    if ((mPsd.Flags & kUnitFlags) == kUnitFlags)
        return CDERR_INITIALIZATION;
    if ((mPsd.Flags & PSD_RETURNDEFAULT) && (mPsd.hDevMode || mPsd.hDevNames))
        return CDERR_INITIALIZATION;
    return 0;
}

QPageLayout::Unit CommDlgPageSetupDialog::unit() const
{
    if (mPsd.Flags & PSD_INTHOUSANDTHSOFINCHES)
        return QPageLayout::Inch;
    if (mPsd.Flags & PSD_INHUNDREDTHSOFMILLIMETERS)
        return QPageLayout::Millimeter;
    return QLocale().measurementSystem() == QLocale::MetricSystem ? QPageLayout::Millimeter : QPageLayout::Inch;
}

double CommDlgPageSetupDialog::factor() const
{
    return unit() == QPageLayout::Inch ? 1000 : 100;
}

std::int32_t CommDlgPageSetupDialog::run(std::uint32_t& error)
{
    error = check();
    if (error)
        return 0;
    std::shared_ptr<QPrinter> printer = printerFromDevMode(mPsd.hDevMode);
    startFrom(*printer);
    if (!(mPsd.Flags & PSD_RETURNDEFAULT)) {
        for (;;) {
            QPageSetupDialog dialog(printer.get(), windowOf(mPsd.hwndOwner));
            configure(dialog, printer);
            const int result = dialog.exec();
            if (result == QDialog::Rejected)
                return 0;
            if (result == QDialog::Accepted)
                break;
        }
    }
    store(*printer);
    return 1;
}

void CommDlgPageSetupDialog::startFrom(QPrinter& printer) const
{
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(unit());
    layout.setMode(QPageLayout::FullPageMode); // the record's minimum margins are the bounds, not the device's
    if (mPsd.Flags & PSD_MARGINS)
        layout.setMargins(marginsOf(mPsd.rtMargin, factor()));
    printer.setPageLayout(layout);
}

void CommDlgPageSetupDialog::configure(QPageSetupDialog& dialog, std::shared_ptr<QPrinter>& printer) const
{
    const std::int32_t flags = mPsd.Flags;
    dialog.setWindowTitle(QCoreApplication::translate("CommDlgPageSetupDialog", "Page Setup"));
    dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    if (auto* units = dialog.findChild<QComboBox*>(QStringLiteral("unitCombo")))
        units->setEnabled(false);
    if (flags & PSD_MINMARGINS) {
        const QMarginsF min = marginsOf(mPsd.rtMinMargin, factor());
        const double bounds[4] = {min.left(), min.top(), min.right(), min.bottom()};
        for (int i = 0; i < 4; ++i)
            if (auto* field = dialog.findChild<QDoubleSpinBox*>(QLatin1String(kMarginFields[i])))
                field->setMinimum(bounds[i]);
    }
    if (flags & PSD_DISABLEMARGINS)
        disableGroupOf(dialog, "topMargin");
    if (flags & PSD_DISABLEORIENTATION)
        disableGroupOf(dialog, "portrait");
    if (flags & PSD_DISABLEPAPER)
        disableGroupOf(dialog, "pageSizeCombo");
    if (!(flags & PSD_NOWARNING))
        addNoPrinterNote(dialog);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!buttons)
        return;
    QPushButton* choose = buttons->addButton(QCoreApplication::translate("CommDlgPageSetupDialog", "&Printer..."),
                                             QDialogButtonBox::ActionRole);
    choose->setObjectName(kPrinterButtonName);
    choose->setEnabled(!(flags & PSD_DISABLEPRINTER));
    QObject::connect(choose, &QPushButton::clicked, &dialog, [&dialog, &printer] {
        const QStringList names = printerChoices();
        bool ok = false;
        const QString name
            = QInputDialog::getItem(&dialog, QCoreApplication::translate("CommDlgPageSetupDialog", "Printer"),
                                    QCoreApplication::translate("CommDlgPageSetupDialog", "&Name:"), names,
                                    int(names.indexOf(printerNameOf(*printer))), false, &ok);
        if (!ok || name == printerNameOf(*printer))
            return;
        auto next = printerNamed(name);
        next->setPageLayout(printer->pageLayout());
        printer = next;
        dialog.done(kPrinterChanged);
    });
}

void CommDlgPageSetupDialog::store(const QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(unit());
    const double f = factor();
    mPsd.rtMargin = rectOf(layout.margins(), f);
    if (!(mPsd.Flags & PSD_MINMARGINS))
        mPsd.rtMinMargin = rectOf(layout.minimumMargins(), f);
    const QSizeF paper = layout.fullRect().size();
    mPsd.ptPaperSize = {qRound(paper.width() * f), qRound(paper.height() * f)};
    storeDevBlocks(printer, std::int16_t(printer.copyCount()), printer.collateCopies(), mPsd.hDevMode, mPsd.hDevNames);
}

} // namespace platform
