#include "host/files/SourceFile.h"
#include "host/files/LargePages.h"

#include "host/files/FileName.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace host {
namespace {

QString systemMessage(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// One read at offset (from the file's position when negative), again when a
// signal cut it short: the bytes read, 0 at the end, -1 with errno set.
ssize_t readOnce(int fd, char* data, qint64 size, qint64 offset)
{
    for (;;) {
        const ssize_t n = offset < 0 ? ::read(fd, data, size_t(size)) : ::pread(fd, data, size_t(size), off_t(offset));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

} // namespace

SourceFile::SourceFile(const QString& path)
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
        mError = QCoreApplication::translate("SourceFile", "Not a regular file");
}

SourceFile::~SourceFile()
{
    if (mFd >= 0)
        ::close(mFd);
}

QString SourceFile::read(QByteArray& into, qint64 size)
{
    into.resize(std::min<qint64>(size, std::max<qint64>(mInfo.st_size + 1, 4096)));
    PreferLargePages(into.data(), into.size());
    qint64 got = 0;
    while (got < size) {
        if (got == into.size())
            into.resize(std::min<qint64>(size, into.size() * 2));
        const ssize_t n = readOnce(mFd, into.data() + got, into.size() - got, -1);
        if (n < 0)
            return systemMessage(errno);
        if (n == 0)
            break;
        got += n;
    }
    into.resize(got);
    return {};
}

QString SourceFile::readAt(qint64 offset, qint64 size, QByteArray& into) const
{
    into.resize(std::min<qint64>(size, std::max<qint64>(mInfo.st_size - offset, 0)));
    qint64 got = 0;
    while (got < into.size()) {
        const ssize_t n = readOnce(mFd, into.data() + got, into.size() - got, offset + got);
        if (n < 0)
            return systemMessage(errno);
        if (n == 0)
            break;
        got += n;
    }
    into.resize(got);
    return {};
}

QString SourceFile::readBlocks(const std::function<QString(const char* data, qsizetype size)>& put)
{
    QByteArray block;
    for (;;) {
        if (QString failure = read(block, 1 << 20); !failure.isEmpty() || block.isEmpty())
            return failure;
        if (QString failure = put(block.constData(), block.size()); !failure.isEmpty())
            return failure;
    }
}

} // namespace host
