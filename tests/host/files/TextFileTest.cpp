/*
 * Checks TextFile: read() decodes a file through a code page and reports the text, an error, the
 * chosen code page and whether decoding was exact; write() and copy() replace a target whole and
 * report through Status; exists() and checkReadable() answer without reading. Failed writes and
 * copies leave the target as it was and put no extra file in the folder.
 */
#include "host/files/TextFile.h"
#include "host/files/CodePage.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using host::TextFile;

using namespace testfiles;

namespace {

class TextFileTest : public testing::Test {
protected:
    QString path(const QString& name) const { return mDir.filePath(name); }
    QStringList entries() const
    {
        return QDir(mDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir mDir;
};

} // namespace

TEST_F(TextFileTest, AllByteValuesSurviveReadAndWrite)
{
    put(path("in.frm"), allBytes());
    const TextFile::Read read = TextFile::read(path("in.frm"));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    // Every byte value decodes to a character that encodes back to it, so the written file equals
    // the input.
    EXPECT_EQ(read.text, host::CodePage().decode(allBytes()));
    ASSERT_TRUE(TextFile::write(path("out.frm"), read.text).ok());
    EXPECT_EQ(contentOf(path("out.frm")), allBytes());
}

TEST_F(TextFileTest, WriteReplacesALongerFileWhole)
{
    put(path("f.frm"), QByteArray(1000, 'x'));
    ASSERT_TRUE(TextFile::write(path("f.frm"), "short\r\n").ok());
    EXPECT_EQ(contentOf(path("f.frm")), "short\r\n");
    // A single entry shows that no staging file is left next to the target.
    EXPECT_EQ(entries(), QStringList{"f.frm"});
}

TEST_F(TextFileTest, ReadRefusesWhatIsNoForm)
{
    QDir(mDir.path()).mkdir("folder.frm");
    QFile big(path("big.frm"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // MaxBytes is 64 MB, 67108864 bytes, so this file's 67108865 bytes exceed it by one, and the
    // message names both counts.
    ASSERT_TRUE(big.resize(TextFile::MaxBytes + 1));
    big.close();
    const std::pair<QString, QString> cases[] = {
        {path("missing.frm"), "No such file or directory"},
        {path("folder.frm"), "Is a directory"},
        {path("big.frm"), "File too large: 67108865 bytes, more than the 64 MB (67108864 bytes)"},
        {"/dev/zero", "Not a regular file"},
    };
    for (const auto& [file, error] : cases) {
        const TextFile::Read read = TextFile::read(file);
        EXPECT_FALSE(read.ok()) << file.toStdString();
        // Only the start is compared, so any text after the reason does not matter.
        EXPECT_TRUE(read.error.startsWith(error)) << read.error.toStdString();
        EXPECT_TRUE(read.text.isEmpty());
    }
}

// Tests run as root, so a read-only folder would not stop the write: a
// target that is a folder and a target in a missing folder do.
TEST_F(TextFileTest, FailedWriteLeavesTargetAndFolderAsTheyWere)
{
    // The folder holds an entry, so it cannot simply be replaced; it must still be there
    // afterwards.
    QDir(mDir.path()).mkpath("taken.frm/inside");
    const TextFile::Status onFolder = TextFile::write(path("taken.frm"), "text");
    EXPECT_FALSE(onFolder.ok());
    EXPECT_FALSE(onFolder.error.isEmpty());
    EXPECT_TRUE(QDir(path("taken.frm/inside")).exists());

    const TextFile::Status inMissing = TextFile::write(path("nowhere/out.frm"), "text");
    EXPECT_FALSE(inMissing.ok());
    EXPECT_FALSE(inMissing.error.isEmpty());

    put(path("kept.frm"), "old\r\n");
    // The code page used when none is given cannot store this character, and the error names its
    // code point.
    const TextFile::Status unencodable = TextFile::write(path("kept.frm"), QStringLiteral("Kit\u0416"));
    EXPECT_FALSE(unencodable.ok());
    EXPECT_TRUE(unencodable.error.contains("U+0416")) << unencodable.error.toStdString();
    EXPECT_EQ(contentOf(path("kept.frm")), "old\r\n");

    EXPECT_EQ(entries(), QStringList({"kept.frm", "taken.frm"}));
}

TEST_F(TextFileTest, CopyReplacesTargetByteForByte)
{
    put(path("a.frx"), allBytes());
    put(path("b.frx"), QByteArray(5000, 'z'));
    ASSERT_TRUE(TextFile::copy(path("a.frx"), path("b.frx")).ok());
    EXPECT_EQ(contentOf(path("b.frx")), allBytes());

    // Copying a file onto itself must not empty it before reading.
    ASSERT_TRUE(TextFile::copy(path("a.frx"), path("a.frx")).ok());
    EXPECT_EQ(contentOf(path("a.frx")), allBytes());
}

TEST_F(TextFileTest, FailedCopyKeepsTheTarget)
{
    put(path("b.frx"), "keep");
    const TextFile::Status missing = TextFile::copy(path("none.frx"), path("b.frx"));
    EXPECT_EQ(missing.error, "No such file or directory");
    EXPECT_EQ(contentOf(path("b.frx")), "keep");

    const TextFile::Status intoMissing = TextFile::copy(path("b.frx"), path("nowhere/b.frx"));
    EXPECT_FALSE(intoMissing.ok());
    EXPECT_EQ(entries(), QStringList{"b.frx"});
}

TEST_F(TextFileTest, ExistsOnlyForFiles)
{
    // An empty file still counts; a missing name and a folder do not.
    put(path("f.frm"), "");
    EXPECT_TRUE(TextFile::exists(path("f.frm")));
    EXPECT_FALSE(TextFile::exists(path("g.frm")));
    EXPECT_FALSE(TextFile::exists(mDir.path()));
}

TEST_F(TextFileTest, ReadsAndWritesInTheFormsCodePage)
{
    const QByteArray greek
        = "   BeginProperty Font\r\n      Charset = 161\r\n   EndProperty\r\nCaption = \"\xc1\xe8\xde\xed\xe1\"\r\n";
    put(path("greek.frm"), greek);
    // With Auto the code page comes from the Charset line; here 161 gives 1253.
    const TextFile::Read read = TextFile::read(path("greek.frm"), host::CodePage::Auto);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.codePage.number(), 1253);
    EXPECT_TRUE(read.exact);
    EXPECT_TRUE(read.text.contains(QStringLiteral("\u0391\u03b8\u03ae\u03bd\u03b1")));
    // A code page number passed in wins over the Charset line.
    EXPECT_EQ(TextFile::read(path("greek.frm"), 1251).text, host::CodePage::fromNumber(1251)->decode(greek));
    ASSERT_TRUE(TextFile::write(path("out.frm"), read.text, read.codePage).ok());
    // Writing in the code page that was read gives the file's bytes back unchanged.
    EXPECT_EQ(contentOf(path("out.frm")), greek);
    const TextFile::Status refused = TextFile::write(path("out.frm"), QStringLiteral("\u0416"), read.codePage);
    EXPECT_EQ(refused.error.toStdString(),
              "The text holds '\u0416' (U+0416), which the Windows-1253 code page cannot store");
    // The refused write left the earlier content in place.
    EXPECT_EQ(contentOf(path("out.frm")), greek);

    put(path("cut.frm"), "Charset = 128\r\nCaption = \"\x93\xfa\x81\"\r\n");
    const TextFile::Read cut = TextFile::read(path("cut.frm"), host::CodePage::Auto);
    ASSERT_TRUE(cut.ok());
    EXPECT_EQ(cut.codePage.number(), 932);
    // Charset 128 selects code page 932 here as well, yet exact comes out false for these caption
    // bytes.
    EXPECT_FALSE(cut.exact);
}
