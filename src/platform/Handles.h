#pragma once
#include <cstdint>

namespace platform {

// The next number for a window, device context or memory block: nonzero,
// never handed out twice, so no two things of any kind share a handle.
std::int32_t newHandle();

} // namespace platform
