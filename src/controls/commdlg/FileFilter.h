#pragma once
#include <QString>

namespace controls {

// The text work of the file requests, apart from any dialog.

// "description|pattern|..." as the dialog's list: every "|" and every ":"
// becomes a NUL, and two NULs end it. Overflow (6) past 32,767 characters,
// the reach of the 16-bit counter the list was walked with.
QString ConvertFilter(const QString& Filter);

// The text before the first NUL; all of it when it has none.
QString TrimNulls(const QString& text);

// Entry n (from 1) of a converted list: its description, a NUL and its
// pattern. Empty for a number that names no entry (below 1, or past the
// last pair).
QString GetFilterEntry(const QString& list, int n);

// A buffer of the dialog record: `text` padded with NULs to `size`
// characters. Invalid procedure call (5) when the text is longer.
QString PadBuffer(const QString& text, int size);

} // namespace controls
