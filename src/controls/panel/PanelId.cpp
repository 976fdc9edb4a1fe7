#include "controls/panel/PanelId.h"
#include "host/values/Variant.h"
#include <chrono>
#include <random>

namespace controls {

std::int32_t nextPanelId()
{
    static std::mt19937 generator(std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
    // 24 random bits make every fraction a single can hold in [0, 1).
    const float fraction = float(generator() >> 8) / float(1 << 24);
    return std::int32_t(host::roundHalfEven(double(fraction) * 1e9));
}

} // namespace controls
