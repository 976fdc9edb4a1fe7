/*
 * Checks that FileName turns raw file-name bytes into a QString and back without losing any byte,
 * and that TextFile opens such names and reports what it refuses in the system's words.
 */
#include "host/files/FileName.h"
#include "host/files/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using host::FileName;
using host::TextFile;

TEST(FileName, DecodeAndEncodeGiveBackEveryByte)
{
    // Readable names sit beside byte runs that are not valid text; the last case is built with an
    // explicit length so its zero byte and the byte after it stay in the array.
    const QByteArray cases[] = {
        "plain.frm",        "K\xc3\xa4se.frm", "\xe9t\xe9.frm",        "\xc3",     "\xed\xa0\x80",
        "\xf4\x90\x80\x80", "\xe2\x82",        "\xf0\x9f\x98\x80.frm", "\xc0\xaf", QByteArray("\x80\xff\x00z", 4),
    };
    for (const QByteArray& bytes : cases)
        EXPECT_EQ(FileName::encode(FileName::decode(bytes)), bytes) << bytes.toHex().toStdString();
    // Valid UTF-8 decodes to the characters it spells.
    EXPECT_EQ(FileName::decode("K\xc3\xa4se"), QStringLiteral("K\u00e4se"));
}

// A name the locale cannot read opens; a link loop is named as such; a pipe
// is refused at once instead of blocking the reader.
TEST(FileName, ReadingOpensAnyNameAndNamesWhatItRefuses)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray odd = folder + "/caf\xe9\xff.frm";
    const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "Begin Kit.K k\r\n", 15), 15);
    ::close(fd);
    const QString name = FileName::decode(odd);
    EXPECT_TRUE(TextFile::exists(name));
    const TextFile::Read read = TextFile::read(name);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.text, "Begin Kit.K k\r\n");

    // The link points at itself, so following it never ends.
    ASSERT_EQ(::symlink("loop", (folder + "/loop").constData()), 0);
    ASSERT_EQ(::mkfifo((folder + "/pipe.frm").constData(), 0644), 0);
    EXPECT_EQ(TextFile::read(dir.filePath("loop")).error, "Too many levels of symbolic links");
    EXPECT_EQ(TextFile::read(dir.filePath("pipe.frm")).error, "Not a regular file");
    EXPECT_FALSE(TextFile::checkReadable(dir.filePath("pipe.frm")).ok());
    // A path with an extra ./ in it still names the same file.
    EXPECT_TRUE(TextFile::sameFile(name, dir.filePath("./") + FileName::decode("caf\xe9\xff.frm")));
}
