#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace host {

// Windows-1252, the 8-bit code page of the form files. Decoding never fails
// and encoding the result gives the same bytes back: the five bytes the code
// page leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) stand for the control
// characters U+0081 ... of the same value, so no byte of a form is lost.
class CodePage {
public:
    struct Encoded {
        QByteArray bytes;        // '?' in place of each character that has no byte
        qsizetype firstBad = -1; // index of the first such character, -1 when none
        bool ok() const { return firstBad < 0; }
    };

    static QString decode(QByteArrayView bytes);
    // Decodes into out, which has room for bytes.size() characters.
    static void decodeInto(QByteArrayView bytes, char16_t* out);
    static Encoded encode(QStringView text);

    // Index of the first character the code page cannot hold, -1 when none.
    static qsizetype firstUnencodable(QStringView text);
    // "'Ж' (U+0416)": how a message names a character the code page lacks.
    static QString describe(QStringView text, qsizetype index);
};

} // namespace host
