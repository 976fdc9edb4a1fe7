/*
 * Checks StagedFile, which prepares a write or copy beside its target and changes nothing until
 * commit() or commitAll() moves the prepared files into place. A refused target shows at staging
 * through ok() and error(), and commit() returns that same text. commitAll() returns an empty
 * string on success, or the failing target's path and reason after putting back what earlier moves
 * replaced. FailingFileCalls, installed through ScopedSeam, makes one file call fail so that each
 * step's failure path runs.
 */
#include "host/files/StagedFile.h"
#include "support/FailingFileCalls.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using host::StagedFile;
using namespace testfiles;

namespace {

class StagedFileTest : public testing::Test {
protected:
    QString path(const QString& name) const { return mDir.filePath(name); }
    QStringList entries(const QString& folder = {}) const
    {
        // Hidden and system entries are listed too, so any staging file left behind makes the
        // comparison fail.
        return QDir(path(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

    QTemporaryDir mDir;
};

} // namespace

TEST_F(StagedFileTest, NothingChangesBeforeTheCommitAndEverythingAfter)
{
    put(path("old.frm"), "old");
    // The target's mode bits must carry over to the file that replaces it.
    QFile::setPermissions(path("old.frm"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    put(path("real.frm"), "linked");
    ASSERT_TRUE(QFile::link(path("real.frm"), path("link.frm")));

    std::vector<StagedFile> files;
    files.push_back(StagedFile::write(path("old.frm"), "new"));
    files.push_back(StagedFile::write(path("fresh.frm"), "fresh"));
    files.push_back(StagedFile::write(path("link.frm"), "through"));
    for (const StagedFile& f : files)
        ASSERT_TRUE(f.ok()) << f.error().toStdString();
    EXPECT_EQ(contentOf(path("old.frm")), "old");
    EXPECT_FALSE(QFile::exists(path("fresh.frm")));

    EXPECT_EQ(StagedFile::commitAll(files), "");
    EXPECT_EQ(contentOf(path("old.frm")), "new");
    // QFile reports the User bits for the current user, who owns the file here, so they repeat the
    // Owner bits.
    EXPECT_EQ(QFile::permissions(path("old.frm")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(contentOf(path("fresh.frm")), "fresh");
    EXPECT_EQ(contentOf(path("real.frm")), "through");
    // Writing through the link replaces the file it points to and keeps the link itself.
    EXPECT_EQ(QFile::symLinkTarget(path("link.frm")), path("real.frm"));
    EXPECT_EQ(entries(), QStringList({"fresh.frm", "link.frm", "old.frm", "real.frm"}));
}

// The tests run as the superuser, whom no permission stops: a read-only
// target is refused by its mode bits alone.
TEST_F(StagedFileTest, RefusedTargetsLeaveNoTrace)
{
    put(path("ro.frm"), "kept");
    QFile::setPermissions(path("ro.frm"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QDir(mDir.path()).mkdir("folder.frm");
    const std::pair<QString, QString> cases[] = {
        {path("ro.frm"), "The file is read-only"},
        {path("folder.frm"), "Is a directory"},
        {"/dev/null", "Not a regular file"},
        {path("missing/out.frm"), "No such file or directory"},
    };
    for (const auto& [target, error] : cases) {
        StagedFile staged = StagedFile::write(target, "x");
        EXPECT_FALSE(staged.ok()) << target.toStdString();
        EXPECT_EQ(staged.error(), error);
        // Committing a refused file does nothing and returns the staging error again.
        EXPECT_EQ(staged.commit(), error);
    }
    EXPECT_EQ(StagedFile::copy(path("none.frx"), path("c.frx")).error(), "No such file or directory");
    EXPECT_EQ(contentOf(path("ro.frm")), "kept");
    EXPECT_EQ(entries(), QStringList({"folder.frm", "ro.frm"}));
}

// A move that fails half-way puts back what the earlier ones replaced.
TEST_F(StagedFileTest, AFailedMoveUndoesTheMovesBeforeIt)
{
    put(path("a.frm"), "a old");
    put(path("b.frx"), allBytes());
    std::vector<StagedFile> files;
    files.push_back(StagedFile::write(path("a.frm"), "a new"));
    files.push_back(StagedFile::write(path("created.frm"), "created"));
    files.push_back(StagedFile::copy(path("b.frx"), path("copy.frx")));
    files.push_back(StagedFile::write(path("blocked.frm"), "blocked"));
    for (const StagedFile& f : files)
        ASSERT_TRUE(f.ok()) << f.error().toStdString();
    // Made after staging, a non-empty folder now stands where the last file must go, so its move
    // fails after the earlier ones.
    QDir(mDir.path()).mkpath("blocked.frm/inside");

    const QString failure = StagedFile::commitAll(files);
    EXPECT_TRUE(failure.startsWith(path("blocked.frm") + ": ")) << failure.toStdString();
    EXPECT_EQ(contentOf(path("a.frm")), "a old");
    // created.frm and copy.frx, which had no earlier file, are removed again.
    EXPECT_EQ(entries(), QStringList({"a.frm", "b.frx", "blocked.frm"}));

    files.clear();
    // Destroying the staged files changes nothing more in the folder.
    EXPECT_EQ(entries(), QStringList({"a.frm", "b.frx", "blocked.frm"}));
    ASSERT_EQ(StagedFile::copy(path("b.frx"), path("copy.frx")).commit(), "");
    EXPECT_EQ(contentOf(path("copy.frx")), allBytes());
}

// Each step of a write failing as the system would: the failure carries the
// system's words, and the folder is as it was, whether one file or two were
// on their way.
TEST_F(StagedFileTest, AFailingStepLeavesEverythingAsItWas)
{
    put(path("a.frm"), "a old");
    for (const Fault& fault : kWriteFaults) {
        SCOPED_TRACE(fault.what);
        FailingFileCalls calls(fault.step, fault.error, fault.nth);
        platform::ScopedSeam<host::FileCalls> seam(calls);
        // A single write is tried only for faults on a step's first call; the pair below also
        // reaches later calls.
        if (fault.nth <= 1) {
            StagedFile single = StagedFile::write(path("a.frm"), "a new");
            EXPECT_EQ(single.ok() ? single.commit() : single.error(), calls.message());
        }
        std::vector<StagedFile> files;
        files.push_back(StagedFile::write(path("a.frm"), "a new"));
        files.push_back(StagedFile::copy(path("a.frm"), path("b.frm")));
        // A fault can show at staging or only at commit; either way the message must end with the
        // system's words, since commitAll puts the path in front.
        const auto failed = std::find_if(files.begin(), files.end(), [](const StagedFile& f) { return !f.ok(); });
        const QString failure = failed != files.end() ? failed->error() : StagedFile::commitAll(files);
        EXPECT_TRUE(failure.endsWith(calls.message())) << failure.toStdString();
        files.clear();
        EXPECT_EQ(contentOf(path("a.frm")), "a old");
        EXPECT_EQ(entries(), QStringList{"a.frm"});
    }
}
