#pragma once
#include "host/files/FileCalls.h"
#include "platform/Seam.h"

#include <QStringList>
#include <atomic>
#include <cerrno>
#include <cstring>

// Makes one call of the file seam fail with a chosen errno while installed,
// as a full disk, a failing drive or a read-only folder would; every other
// call reaches the system. Workers may write at once, so counting is atomic.
namespace testfiles {

class FailingFileCalls : public host::FileCalls {
public:
    enum class Step { Create, Write, SetMode, Sync, Close, Rename, Link, Remove };

    // The `nth` call of `step` (counted from 1) fails; 0 makes every one fail.
    FailingFileCalls(Step step, int error, int nth = 0) : mStep(step), mError(error), mNth(nth) { }

    int create(const QByteArray& path, int& fd) override
    {
        return fails(Step::Create) ? mError : FileCalls::create(path, fd);
    }
    // Making a file, named or not, is one step: a read-only folder refuses both.
    int createUnnamed(const QByteArray& folder, int& fd) override
    {
        return fails(Step::Create) ? mError : FileCalls::createUnnamed(folder, fd);
    }
    int write(int fd, const char* data, std::size_t size) override
    {
        return fails(Step::Write) ? mError : FileCalls::write(fd, data, size);
    }
    int setMode(int fd, mode_t mode) override { return fails(Step::SetMode) ? mError : FileCalls::setMode(fd, mode); }
    int sync(int fd) override { return fails(Step::Sync) ? mError : FileCalls::sync(fd); }
    int close(int fd) override
    {
        // A failed close still releases the descriptor.
        const int closed = FileCalls::close(fd);
        return fails(Step::Close) ? mError : closed;
    }
    int rename(const QByteArray& from, const QByteArray& to) override
    {
        return fails(Step::Rename) ? mError : FileCalls::rename(from, to);
    }
    int link(const QByteArray& existing, const QByteArray& name) override
    {
        return fails(Step::Link) ? mError : FileCalls::link(existing, name);
    }
    int remove(const QByteArray& path) override { return fails(Step::Remove) ? mError : FileCalls::remove(path); }

    int failures() const { return mFailures; }
    QString message() const { return QString::fromLocal8Bit(std::strerror(mError)); }

private:
    bool fails(Step step)
    {
        if (step != mStep)
            return false;
        const int call = ++mCalls;
        const bool failing = mNth == 0 || call == mNth;
        mFailures += failing;
        return failing;
    }

    Step mStep;
    int mError;
    int mNth;
    std::atomic<int> mCalls = 0;
    std::atomic<int> mFailures = 0;
};

// One fault of the table the write paths are tried against.
struct Fault {
    const char* what;
    FailingFileCalls::Step step;
    int error;
    int nth = 0;
};

// Every way a write can fail half-way, each as the system reports it. The
// second move of a run that writes two files must also put the first back.
inline const Fault kWriteFaults[] = {
    {"full disk", FailingFileCalls::Step::Write, ENOSPC},
    {"failed flush", FailingFileCalls::Step::Sync, EIO},
    {"failed close", FailingFileCalls::Step::Close, EIO},
    {"permission bits refused", FailingFileCalls::Step::SetMode, EPERM},
    {"read-only folder", FailingFileCalls::Step::Create, EACCES},
    {"move across devices", FailingFileCalls::Step::Rename, EXDEV},
    {"move refused", FailingFileCalls::Step::Rename, EACCES},
    {"second move refused", FailingFileCalls::Step::Rename, EACCES, 2},
};

} // namespace testfiles
