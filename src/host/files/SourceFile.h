#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <sys/stat.h>

namespace host {

// A file open for reading that is known to be a regular one. A pipe or a
// device would block or never end, so it is refused before a byte is read;
// opening without blocking keeps a pipe from stalling the open itself.
// Failures are the system's own descriptions.
class SourceFile {
public:
    explicit SourceFile(const QString& path);
    ~SourceFile();
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    const QString& error() const { return mError; }
    const struct stat& info() const { return mInfo; }

    // Up to `size` bytes; fewer only at the end of the file. The room starts
    // at the file's own size, so a small file never costs the whole limit.
    QString read(QByteArray& into, qint64 size);
    // Up to `size` bytes from offset, wherever the reading stands; fewer only
    // at the end of the file.
    QString readAt(qint64 offset, qint64 size, QByteArray& into) const;
    // Hands the rest of the file to put a block at a time; stops at the
    // first failure, its own or put's.
    QString readBlocks(const std::function<QString(const char* data, qsizetype size)>& put);

private:
    int mFd = -1;
    struct stat mInfo { };
    QString mError;
};

} // namespace host
