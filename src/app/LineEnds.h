#pragma once
#include <QStringView>
#include <string_view>

namespace app {

// A line ends at a CR, at a LF, or at the pair CR LF, which counts once: the
// files VB writes and their LF-only checkouts then number lines alike.
template <class Char>
constexpr bool IsLineEnd(Char c)
{
    return c == Char('\r') || c == Char('\n');
}
inline bool IsLineEnd(QChar c) { return IsLineEnd(c.unicode()); }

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

} // namespace app
