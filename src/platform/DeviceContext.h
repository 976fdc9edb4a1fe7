#pragma once
#include <cstdint>
#include <memory>

class QPrinter;

namespace platform {

// Printer device contexts by handle. The print dialog makes one for the
// printer the user chose; the host's printer object keeps one for its own.
std::int32_t CreatePrinterDC(std::shared_ptr<QPrinter> printer);
// The printer a handle names; null for 0 and for a handle that names none.
QPrinter* printerOfDC(std::int32_t hdc);
bool DeleteDC(std::int32_t hdc);

} // namespace platform
