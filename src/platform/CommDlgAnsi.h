#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

// The system's 8-bit code page, in which text crosses the dialog records:
// the locale's encoding (UTF-8 on today's Linux), so that any path the
// system can hold can be picked. Form contents are another matter and stay
// Windows-1252 (host::CodePage).
QByteArray toAnsi(QStringView text);
QString fromAnsi(QByteArrayView bytes);
// False for text the code page cannot carry (which would come back changed).
bool fitsAnsi(QStringView text);

} // namespace platform
