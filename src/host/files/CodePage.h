#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <span>

namespace host {

// The ANSI code page a form file is written in: its author's, one per file.
// A default-made one is Windows-1252.
//
// The single-byte code pages come from tables of our own
// (CodePageTables.cpp): decoding never fails and encoding the result gives
// the same bytes back, a byte the code page leaves undefined standing for the
// character of the same value (U+0081 ...). The double-byte ones (932, 936,
// 949, 950) go through Qt's converters, which this build of Qt takes from
// ICU; their bytes need not survive a read and a write, which roundTrips()
// tells.
class CodePage {
public:
    // What a person asks for: a code page number, or Auto to take the one
    // the form's fonts name.
    static constexpr int Auto = 0;

    struct Encoded {
        QByteArray bytes;        // '?' in place of each character that has no byte
        qsizetype firstBad = -1; // index of the first such character, -1 when none
        bool ok() const { return firstBad < 0; }
    };

    CodePage() = default;
    // The numbers this program reads and writes, ascending.
    static QList<int> numbers();
    // The code page of that number; none for one it does not know.
    static std::optional<CodePage> fromNumber(int number);
    // "auto" gives Auto, "1253" 1253; none for anything else.
    static std::optional<int> parseChoice(QStringView text);
    // What a command line says of a choice parseChoice refuses.
    static QString refusedChoice(QStringView text);
    // The code page of a font's Charset; none for a Charset that names no
    // ANSI code page (symbol, OEM, default).
    static std::optional<CodePage> forCharset(int charset);
    // The code page of the Charset used most (the first such on a tie);
    // Windows-1252 when no Charset names one.
    static CodePage forCharsets(std::span<const int> charsets);
    // The code page the Charset lines of a form's fonts ask for.
    static CodePage ofForm(QByteArrayView form);
    static CodePage ofForm(QStringView form);
    // The code page of a choice, Auto resolved on the form's bytes.
    static CodePage chosen(int choice, QByteArrayView form);

    int number() const { return mNumber; }
    // "Windows-1253"
    QString name() const;
    // "Windows-1253 (Greek)": how a menu offers it.
    QString title() const;
    bool isDoubleByte() const { return mTable == nullptr; }
    bool operator==(const CodePage& other) const { return mNumber == other.mNumber; }

    QString decode(QByteArrayView bytes) const;
    // Decodes into out, which has room for bytes.size() characters; single-byte
    // code pages only.
    void decodeInto(QByteArrayView bytes, char16_t* out) const;
    Encoded encode(QStringView text) const;
    // Whether decoding the bytes and encoding the text gives them back.
    bool roundTrips(QByteArrayView bytes) const;

    // Index of the first character the code page cannot hold, -1 when none.
    qsizetype firstUnencodable(QStringView text) const;
    // "'Ж' (U+0416)": how a message names a character the code page lacks.
    static QString describe(QStringView text, qsizetype index);

private:
    CodePage(int number, const std::array<char16_t, 256>* table) : mNumber(number), mTable(table) { }

    int mNumber = 1252;
    const std::array<char16_t, 256>* mTable = &defaultTable();
    static const std::array<char16_t, 256>& defaultTable();
};

} // namespace host
