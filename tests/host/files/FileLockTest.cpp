#include "host/files/FileLock.h"
#include "support/Files.h"

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

using host::FileLock;
using namespace std::chrono_literals;

namespace {

class FileLockTest : public testing::Test {
protected:
    QString path(const QString& name) const { return mDir.filePath(name); }
    QTemporaryDir mDir;
};

// Another holder makes the taker wait and, past the time, give up saying so;
// a file replaced by a rename while it was held is locked anew as named.
TEST_F(FileLockTest, WaitsForTheHolderAndLocksTheFileAsItIsNamedThen)
{
    testfiles::put(path("f.frm"), "old");
    const int held = ::open(QFile::encodeName(path("f.frm")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    const FileLock refused = FileLock::take(path("f.frm"), 1s);
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().contains("being changed by another run; gave up after waiting 1 s"))
        << refused.error().toStdString();

    // What a writer does: the new content replaces the file it had locked.
    testfiles::put(path("new"), "new");
    ASSERT_TRUE(QFile::rename(path("f.frm"), path("stale"))); // keeps the held file alive
    ASSERT_TRUE(QFile::rename(path("new"), path("f.frm")));
    EXPECT_TRUE(FileLock::take(path("f.frm"), 1s).ok());
    ::close(held);

    EXPECT_TRUE(FileLock::take(path("absent.frm"), 1s).ok());
}

} // namespace
