#include "platform/DeviceContext.h"
#include "platform/Handles.h"
#include <QPrinter>
#include <map>

namespace platform {

namespace {
std::map<std::int32_t, std::shared_ptr<QPrinter>>& contexts()
{
    // Never destroyed: printers outlive the application object otherwise.
    static auto* table = new std::map<std::int32_t, std::shared_ptr<QPrinter>>;
    return *table;
}
} // namespace

std::int32_t CreatePrinterDC(std::shared_ptr<QPrinter> printer)
{
    if (!printer)
        return 0;
    const std::int32_t handle = newHandle();
    contexts()[handle] = std::move(printer);
    return handle;
}

QPrinter* printerOfDC(std::int32_t hdc)
{
    const auto it = contexts().find(hdc);
    return it == contexts().end() ? nullptr : it->second.get();
}

bool DeleteDC(std::int32_t hdc)
{
    return contexts().erase(hdc) > 0;
}

} // namespace platform
