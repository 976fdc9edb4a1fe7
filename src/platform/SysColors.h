#pragma once
#include <cstdint>

namespace platform {

// The system colour table (index as the colour value's low byte names it):
// from the desktop's palette where it sets one and has a role for the
// index, else as the classic 3-D desktop scheme paints it. Returns
// 0x00BBGGRR.
std::uint32_t GetSysColor(int index);

} // namespace platform
