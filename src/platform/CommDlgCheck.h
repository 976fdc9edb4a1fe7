#pragma once
#include <cstdint>

namespace platform {

// What every request is checked for before a dialog opens: its size, the
// hook and template bits (this layer runs neither) and an owner that names
// a window. The extended error code, 0 when the request is sound.
struct RequestShape {
    std::int32_t size;
    std::int32_t hookBits;
    std::int32_t templateBits;
};
std::uint32_t checkRequest(const RequestShape& shape, std::int32_t structSize, std::int32_t flags,
                           std::int32_t hwndOwner);

} // namespace platform
