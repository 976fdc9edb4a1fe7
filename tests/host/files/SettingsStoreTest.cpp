#include "host/files/SettingsStore.h"
#include "support/FailingFileCalls.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using host::SettingsStore;

// Only a regular file of modest size is read or replaced: a pipe in its place
// would block every window's start, a device would be turned into a file.
TEST(SettingsStore, KeepsToARegularFileOfModestSize)
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    ASSERT_TRUE(store.SaveSetting("Plain", "frmTuner", "Left", "120"));
    EXPECT_EQ(store.GetSetting("Plain", "frmTuner", "Left"), "120");

    ASSERT_EQ(::mkfifo(QFile::encodeName(store.fileFor("Pipe")).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(store.fileFor("Loop"), store.fileFor("Loop")));
    QFile big(store.fileFor("Big"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write("[frmTuner]\nLeft=1\n" + QByteArray(2 << 20, ';'));
    big.close();
    for (const char* app : {"Pipe", "Loop", "Big"}) {
        EXPECT_EQ(store.GetSetting(app, "frmTuner", "Left", "none"), "none") << app;
        EXPECT_FALSE(store.SaveSetting(app, "frmTuner", "Left", "5")) << app;
    }
    struct stat info { };
    ASSERT_EQ(::stat(QFile::encodeName(store.fileFor("Pipe")).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(QFileInfo(store.fileFor("Big")).size(), 18 + (2 << 20));
}

// A save that fails at any step says why in the system's words and leaves
// the file as it was, with nothing beside it.
TEST(SettingsStore, AFailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    ASSERT_TRUE(store.SaveSetting("Quorvel", "frmTuner", "Left", "120"));
    const QByteArray before = testfiles::contentOf(store.fileFor("Quorvel"));
    for (const testfiles::Fault& fault : testfiles::kWriteFaults) {
        if (fault.nth > 1)
            continue;
        SCOPED_TRACE(fault.what);
        testfiles::FailingFileCalls calls(fault.step, fault.error);
        platform::ScopedSeam<host::FileCalls> seam(calls);
        EXPECT_FALSE(store.SaveSetting("Quorvel", "frmTuner", "Left", "240"));
        EXPECT_EQ(store.error(), store.fileFor("Quorvel") + ": " + calls.message());
        EXPECT_EQ(testfiles::contentOf(store.fileFor("Quorvel")), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Quorvel.ini"});
    }
    EXPECT_EQ(store.GetSetting("Quorvel", "frmTuner", "Left"), "120");
}
