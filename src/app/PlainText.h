#pragma once
#include <QString>

namespace app {

// Text from a form or a file name, made safe for a terminal: every control
// character (C0, DEL, C1) becomes \xNN, as does a byte of a file name that
// is not valid UTF-8, so that no escape sequence in a form can reach the
// user's terminal. Everything else is shown as it is.
QString PlainText(const QString& text);

} // namespace app
