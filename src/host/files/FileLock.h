#pragma once
#include <QString>
#include <chrono>

namespace host {

// An advisory lock (flock) on a file for a read-modify-write: every writer
// of this program takes it before it reads the file and keeps it until the
// new content is in place, so two runs changing one file one after the
// other both keep their change. Writes replace a file by a rename, so the
// lock is taken on the file as its name stands once the lock is held.
class FileLock {
public:
    // How long a run waits for another to finish with a file.
    static constexpr std::chrono::seconds kWait{20};

    // Waits up to `wait` for the lock on path; a file that does not exist
    // yet needs none. error() says why it was not taken.
    static FileLock take(const QString& path, std::chrono::milliseconds wait = kWait);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool ok() const { return mError.isEmpty(); }
    const QString& error() const { return mError; }

private:
    FileLock() = default;
    void release();

    int mFd = -1;
    QString mError;
};

} // namespace host
