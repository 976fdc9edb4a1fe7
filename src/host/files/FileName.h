#pragma once
#include <QByteArray>
#include <QString>

namespace host {

// File names on this system are bytes; the program holds them as text. A
// name that is not valid UTF-8 keeps each stray byte as one code point
// U+DC80..U+DCFF (which valid UTF-8 never yields), so that such a name still
// opens: decode and encode give back the very bytes.
class FileName {
public:
    static QString decode(const QByteArray& bytes);
    static QByteArray encode(const QString& name);
    // The code point that stands for a stray byte, or -1.
    static int strayByte(QChar c);
};

} // namespace host
