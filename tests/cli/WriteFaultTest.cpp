/*
 * Runs each command line that writes files in this process, with the host's file calls swapped for
 * ones that fail at a chosen step, error and call count. For every pairing it checks the Failed
 * status, an error text containing the system's message, and a folder identical to its snapshot
 * from before the run. SetUp fills the folder with existing outputs whose old contents would
 * reveal any partial write. A second test splits a large result across several write calls and
 * fails the second one.
 */
#include "cli/CommandLine.h"
#include "controls/ControlClasses.h"
#include "support/FailingFileCalls.h"
#include "support/Files.h"
#include "support/FolderSnapshot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testfiles;

namespace {

// The command lines that write, each over files that already exist. A
// caption with a line break goes to the form's companion, so `set` writes
// both files as the designer does.
const struct WritePath {
    const char* what;
    QStringList arguments;
    // True when the command writes more than one file, so faults aimed at a later call can be
    // reached.
    bool writesTwo;
} kPaths[] = {
    {"tune -o", {"tune", "f.frm", "--project", "N", "--all", "-o", "out.frm"}, false},
    {"tune in place", {"tune", "f.frm", "--project", "N", "--all", "--in-place"}, false},
    {"tune with companion", {"tune", "f.frm", "--project", "N", "--all", "-o", "out.frm", "--copy-frx"}, true},
    {"tune several", {"tune", "f.frm", "g.frm", "--project", "N", "--all", "--in-place"}, true},
    {"set in place", {"set", "designed.frm", "cmdAction(1)", "Caption=two\rlines", "--in-place"}, true},
    {"render a picture", {"render", "designed.frm", "-o", "out.png"}, false},
    {"render a page", {"render", "designed.frm", "-o", "out.pdf"}, false},
};

class WriteFaultTest : public testing::Test {
protected:
    void SetUp() override
    {
        controls::registerControlClasses();
        for (const char* name : {"f.frm", "g.frm"})
            ASSERT_TRUE(QFile::copy(fixture("ledger.frm"), path(name)));
        put(path("f.frx"), allBytes());
        // Outputs already present with known text, so a truncated or replaced file shows up as a
        // change.
        put(path("out.frm"), "previous form");
        put(path("out.frx"), "previous companion");
        put(path("out.png"), "previous picture");
        put(path("out.pdf"), "previous page");
        ASSERT_TRUE(QFile::copy(fixture("designed.frm"), path("designed.frm")));
        // designed.frm's companion, which "set in place" rewrites alongside the form.
        put(path("designed.frx"), "");
    }
    QString path(const QString& name) const { return mDir.filePath(name); }
    static QString fixture(const QString& name) { return QStringLiteral(QUORVEL_FIXTURE_DIR "/forms/") + name; }

    // The command run in this process, so that the file seam reaches it.
    int run(QStringList arguments, QString& err) const
    {
        // Only output names and .frm arguments move into the temporary folder; values such as "N"
        // or "Caption=two\rlines" are left as they are.
        for (QString& argument : arguments) {
            if (argument.startsWith(u"out.") || argument.endsWith(u".frm"))
                argument = path(argument);
        }
        QString out;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        // In-process, so the seam installed by the test reaches the command's file calls.
        return cli::CommandLine(outStream, errStream).run(arguments);
    }

    QTemporaryDir mDir;
};

} // namespace

TEST_F(WriteFaultTest, EveryCommandLineWriteFailsWithTheSystemsWordsAndChangesNothing)
{
    for (const WritePath& writePath : kPaths) {
        for (const Fault& fault : kWriteFaults) {
            // A fault on a second or later call can never fire on a path that writes once, so that
            // pairing is skipped.
            if (fault.nth > 1 && !writePath.writesTwo)
                continue;
            SCOPED_TRACE(std::string(writePath.what) + ", " + fault.what);
            const Snapshot before = snapshotOf(mDir.path());
            FailingFileCalls calls(fault.step, fault.error, fault.nth);
            platform::ScopedSeam<host::FileCalls> seam(calls);
            QString err;
            EXPECT_EQ(run(writePath.arguments, err), cli::CommandLine::Failed);
            // Proves the fault was actually hit, so an unchanged folder is not simply a write that
            // never happened.
            EXPECT_GT(calls.failures(), 0);
            EXPECT_TRUE(err.contains(calls.message())) << err.toStdString();
            EXPECT_EQ(changes(before, snapshotOf(mDir.path())), "");
        }
    }
}

// A large form's result goes out in several blocks: a disk that fills up
// after the first leaves everything as it was, and without the fault the
// blocks join into the whole result.
TEST_F(WriteFaultTest, ALargeFormFailingHalfWayChangesNothing)
{
    QByteArray form = "VERSION 5.00\r\nBegin VB.Form f\r\n";
    QByteArray expected = form;
    for (int i = 0; i < 20000; ++i) {
        // Twenty thousand knobs make the output large enough to span several write calls; the
        // expected text is the same lines with OldKit renamed to N.
        const QByteArray line
            = "   Begin OldKit.Knob knbGain" + QByteArray::number(i) + "\r\n      Index = 1\r\n   End\r\n";
        form += line;
        expected += QByteArray(line).replace("OldKit", "N");
    }
    put(path("f.frm"), form);
    const Snapshot before = snapshotOf(mDir.path());
    {
        // The first write succeeds and the second fails with a full disk.
        FailingFileCalls calls(FailingFileCalls::Step::Write, ENOSPC, 2);
        platform::ScopedSeam<host::FileCalls> seam(calls);
        QString err;
        EXPECT_EQ(run({"tune", "f.frm", "--project", "N", "--all", "--in-place"}, err), cli::CommandLine::Failed);
        EXPECT_EQ(calls.failures(), 1);
        EXPECT_TRUE(err.contains(calls.message())) << err.toStdString();
    }
    EXPECT_EQ(changes(before, snapshotOf(mDir.path())), "");
    QString err;
    // Without the seam, the same command writes the complete renamed form.
    ASSERT_EQ(run({"tune", "f.frm", "--project", "N", "--all", "--in-place"}, err), cli::CommandLine::Ok)
        << err.toStdString();
    EXPECT_EQ(contentOf(path("f.frm")), expected);
}
