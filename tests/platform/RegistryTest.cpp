#include "platform/Registry.h"
#include "platform/RegistryFile.h"
#include "platform/Seam.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform;

namespace {

const char* kFile = R"(Windows Registry Editor Version 5.00
; the tool's place, as an export would give it
[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO]
"PATH"="/opt/sys info/msinfo \"32\""
@="unnamed"
"Count"=dword:00000105
"Blob"=hex:de,ad,be,ef
"Expand"=hex(2):41,00
"Broken"=dword:xyz
[HKEY_LOCAL_MACHINE\SOFTWARE\Other]
"Back"="C:\\Tools\\"
[-HKEY_LOCAL_MACHINE\SOFTWARE\Gone]
"Lost"="x"
)";

class Registry : public testing::Test {
protected:
    void SetUp() override
    {
        QFile f(dir.filePath("registry.reg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kFile);
    }
    QTemporaryDir dir;
    RegistryFile file{dir.filePath("registry.reg")};
    platform::ScopedSeam<RegistryFile> seam{file};

    struct Read {
        LONG rc;
        DWORD type;
        QByteArray data;
    };
    static Read query(HKEY key, const QString& name, DWORD size = 64)
    {
        QByteArray buffer(int(size), '\x7f');
        DWORD type = 99;
        DWORD n = size;
        const LONG rc = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &n);
        return {rc, type, rc == ERROR_SUCCESS ? buffer.left(int(n)) : QByteArray::number(n)};
    }
};

} // namespace

TEST_F(Registry, ReadsEachValueFormByCaseBlindNames)
{
    HKEY key = 0;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\MICROSOFT\\Shared Tools\\msinfo", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    EXPECT_NE(key, 0);

    const struct {
        const char* name;
        DWORD type;
        QByteArray data;
    } cases[] = {
        {"path", REG_SZ, QByteArray("/opt/sys info/msinfo \"32\"") + '\0'},
        {"", REG_SZ, QByteArray("unnamed") + '\0'},
        {"Count", REG_DWORD, QByteArray("\x05\x01\x00\x00", 4)},
        {"Blob", REG_BINARY, QByteArray("\xde\xad\xbe\xef", 4)},
        {"Expand", REG_EXPAND_SZ, QByteArray("A\0", 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Read r = query(key, c.name);
        EXPECT_EQ(r.rc, ERROR_SUCCESS);
        EXPECT_EQ(r.type, c.type);
        EXPECT_EQ(r.data, c.data);
    }
    EXPECT_EQ(query(key, "Broken").rc, ERROR_FILE_NOT_FOUND); // an unreadable line is no value
    EXPECT_EQ(query(key, "Missing").rc, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(query(key, "PATH").rc, ERROR_INVALID_HANDLE);
}

TEST_F(Registry, OpensKeysThatExistOnlyAsPathsAndBelowOpenKeys)
{
    HKEY shared = 0;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft", 0, KEY_READ, &shared), ERROR_SUCCESS);
    HKEY tool = 0;
    ASSERT_EQ(RegOpenKeyExA(shared, "Shared Tools\\MSINFO", 0, KEY_READ, &tool), ERROR_SUCCESS);
    EXPECT_EQ(query(tool, "PATH").type, REG_SZ);
    EXPECT_EQ(query(shared, "PATH").rc, ERROR_FILE_NOT_FOUND);
    RegCloseKey(tool);
    RegCloseKey(shared);
}

TEST_F(Registry, FailsAsOnAMachineWithoutTheValues)
{
    HKEY key = 123;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Gone", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Other", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKeyExA(HKEY(42), "SOFTWARE", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);

    RegistryFile none(dir.filePath("absent.reg"));
    platform::ScopedSeam<RegistryFile> noFile(none);
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Other", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, RefusesAnyRightToChangeAKey)
{
    HKEY key = 0;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Other", 0, 0x2003F, &key), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Other", 0, KEY_SET_VALUE, &key), ERROR_ACCESS_DENIED);
    EXPECT_EQ(key, 0);
}

TEST_F(Registry, ReportsTheSizeWhenTheBufferIsTooSmallOrMissing)
{
    HKEY key = 0;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Other", 0, KEY_READ, &key), ERROR_SUCCESS);
    const Read small = query(key, "Back", 4);
    EXPECT_EQ(small.rc, ERROR_MORE_DATA);
    EXPECT_EQ(small.data, "10"); // C:\Tools\ and its ending zero

    DWORD type = 0;
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "Back", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(type, REG_SZ);
    RegCloseKey(key);
}

// A pipe would block the caller for good and a device never ends: only a
// regular file of at most 1 MB counts, anything else holds no keys.
TEST_F(Registry, ReadsOnlyARegularFileOfAtMostOneMegabyte)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.reg")).constData(), 0644), 0);
    QFile big(dir.filePath("big.reg"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(kFile) + QByteArray(RegistryFile::MaxBytes, ';'));
    big.close();
    EXPECT_FALSE(RegistryFile(dir.filePath("registry.reg")).load().empty());
    for (const QString& path :
         {dir.filePath("pipe.reg"), QStringLiteral("/dev/zero"), dir.filePath("big.reg"), dir.path()})
        EXPECT_TRUE(RegistryFile(path).load().empty()) << path.toStdString();
}
