#pragma once
#include "host/files/CodePage.h"
#include <QByteArray>
#include <QString>

namespace host {

// Whole-file access for form files and their companions. Every failure comes
// back as the system's own description, ready for a warning box; nothing
// throws. Writes go to a temporary file beside the target that is renamed over
// it only when complete, so a failure never leaves a half-written file and an
// existing target keeps its old content.
class TextFile {
public:
    // No form comes near this; a bigger file is something else picked by
    // mistake and would only make the window crawl.
    static constexpr qint64 MaxBytes = qint64(64) * 1024 * 1024;

    struct Status {
        QString error; // empty on success
        bool ok() const { return error.isEmpty(); }
    };
    struct Read {
        QString text;
        QString error;     // empty on success
        CodePage codePage; // the one the text was decoded from
        // Whether encoding the text gives the file's bytes back: always so
        // for a single-byte code page.
        bool exact = true;
        bool ok() const { return error.isEmpty(); }
    };

    // The whole file decoded from the code page chosen (a number, or
    // CodePage::Auto for the one its fonts name); any byte is accepted.
    static Read read(const QString& path, int codePage = 1252);
    // Encodes text in the code page and replaces path with it. Refuses,
    // writing nothing, when the text holds a character the code page lacks.
    static Status write(const QString& path, const QString& text, const CodePage& page = {});
    // The bytes of text in the code page; the refusal of write when the
    // code page lacks one of its characters.
    static Status encode(const QString& text, QByteArray& bytes, const CodePage& page = {});
    // Replaces to with a byte-for-byte copy of from.
    static Status copy(const QString& from, const QString& to);
    static bool exists(const QString& path);
    // Whether nothing at all stands at path; false for a name the system
    // cannot look up (too long, a folder it may not enter), whose reason
    // checkReadable gives.
    static bool absent(const QString& path);
    // Whether both names lead to one existing file.
    static bool sameFile(const QString& a, const QString& b);
    // Whether path is a regular file that opens for reading.
    static Status checkReadable(const QString& path);
    // Why a file of size bytes is refused under limit.
    static QString tooLarge(qint64 size, qint64 limit);
    // The raw bytes of a regular file of at most `limit` bytes.
    static Status readBytes(const QString& path, qint64 limit, QByteArray& bytes);
};

} // namespace host
