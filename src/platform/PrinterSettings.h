#pragma once
#include "platform/CommDlgRecords.h"
#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace platform {

// The name the PDF writer goes by where a printer name is wanted: it stands
// in for a printer when none is installed, so printing always has a target.
inline const QString kPdfPrinterName = QStringLiteral("Print to PDF");

bool printersInstalled();
// The installed printers' names, the PDF writer last.
QStringList printerChoices();
// A printer set up for `name` (a printer's or kPdfPrinterName); the default
// printer, or the PDF writer when there is none, for an empty name.
std::shared_ptr<QPrinter> printerNamed(const QString& name);
QString printerNameOf(const QPrinter& printer);

// The device mode that describes `printer`, with copies and collation as
// given (the dialogs report them either here or in their own record).
DEVMODE devModeOf(const QPrinter& printer, std::int16_t copies, bool collate);
DEVNAMES devNamesOf(const QPrinter& printer);
// A printer set up from a device-mode block (handle 0: the default one).
std::shared_ptr<QPrinter> printerFromDevMode(std::int32_t hDevMode);
// Replaces the blocks behind the two handles with ones for `printer`.
void storeDevBlocks(const QPrinter& printer, std::int16_t copies, bool collate, std::int32_t& hDevMode,
                    std::int32_t& hDevNames);

// Windows paper codes through Qt's own table; 0 for a size it has no code for.
std::int16_t paperCodeOf(const QPrinter& printer);
bool setPaperCode(QPrinter& printer, std::int16_t code);
// The print quality as a device mode gives it: dots per inch, or the
// negative draft, low, medium and high levels.
bool setPrintQuality(QPrinter& printer, std::int16_t quality);

// The line a dialog shows when it has no printer to offer but the PDF
// writer; it goes above the dialog's buttons.
void addNoPrinterNote(QWidget& dialog);

} // namespace platform
