#include "host/TextFile.h"

#include "host/CodePage.h"
#include "host/FileName.h"
#include "host/StagedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

QString systemMessage(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString tooLarge(qint64 size, qint64 limit)
{
    return QStringLiteral("File too large: %1 MB, more than the %2 MB it can plausibly hold")
        .arg(double(size) / (1024 * 1024), 0, 'f', 1)
        .arg(double(limit) / (1024 * 1024), 0, 'f', limit % (1024 * 1024) ? 1 : 0);
}

// An open regular file for reading. A pipe or a device would block or never
// end, so it is refused before a byte is read; opening without blocking
// keeps a pipe from stalling the open itself.
class Source {
public:
    explicit Source(const QString& path)
    {
        mFd = ::open(FileName::encode(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (mFd < 0) {
            mError = systemMessage(errno);
            return;
        }
        if (::fstat(mFd, &mInfo) != 0)
            mError = systemMessage(errno);
        else if (S_ISDIR(mInfo.st_mode))
            mError = systemMessage(EISDIR);
        else if (!S_ISREG(mInfo.st_mode))
            mError = QStringLiteral("Not a regular file");
    }
    ~Source()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    const QString& error() const { return mError; }
    const struct stat& info() const { return mInfo; }

    // Up to `size` bytes; fewer only at the end of the file. The room starts
    // at the file's own size, so a small file never costs the whole limit.
    QString read(QByteArray& into, qint64 size)
    {
        into.resize(std::min<qint64>(size, std::max<qint64>(mInfo.st_size + 1, 4096)));
        qint64 got = 0;
        while (got < size) {
            if (got == into.size())
                into.resize(std::min<qint64>(size, into.size() * 2));
            const ssize_t n = ::read(mFd, into.data() + got, size_t(into.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return systemMessage(errno);
            if (n == 0)
                break;
            got += n;
        }
        into.resize(got);
        return {};
    }

private:
    int mFd = -1;
    struct stat mInfo {};
    QString mError;
};

bool sameInode(const struct stat& a, const QString& path)
{
    struct stat b {};
    return ::stat(FileName::encode(path).constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

TextFile::Status TextFile::readBytes(const QString& path, qint64 limit, QByteArray& bytes)
{
    Source source(path);
    if (!source.error().isEmpty())
        return {source.error()};
    if (source.info().st_size > limit)
        return {tooLarge(source.info().st_size, limit)};
    // A file that grows while it is read is caught by reading one byte more.
    if (QString error = source.read(bytes, limit + 1); !error.isEmpty())
        return {error};
    if (bytes.size() > limit)
        return {tooLarge(bytes.size(), limit)};
    return {};
}

TextFile::Read TextFile::read(const QString& path)
{
    QByteArray bytes;
    if (Status status = readBytes(path, MaxBytes, bytes); !status.ok())
        return {{}, status.error};
    return {CodePage::decode(bytes), {}};
}

TextFile::Status TextFile::checkReadable(const QString& path)
{
    return {Source(path).error()};
}

TextFile::Status TextFile::encode(const QString& text, QByteArray& bytes)
{
    CodePage::Encoded encoded = CodePage::encode(text);
    if (!encoded.ok())
        return {QStringLiteral("The text holds %1, which the Windows-1252 code page cannot store")
                    .arg(CodePage::describe(text, encoded.firstBad))};
    bytes = std::move(encoded.bytes);
    return {};
}

TextFile::Status TextFile::write(const QString& path, const QString& text)
{
    QByteArray bytes;
    if (Status encoded = encode(text, bytes); !encoded.ok())
        return encoded;
    return {StagedFile::write(path, bytes).commit()};
}

TextFile::Status TextFile::copy(const QString& from, const QString& to)
{
    return {StagedFile::copy(from, to).commit()};
}

bool TextFile::exists(const QString& path)
{
    struct stat info {};
    return ::stat(FileName::encode(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool TextFile::sameFile(const QString& a, const QString& b)
{
    struct stat info {};
    return ::stat(FileName::encode(a).constData(), &info) == 0 && sameInode(info, b);
}

} // namespace host
