#pragma once
#include <QStringView>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace formtext {

// A line ends at a CR, at a LF, or at the pair CR LF, which counts once: the
// files VB writes and their LF-only checkouts then number lines alike.
template <class Char>
constexpr bool IsLineEnd(Char c)
{
    return c == Char('\r') || c == Char('\n');
}
inline bool IsLineEnd(QChar c)
{
    return IsLineEnd(c.unicode());
}

// Line ends that begin in text[from, to); text before from tells whether a
// LF there completes a pair.
template <class Char>
qsizetype CountLineEnds(std::basic_string_view<Char> text, qsizetype from, qsizetype to)
{
    qsizetype count = 0;
    for (qsizetype i = from; i < to; ++i) {
        const Char c = text[i];
        count += c == Char('\r') || (c == Char('\n') && (i == 0 || text[i - 1] != Char('\r')));
    }
    return count;
}

// The same on bytes, sixteen at a time where the processor can: the
// rewrites of a large form count their way through all of it.
inline qsizetype CountLineEnds(std::string_view text, qsizetype from, qsizetype to)
{
    qsizetype count = 0;
    qsizetype i = from;
#if defined(__SSE2__)
    if (i == 0 && i < to)
        count += IsLineEnd(text[i++]);
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    const auto load = [&](qsizetype at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at)); };
    while (i + 16 <= to) {
        __m128i lanes = zero; // line ends per byte lane: at most one a block
        for (int block = 0; block < 255 && i + 16 <= to; ++block, i += 16) {
            const __m128i here = load(i);
            const __m128i pairs = _mm_cmpeq_epi8(load(i - 1), cr);
            const __m128i ends
                = _mm_or_si128(_mm_cmpeq_epi8(here, cr), _mm_andnot_si128(pairs, _mm_cmpeq_epi8(here, lf)));
            lanes = _mm_sub_epi8(lanes, ends);
        }
        const __m128i sums = _mm_sad_epu8(lanes, zero);
        count += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
    }
#endif
    return count + CountLineEnds<char>(text, i, to);
}

} // namespace formtext
