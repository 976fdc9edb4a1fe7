#include "platform/PrinterSettings.h"
#include "platform/CommDlgAnsi.h"
#include "platform/GlobalMemory.h"
#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

bool printersInstalled()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QStringList printerChoices()
{
    return QPrinterInfo::availablePrinterNames() << kPdfPrinterName;
}

std::shared_ptr<QPrinter> printerNamed(const QString& name)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    const QString wanted = name.isEmpty() ? QPrinterInfo::defaultPrinterName() : name;
    if (!wanted.isEmpty() && wanted != kPdfPrinterName && QPrinterInfo::availablePrinterNames().contains(wanted)) {
        printer->setPrinterName(wanted);
    } else {
        printer->setOutputFormat(QPrinter::PdfFormat);
    }
    return printer;
}

QString printerNameOf(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat ? kPdfPrinterName : printer.printerName();
}

std::int16_t paperCodeOf(const QPrinter& printer)
{
    return std::int16_t(printer.pageLayout().pageSize().windowsId());
}

bool setPaperCode(QPrinter& printer, std::int16_t code)
{
    const QPageSize size(QPageSize::id(code));
    if (code <= 0 || !size.isValid() || size.windowsId() != code)
        return false;
    return printer.setPageSize(size);
}

bool setPrintQuality(QPrinter& printer, std::int16_t quality)
{
    static constexpr int kLevels[] = {150, 300, 600, 1200}; // draft, low, medium, high
    if (quality >= DMRES_HIGH && quality <= DMRES_DRAFT) {
        printer.setResolution(kLevels[-quality - 1]);
        return true;
    }
    if (quality <= 0)
        return false;
    printer.setResolution(quality);
    return true;
}

DEVMODE devModeOf(const QPrinter& printer, std::int16_t copies, bool collate)
{
    DEVMODE d;
    setFixedText(d.dmDeviceName.data(), CCHDEVICENAME, toAnsi(printerNameOf(printer)));
    d.dmSpecVersion = 0x401;
    d.dmSize = kDevModeSize;
    d.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES | DM_PRINTQUALITY | DM_COLOR
        | DM_DUPLEX | DM_YRESOLUTION | DM_COLLATE | DM_FORMNAME;
    const QPageLayout layout = printer.pageLayout();
    d.dmOrientation = layout.orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    d.dmPaperSize = paperCodeOf(printer);
    const QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
    d.dmPaperWidth = std::int16_t(qRound(mm.width() * 10));
    d.dmPaperLength = std::int16_t(qRound(mm.height() * 10));
    d.dmScale = 100;
    d.dmCopies = copies;
    d.dmPrintQuality = std::int16_t(printer.resolution());
    d.dmYResolution = d.dmPrintQuality;
    d.dmColor = printer.colorMode() == QPrinter::Color ? 2 : 1;
    d.dmDuplex = printer.duplex() == QPrinter::DuplexLongSide ? 2
        : printer.duplex() == QPrinter::DuplexShortSide       ? 3
                                                              : 1;
    d.dmCollate = collate ? 1 : 0;
    setFixedText(d.dmFormName.data(), CCHFORMNAME, toAnsi(layout.pageSize().name()));
    return d;
}

DEVNAMES devNamesOf(const QPrinter& printer)
{
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    const QString name = printerNameOf(printer);
    return {pdf ? "pdf" : "cups", toAnsi(name), pdf ? "FILE:" : toAnsi(name),
            pdf ? !printersInstalled() : name == QPrinterInfo::defaultPrinterName()};
}

std::shared_ptr<QPrinter> printerFromDevMode(std::int32_t hDevMode)
{
    if (hDevMode == 0)
        return printerNamed({});
    const DEVMODE d = DEVMODE::fromBytes(globalBytes(hDevMode));
    auto printer = printerNamed(fromAnsi(fixedText(d.dmDeviceName.data(), CCHDEVICENAME)));
    if (d.dmFields & DM_PAPERSIZE)
        setPaperCode(*printer, d.dmPaperSize);
    if (d.dmFields & DM_ORIENTATION)
        printer->setPageOrientation(d.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    if (d.dmFields & DM_PRINTQUALITY)
        setPrintQuality(*printer, d.dmPrintQuality);
    if ((d.dmFields & DM_COPIES) && d.dmCopies > 0)
        printer->setCopyCount(d.dmCopies);
    if (d.dmFields & DM_COLLATE)
        printer->setCollateCopies(d.dmCollate == 1);
    return printer;
}

void storeDevBlocks(const QPrinter& printer, std::int16_t copies, bool collate, std::int32_t& hDevMode,
                    std::int32_t& hDevNames)
{
    GlobalFree(hDevMode);
    GlobalFree(hDevNames);
    hDevMode = globalBlockOf(devModeOf(printer, copies, collate).toBytes());
    hDevNames = globalBlockOf(devNamesOf(printer).toBytes());
}

void addNoPrinterNote(QWidget& dialog)
{
    auto* box = qobject_cast<QBoxLayout*>(dialog.layout());
    if (!box || printersInstalled())
        return;
    auto* note
        = new QLabel(QCoreApplication::translate("PrinterSettings",
                                                 "No printer is installed: the document can be printed to a PDF file."),
                     &dialog);
    note->setObjectName(QStringLiteral("lblNoPrinter"));
    note->setWordWrap(true);
    box->insertWidget(box->count() - 1, note);
}

} // namespace platform
