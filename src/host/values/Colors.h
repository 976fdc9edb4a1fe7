#pragma once
#include <QColor>
#include <cstdint>

namespace host {

// Colour values as the definitions hold them: 0x00BBGGRR, or a system colour
// when the top bit is set (its index in the low byte).
namespace colors {
inline constexpr std::int32_t ButtonFace = std::int32_t(0x8000000F);
inline constexpr std::int32_t ButtonShadow = std::int32_t(0x80000010);
inline constexpr std::int32_t ButtonText = std::int32_t(0x80000012);
inline constexpr std::int32_t Highlight3D = std::int32_t(0x80000014);
inline constexpr std::int32_t WindowText = std::int32_t(0x80000008);
inline constexpr std::int32_t Window = std::int32_t(0x80000005);
inline constexpr std::int32_t ActiveCaption = std::int32_t(0x80000002);
} // namespace colors

QColor toQColor(std::int32_t oleColor);
std::int32_t fromQColor(const QColor& color);

} // namespace host
