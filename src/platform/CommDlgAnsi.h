#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

// The ANSI code page (Windows-1252) in which text crosses the dialog
// records. One character is one byte both ways; a character the code page
// lacks becomes '?', as the system's own conversion does.
QByteArray toAnsi(QStringView text);
QString fromAnsi(QByteArrayView bytes);
bool fitsAnsi(QStringView text);

} // namespace platform
