#pragma once
#include <QByteArrayView>
#include <QStringView>
#include <string_view>

namespace app {

// The form logic runs on a form's decoded text in the window and on its own
// Windows-1252 bytes on the command line: one byte is one character there,
// and every step compares characters for equality only, so both give the
// same result. These views let one template serve both.
inline std::u16string_view unitsOf(QStringView text)
{
    return {reinterpret_cast<const char16_t*>(text.data()), size_t(text.size())};
}
inline std::string_view unitsOf(QByteArrayView bytes) { return {bytes.data(), size_t(bytes.size())}; }

// The first c at or after from, -1 when none; both searches are vectorised.
inline qsizetype findUnit(std::u16string_view text, char16_t c, qsizetype from)
{
    return QStringView(text.data(), qsizetype(text.size())).indexOf(QChar(c), from);
}
inline qsizetype findUnit(std::string_view text, char c, qsizetype from)
{
    const size_t at = text.find(c, size_t(from));
    return at == std::string_view::npos ? -1 : qsizetype(at);
}

} // namespace app
