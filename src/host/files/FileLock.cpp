#include "host/files/FileLock.h"

#include "host/files/FileName.h"
#include "host/files/Interruption.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace host {
namespace {

bool sameFile(int fd, const QByteArray& path)
{
    struct stat held { };
    struct stat named { };
    return ::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

} // namespace

FileLock FileLock::take(const QString& path, std::chrono::milliseconds wait)
{
    FileLock lock;
    const QByteArray bytes = FileName::encode(path);
    const QDeadlineTimer deadline(wait);
    for (;;) {
        // Not blocking: a pipe in the file's place must not hang the run.
        lock.mFd = ::open(bytes.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (lock.mFd < 0 && errno != ENOENT && errno != EACCES && errno != ENOTDIR) {
            lock.mError = QCoreApplication::translate("FileLock", "cannot lock %1: %2")
                              .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return lock;
        }
        if (lock.mFd < 0)
            return lock; // a new file, or one the read reports on
        if (::flock(lock.mFd, LOCK_EX | LOCK_NB) == 0) {
            // Replaced by the run that held it: the lock is on the old file.
            if (sameFile(lock.mFd, bytes))
                return lock;
            lock.release();
            continue;
        }
        const int failed = errno;
        lock.release();
        if (failed != EWOULDBLOCK && failed != EINTR)
            return lock; // a file system without locks: as before
        if (Interruption::pending()) {
            lock.mError
                = QCoreApplication::translate("FileLock", "interrupted while waiting for another run to finish with %1")
                      .arg(path);
            return lock;
        }
        if (deadline.hasExpired()) {
            lock.mError = QCoreApplication::translate("FileLock",
                                                      "%1 is being changed by another run; gave up after waiting %2 s")
                              .arg(path)
                              .arg(std::chrono::duration_cast<std::chrono::seconds>(wait).count());
            return lock;
        }
        QThread::msleep(10);
    }
}

FileLock::FileLock(FileLock&& other) noexcept : mFd(std::exchange(other.mFd, -1)), mError(std::move(other.mError)) { }

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        release();
        mFd = std::exchange(other.mFd, -1);
        mError = std::move(other.mError);
    }
    return *this;
}

FileLock::~FileLock()
{
    release();
}

void FileLock::release()
{
    if (mFd >= 0)
        ::close(std::exchange(mFd, -1));
}

} // namespace host
