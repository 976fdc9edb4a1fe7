#pragma once
#include <QStringView>

namespace app {

// A line ends at a CR, at a LF, or at the pair CR LF, which counts once: the
// files VB writes and their LF-only checkouts then number lines alike.
inline bool IsLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// Line ends that begin in text[from, to); text before from tells whether a
// LF there completes a pair.
inline qsizetype CountLineEnds(QStringView text, qsizetype from, qsizetype to)
{
    qsizetype count = 0;
    for (qsizetype i = from; i < to; ++i) {
        const QChar c = text[i];
        count += c == u'\r' || (c == u'\n' && (i == 0 || text[i - 1] != u'\r'));
    }
    return count;
}

} // namespace app
