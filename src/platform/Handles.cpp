#include "platform/Handles.h"

namespace platform {

std::int32_t newHandle()
{
    static std::int32_t last = 0x10000;
    return last += 4;
}

} // namespace platform
