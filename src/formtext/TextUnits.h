#pragma once
#include <QByteArrayView>
#include <QStringView>
#include <bit>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace formtext {

// The form logic runs on a form's decoded text in the window and on its own
// Windows-1252 bytes on the command line: one byte is one character there,
// and every step compares characters for equality only, so both give the
// same result. These views let one template serve both.
inline std::u16string_view unitsOf(QStringView text)
{
    return {reinterpret_cast<const char16_t*>(text.data()), size_t(text.size())};
}
inline std::string_view unitsOf(QByteArrayView bytes)
{
    return {bytes.data(), size_t(bytes.size())};
}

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

// Calls found(pos) at each place of text that holds one of units until it
// returns false, which is then returned. Each unit's places come in text
// order. Meant for a few units: past kFewUnits, bytes are looked at one by
// one.
constexpr qsizetype kFewUnits = 8;

// One vectorised search per unit.
template <class Char, class Found>
bool findEachUnitApart(std::basic_string_view<Char> text, std::basic_string_view<Char> units, Found&& found)
{
    for (const Char unit : units) {
        for (qsizetype pos = findUnit(text, unit, 0); pos >= 0; pos = findUnit(text, unit, pos + 1)) {
            if (!found(pos))
                return false;
        }
    }
    return true;
}

template <class Found>
bool findEachUnit(std::u16string_view text, std::u16string_view units, Found&& found)
{
    return findEachUnitApart(text, units, found);
}

// Bytes: one unit is memchr's; several are looked for together, sixteen
// bytes at a time. On a generated 10 MB form (bench/TextUnitsBench, CPU
// time, medians of nine) memchr took 0.23 ms for one capital against
// 0.47 ms for this pass, and two capitals cost about the same either way;
// four frequent letters took 3.0 ms with a memchr each against 1.1 ms
// here (eight: 11.4 against 1.3), and a look at every byte 3.4 ms.
template <class Found>
bool findEachUnit(std::string_view text, std::string_view units, Found&& found)
{
    if (units.size() <= 1)
        return findEachUnitApart(text, units, found);
    const qsizetype size = qsizetype(text.size());
    qsizetype pos = 0;
#if defined(__SSE2__)
    if (qsizetype(units.size()) <= kFewUnits) {
        __m128i wanted[kFewUnits];
        for (size_t u = 0; u < units.size(); ++u)
            wanted[u] = _mm_set1_epi8(units[u]);
        for (; pos + 16 <= size; pos += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + pos));
            __m128i hits = _mm_setzero_si128();
            for (size_t u = 0; u < units.size(); ++u)
                hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, wanted[u]));
            for (unsigned mask = unsigned(_mm_movemask_epi8(hits)); mask != 0; mask &= mask - 1) {
                if (!found(pos + std::countr_zero(mask)))
                    return false;
            }
        }
    }
#endif
    for (; pos < size; ++pos) {
        if (units.find(text[size_t(pos)]) != std::string_view::npos && !found(pos))
            return false;
    }
    return true;
}

} // namespace formtext
