#include "support/Cli.h"
#include "support/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace testcli;
using namespace testfiles;

namespace {

constexpr int kForms = 300;

QByteArray oldForm(int i)
{
    return QStringLiteral("VERSION 5.00\r\nBegin VB.Form F%1\r\n   Begin OldKit.Knob knb%1\r\n   End\r\nEnd\r\n")
        .arg(i)
        .toLatin1();
}

QByteArray newForm(int i)
{
    return oldForm(i).replace("OldKit", "NewKit");
}

// A process started without QProcess, so that the test can watch the folder
// at full speed and tell at once when it has ended.
class Spawned {
public:
    explicit Spawned(const QStringList& arguments, const QString& folder)
    {
        std::vector<QByteArray> words{QByteArray(QUORVEL_CLI_PATH)};
        for (const QString& a : arguments)
            words.push_back(a.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addchdir_np(&actions, folder.toUtf8().constData());
        EXPECT_EQ(posix_spawn(&mPid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Spawned()
    {
        if (!finished()) {
            ::kill(mPid, SIGKILL);
            wait();
        }
    }
    bool finished()
    {
        if (!mEnded)
            mEnded = ::waitpid(mPid, &mStatus, WNOHANG) == mPid;
        return mEnded;
    }
    int wait()
    {
        if (!mEnded)
            mEnded = ::waitpid(mPid, &mStatus, 0) == mPid;
        return mStatus;
    }
    pid_t pid() const { return mPid; }

private:
    pid_t mPid = 0;
    int mStatus = 0;
    bool mEnded = false;
};

// Hidden names in a folder ending with suffix.
int countHidden(const QString& folder, const char* suffix)
{
    int n = 0;
    DIR* dir = ::opendir(folder.toUtf8().constData());
    const std::size_t length = std::strlen(suffix);
    while (const dirent* e = ::readdir(dir)) {
        const std::size_t size = std::strlen(e->d_name);
        n += e->d_name[0] == '.' && size > length && std::strcmp(e->d_name + size - length, suffix) == 0
            && std::strcmp(e->d_name, "..") != 0;
    }
    ::closedir(dir);
    return n;
}

class BatchKillTest : public CliTest {
protected:
    void SetUp() override
    {
        const quint32 seed = QRandomGenerator::system()->generate();
        std::printf("seed %u\n", seed);
        mRandom.seed(seed);
        QByteArray project;
        for (int i = 0; i < kForms; ++i)
            project += QStringLiteral("Form=f%1.frm\r\n").arg(i).toLatin1();
        ASSERT_TRUE(QDir(mDir.path()).mkdir("w"));
        put(path("w/p.vbp"), project);
    }

    void writeOldForms() const
    {
        for (int i = 0; i < kForms; ++i)
            put(path(QStringLiteral("w/f%1.frm").arg(i)), oldForm(i));
    }

    // Starts the batch and lets it run until a random point: when a number
    // of results are staged, or a number of old contents are kept aside
    // during the commit (one per file moved), or the end.
    std::unique_ptr<Spawned> startAndWait()
    {
        auto run = std::make_unique<Spawned>(
            QStringList{"tune", "--vbp", "p.vbp", "--project", "NewKit", "--all", "--in-place"}, path("w"));
        const int point = int(mRandom.bounded(2 * kForms)) + 1;
        const char* watched = point <= kForms ? ".new" : ".old";
        const int wanted = point <= kForms ? point : point - kForms;
        std::printf("stopping at %d %s files\n", wanted, watched);
        while (!run->finished() && countHidden(path("w"), watched) < wanted)
            ::sched_yield();
        return run;
    }

    // Every form old, or every form new, and nothing else in the folder.
    void expectAllOldOrAllNew(const char* when) const
    {
        const bool allNew = contentOf(path("w/f0.frm")) == newForm(0);
        for (int i = 0; i < kForms; ++i)
            ASSERT_EQ(contentOf(path(QStringLiteral("w/f%1.frm").arg(i))), allNew ? newForm(i) : oldForm(i))
                << when << ": form " << i << " differs from form 0";
        EXPECT_EQ(QDir(path("w")).entryList(QDir::Files | QDir::Hidden).size(), kForms + 1)
            << when << ": " << QDir(path("w")).entryList(QDir::Hidden | QDir::Files).join(' ').toStdString();
    }

    QRandomGenerator mRandom;
};

TEST_F(BatchKillTest, AKilledBatchIsAllOldOrAllNewAfterRecover)
{
    for (int trial = 0; trial < 20; ++trial) {
        writeOldForms();
        {
            auto batch = startAndWait();
            ::kill(batch->pid(), SIGKILL);
            batch->wait();
        }
        const CliRun recovered = run({"recover", "w"});
        ASSERT_EQ(recovered.status, 0) << recovered.err.toStdString();
        expectAllOldOrAllNew("after recover");
        if (HasFatalFailure())
            return;
    }
}

// A run that is asked to stop puts everything back itself and ends as the
// signal ends a process.
TEST_F(BatchKillTest, AnInterruptedBatchLeavesEveryFileOldAndNoTemporaries)
{
    for (const int signal : {SIGTERM, SIGTERM, SIGTERM, SIGINT, SIGHUP}) {
        writeOldForms();
        auto batch = startAndWait();
        const bool stopped = !batch->finished();
        ::kill(batch->pid(), signal);
        const int status = batch->wait();
        expectAllOldOrAllNew("after the signal");
        if (stopped && contentOf(path("w/f0.frm")) == oldForm(0)) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        }
        EXPECT_EQ(run({"recover", "w"}).out, "nothing to recover in w\n");
    }
}

} // namespace

namespace {

// The number of a process that has ended.
pid_t deadProcess()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// A run that died half-way through its commit, as its journal describes it:
// a.frm was replaced (its old content kept aside), b.frm not yet, c.frm was
// created. The next run that writes into the folder undoes it first, and
// removes what dead runs left there, saying so.
TEST_F(CliTest, TheNextRunUndoesADeadRunsCommitFirstAndRemovesItsTemporaries)
{
    const QString dead = QString::number(deadProcess());
    const QString folder = QFileInfo(mDir.path()).canonicalFilePath();
    const auto hidden = [&](const QString& name, const char* kind) {
        return QStringLiteral(".%1.%2-0000000%3.%4").arg(name, dead).arg(kind[0] == 'o' ? 1 : 2).arg(kind);
    };
    put(path("a.frm"), "new a");
    put(path(hidden("a.frm", "old")), "old a");
    put(path("b.frm"), "old b");
    put(path(hidden("b.frm", "new")), "new b");
    put(path("c.frm"), "new c");
    put(path(hidden("stale.frm", "new")), "left by a single write");
    put(path("form.frm"), "VERSION 5.00\r\nBegin VB.Form F\r\n   Begin OldKit.Knob k\r\n   End\r\nEnd\r\n");
    const QString journal = path(".quorvel-journal." + dead + "-00000000");
    const auto at = [&](const QString& name) { return (folder + u'/' + name).toUtf8().toPercentEncoding("/"); };
    put(journal,
        "quorvel-journal 1\nprocess " + dead.toUtf8() + " 0\ncopy " + at(QFileInfo(journal).fileName()) + "\nold "
            + at("a.frm") + ' ' + at(hidden("a.frm", "new")) + ' ' + at(hidden("a.frm", "old")) + "\nold " + at("b.frm")
            + ' ' + at(hidden("b.frm", "new")) + ' ' + at(hidden("b.frm", "old")) + "\nnew " + at("c.frm") + ' '
            + at(hidden("c.frm", "new")) + "\nend\n");

    const CliRun r = run({"tune", "form.frm", "--project", "NewKit", "--all", "--in-place"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(contentOf(path("a.frm")), "old a");
    EXPECT_EQ(contentOf(path("b.frm")), "old b");
    EXPECT_FALSE(QFile::exists(path("c.frm")));
    EXPECT_EQ(files(), QStringList({"a.frm", "b.frm", "form.frm"}));
    for (const QString& said :
         {QStringLiteral("put back the old content of %1/a.frm").arg(folder),
          QStringLiteral("removed %1/c.frm, which the interrupted run had made").arg(folder),
          QStringLiteral("undid the interrupted write of 3 files"),
          QStringLiteral("removed %1/%2, left by an interrupted run").arg(folder, hidden("stale.frm", "new"))})
        EXPECT_TRUE(r.err.contains(said)) << said.toStdString() << "\n" << r.err.toStdString();
    EXPECT_TRUE(contentOf(path("form.frm")).contains("NewKit.Knob"));
}

} // namespace

namespace {

// Whether the process holds a file of folder open that has no name yet, or
// a temporary of its own is there: it is writing its result.
bool writingInto(pid_t pid, const QString& folder)
{
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    const std::string unnamed = folder.toStdString() + "/#";
    bool writing = false;
    if (DIR* dir = ::opendir(fds.c_str())) {
        while (const dirent* e = ::readdir(dir)) {
            char target[4096];
            const ssize_t n = ::readlinkat(::dirfd(dir), e->d_name, target, sizeof target - 1);
            writing = writing || (n > 0 && std::string(target, std::size_t(n)).starts_with(unnamed));
        }
        ::closedir(dir);
    }
    return writing || countHidden(folder, ".new") > 0;
}

// A single form is written into a file with no name until it is complete,
// so a kill while it is written leaves no temporary, without any later run.
TEST_F(CliTest, AKilledSingleWriteLeavesNoTemporary)
{
    QByteArray form = "VERSION 5.00\r\nBegin VB.Form F\r\n";
    for (int i = 0; i < 200000; ++i)
        form += "   Begin OldKit.Knob k" + QByteArray::number(i) + "\r\n   End\r\n";
    form += "End\r\n";
    put(path("big.frm"), form);
    const QString folder = QFileInfo(mDir.path()).canonicalFilePath();
    for (int attempt = 0; attempt < 5; ++attempt) {
        Spawned write({"tune", "big.frm", "--project", "NewKit", "--all", "--in-place"}, mDir.path());
        while (!write.finished() && !writingInto(write.pid(), folder))
            ::sched_yield();
        if (write.finished()) {
            put(path("big.frm"), form); // done before it was seen writing: again
            continue;
        }
        ::kill(write.pid(), SIGKILL);
        write.wait();
        EXPECT_EQ(files(), QStringList{"big.frm"});
        EXPECT_EQ(contentOf(path("big.frm")), form);
        return;
    }
    GTEST_SKIP() << "every run finished before it was seen writing";
}

} // namespace
