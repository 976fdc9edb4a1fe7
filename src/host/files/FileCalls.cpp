#include "host/files/FileCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

int result(int returned)
{
    return returned == 0 ? 0 : errno;
}

} // namespace

FileCalls& FileCalls::standard()
{
    static FileCalls calls;
    return calls;
}

int FileCalls::create(const QByteArray& path, int& fd)
{
    fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    return fd < 0 ? errno : 0;
}

int FileCalls::createUnnamed(const QByteArray& folder, int& fd)
{
    // An unnamed file is named through its entry under /proc.
    if (::access("/proc/self/fd", X_OK) != 0)
        return EOPNOTSUPP;
    fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC | O_NOCTTY, 0666);
    return fd < 0 ? errno : 0;
}

int FileCalls::name(int fd, const QByteArray& path)
{
    const QByteArray entry = "/proc/self/fd/" + QByteArray::number(fd);
    return result(::linkat(AT_FDCWD, entry.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW));
}

int FileCalls::write(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        data += written;
        size -= std::size_t(written);
    }
    return 0;
}

int FileCalls::setMode(int fd, mode_t mode)
{
    return result(::fchmod(fd, mode));
}

int FileCalls::sync(int fd)
{
    return result(::fdatasync(fd));
}

// Linux releases the descriptor even when close reports an error, so it is
// never retried.
int FileCalls::close(int fd)
{
    return result(::close(fd));
}

int FileCalls::rename(const QByteArray& from, const QByteArray& to)
{
    return result(::rename(from.constData(), to.constData()));
}

int FileCalls::link(const QByteArray& existing, const QByteArray& name)
{
    return result(::link(existing.constData(), name.constData()));
}

int FileCalls::remove(const QByteArray& path)
{
    return result(::unlink(path.constData()));
}

} // namespace host
