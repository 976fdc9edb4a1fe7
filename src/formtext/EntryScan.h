#pragma once
#include "formtext/LineEnds.h"
#include "formtext/TextUnits.h"

#include <string_view>

namespace formtext {

// Whether text holds the ASCII word at position at.
template <class Char>
bool SpellsAt(std::basic_string_view<Char> text, qsizetype at, std::string_view word)
{
    if (at + qsizetype(word.size()) > qsizetype(text.size()))
        return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (text[at + i] != Char(word[i]))
            return false;
    }
    return true;
}

// Every "Begin" counts, wherever it stands. The entry runs from the second
// character after it to the next CR or LF, so that a form checked out with
// LF alone lists as its CR LF twin does; the end of the text ends a last line
// that has no line end. A "Begin" directly at a line end has no entry at all,
// while "Begin" and one character before the line end gives an empty one.
// Calls found(from, length) for each entry in text order.
template <class Char, class Found>
void ScanEntries(std::basic_string_view<Char> text, Found&& found)
{
    constexpr qsizetype kBegin = 5;
    const qsizetype size = qsizetype(text.size());
    qsizetype lineEnd = -1; // the end of the line of the last Begin
    // The rare "B" is found with the vectorised search, the rest compared in place.
    for (qsizetype p = findUnit(text, Char('B'), 0); p >= 0 && p + kBegin <= size;
         p = findUnit(text, Char('B'), p + 1)) {
        if (!SpellsAt(text, p + 1, "egin"))
            continue;
        const qsizetype after = p + kBegin;
        // The form and the built-in controls, property groups, and classes
        // named Form... without a qualifier (which also hides projects whose
        // name starts with Form).
        if (SpellsAt(text, after, " VB.") || SpellsAt(text, after, "Property") || SpellsAt(text, after, " Form"))
            continue;
        if (lineEnd < after) {
            lineEnd = after;
            while (lineEnd < size && !IsLineEnd(text[lineEnd]))
                ++lineEnd;
        }
        if (lineEnd > after)
            found(after + 1, lineEnd - after - 1);
    }
}

} // namespace formtext
