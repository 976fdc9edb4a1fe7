#include "host/values/Colors.h"
#include "platform/SysColors.h"

namespace host {

QColor toQColor(std::int32_t ole)
{
    std::uint32_t v = std::uint32_t(ole);
    if (v & 0x80000000u)
        v = platform::GetSysColor(int(v & 0xFF));
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

std::int32_t fromQColor(const QColor& c)
{
    return std::int32_t(std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16));
}

} // namespace host
