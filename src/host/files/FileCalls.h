#pragma once
#include <QByteArray>
#include <cstddef>
#include <sys/types.h>

namespace host {

// The system calls that put a file in place, one interface so that every
// step of a write can be made to fail (ScopedSeam<FileCalls>). Each returns
// 0 or the errno of the failure, so that the caller reports the system's own
// words. Paths are the file system's bytes.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    static FileCalls& standard();

    // A new file open for writing; EEXIST when the name is taken.
    virtual int create(const QByteArray& path, int& fd);
    // A new file in folder that has no name yet (O_TMPFILE), so that a
    // process killed while writing it leaves nothing behind; EOPNOTSUPP
    // where the file system cannot make one.
    virtual int createUnnamed(const QByteArray& folder, int& fd);
    // Gives the unnamed file open as fd the name path; EEXIST when taken.
    virtual int name(int fd, const QByteArray& path);
    // All of data, however many writes the system needs for it.
    virtual int write(int fd, const char* data, std::size_t size);
    virtual int setMode(int fd, mode_t mode);
    // Waits until the content is on the disk, so that a crash after the
    // rename cannot leave the target empty.
    virtual int sync(int fd);
    // The descriptor is gone afterwards, failure or not.
    virtual int close(int fd);
    virtual int rename(const QByteArray& from, const QByteArray& to);
    virtual int link(const QByteArray& existing, const QByteArray& name);
    virtual int remove(const QByteArray& path);
};

} // namespace host
