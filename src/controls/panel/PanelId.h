#pragma once
#include <cstdint>

namespace controls {

// A fresh panel identity from 0 to 999 999 999: a single-precision random
// fraction times 10^9. The generator is seeded from the clock once per run,
// so that panels shown in the same instant still draw different numbers.
std::int32_t nextPanelId();

} // namespace controls
