#include "platform/CommDlgPrintDialog.h"
#include "platform/CommDlg.h"
#include "platform/CommDlgCheck.h"
#include "platform/DeviceContext.h"
#include "platform/GlobalMemory.h"
#include "platform/PrinterSettings.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {

namespace {

// Qt's dialog sets its range choices up afresh whenever it is shown, and
// keeps "Pages from" open whatever its options say; the record's
// PD_NOPAGENUMS and PD_NOSELECTION are applied after that.
class RangeLimits : public QObject {
public:
    RangeLimits(QPrintDialog& dialog, QStringList names) : QObject(&dialog), mNames(std::move(names))
    {
        dialog.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            for (const QString& name : mNames)
                if (auto* w = watched->findChild<QWidget*>(name))
                    w->setEnabled(false);
        return false;
    }

private:
    QStringList mNames;
};

constexpr std::int32_t kHooks = PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK;
constexpr std::int32_t kTemplates = PD_ENABLEPRINTTEMPLATE | PD_ENABLESETUPTEMPLATE;
} // namespace

std::uint32_t CommDlgPrintDialog::check() const
{
    if (const std::uint32_t error
        = checkRequest({kPrintDlgSize, kHooks, kTemplates}, mPd.lStructSize, mPd.Flags, mPd.hwndOwner))
        return error;
    if ((mPd.Flags & PD_RETURNDEFAULT) && (mPd.hDevMode || mPd.hDevNames))
        return CDERR_INITIALIZATION;
    if ((mPd.Flags & PD_PAGENUMS) && (mPd.nMinPage > mPd.nMaxPage || mPd.nFromPage > mPd.nToPage))
        return CDERR_INITIALIZATION;
    return 0;
}

std::int32_t CommDlgPrintDialog::run(std::uint32_t& error)
{
    error = check();
    if (error)
        return 0;
    const std::shared_ptr<QPrinter> printer = printerFromDevMode(mPd.hDevMode);
    QPrintDialog dialog(printer.get(), windowOf(mPd.hwndOwner));
    if (mPd.Flags & PD_RETURNDEFAULT) {
        store(dialog, printer, false);
        return 1;
    }
    configure(dialog, *printer);
    QCheckBox* toFile = addPrintToFile(dialog);
    if (!(mPd.Flags & PD_NOWARNING))
        addNoPrinterNote(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    store(dialog, printer, toFile && toFile->isChecked());
    return 1;
}

void CommDlgPrintDialog::configure(QPrintDialog& dialog, QPrinter& printer) const
{
    const std::int32_t flags = mPd.Flags;
    dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile
        | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize;
    if (!(flags & PD_NOSELECTION))
        options |= QAbstractPrintDialog::PrintSelection;
    if (!(flags & PD_NOPAGENUMS))
        options |= QAbstractPrintDialog::PrintPageRange;
    const int minPage = std::max<int>(1, mPd.nMinPage);
    const int maxPage = std::max<int>(minPage, mPd.nMaxPage);
    dialog.setMinMax(minPage, maxPage);
    dialog.setOptions(options);
    QStringList disabled;
    if (flags & PD_NOPAGENUMS)
        disabled << QStringLiteral("printRange") << QStringLiteral("pagesRadioButton") << QStringLiteral("from")
                 << QStringLiteral("to") << QStringLiteral("pagesLineEdit");
    if (flags & PD_NOSELECTION)
        disabled << QStringLiteral("printSelection");
    new RangeLimits(dialog, disabled);
    const int from = std::clamp<int>(mPd.nFromPage, minPage, maxPage);
    printer.setFromTo(from, std::clamp<int>(mPd.nToPage, from, maxPage));
    printer.setPrintRange((flags & PD_PAGENUMS)        ? QPrinter::PageRange
                              : (flags & PD_SELECTION) ? QPrinter::Selection
                                                       : QPrinter::AllPages);
    if (!(flags & PD_USEDEVMODECOPIES))
        printer.setCopyCount(std::max<int>(1, mPd.nCopies));
    if (!(flags & PD_USEDEVMODECOPIES) || !mPd.hDevMode)
        printer.setCollateCopies(flags & PD_COLLATE);
}

QCheckBox* CommDlgPrintDialog::addPrintToFile(QPrintDialog& dialog) const
{
    auto* box = qobject_cast<QBoxLayout*>(dialog.layout());
    if (!box || (mPd.Flags & PD_HIDEPRINTTOFILE))
        return nullptr;
    auto* toFile = new QCheckBox(QCoreApplication::translate("CommDlgPrintDialog", "Print to fi&le"), &dialog);
    toFile->setObjectName(kPrintToFileName);
    toFile->setChecked(mPd.Flags & PD_PRINTTOFILE);
    toFile->setEnabled(!(mPd.Flags & PD_DISABLEPRINTTOFILE));
    box->insertWidget(box->count() - 1, toFile);
    return toFile;
}

void CommDlgPrintDialog::store(QPrintDialog& dialog, const std::shared_ptr<QPrinter>& printer, bool toFile)
{
    const bool inDevMode = mPd.Flags & PD_USEDEVMODECOPIES;
    const int copies = printer->copyCount();
    const bool collate = printer->collateCopies();
    std::int32_t flags = mPd.Flags & ~(PD_SELECTION | PD_PAGENUMS | PD_PRINTTOFILE | PD_COLLATE);
    switch (dialog.printRange()) {
    case QAbstractPrintDialog::PageRange:
        flags |= PD_PAGENUMS;
        mPd.nFromPage = std::uint16_t(dialog.fromPage());
        mPd.nToPage = std::uint16_t(dialog.toPage());
        break;
    case QAbstractPrintDialog::Selection: flags |= PD_SELECTION; break;
    default: break;
    }
    if (toFile)
        flags |= PD_PRINTTOFILE;
    if (!inDevMode && collate)
        flags |= PD_COLLATE;
    if (mPd.Flags & PD_RETURNDEFAULT)
        flags = mPd.Flags;
    mPd.Flags = flags;
    mPd.nCopies = std::uint16_t(inDevMode ? 1 : copies);
    storeDevBlocks(*printer, std::int16_t(inDevMode ? copies : 1), inDevMode && collate, mPd.hDevMode, mPd.hDevNames);
    if (mPd.Flags & (PD_RETURNDC | PD_RETURNIC))
        mPd.hDC = CreatePrinterDC(printer);
}

} // namespace platform
