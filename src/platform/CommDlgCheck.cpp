#include "platform/CommDlgCheck.h"
#include "platform/CommDlg.h"

namespace platform {

std::uint32_t checkRequest(const RequestShape& shape, std::int32_t structSize, std::int32_t flags,
                           std::int32_t hwndOwner)
{
    if (structSize != shape.size)
        return CDERR_STRUCTSIZE;
    if (flags & shape.hookBits)
        return CDERR_NOHOOK;
    if (flags & shape.templateBits)
        return CDERR_NOTEMPLATE;
    if (hwndOwner != 0 && !windowOf(hwndOwner))
        return CDERR_DIALOGFAILURE;
    return 0;
}

} // namespace platform
