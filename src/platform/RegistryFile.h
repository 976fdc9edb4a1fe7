#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>

namespace platform {

// One value under a registry key: its type number (1 text, 4 double word ...)
// and its bytes as the query hands them out.
struct RegistryValue {
    std::uint32_t type = 0;
    QByteArray data;
};

// The keys of a registry file, by path ("HKEY_LOCAL_MACHINE\SOFTWARE\...")
// in lower case, for case-blind lookups; value names likewise.
using RegistryKeys = std::map<QString, std::map<QString, RegistryValue>>;

// The machine-wide registry values that stand in for the Windows registry:
// a text file in the layout of a registry export. `standard()` is the file
// named by QUORVEL_REGISTRY, else /etc/quorvel/registry.reg; tests install
// their own through platform::ScopedSeam<platform::RegistryFile>.
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO]
//   "PATH"="/usr/bin/hardinfo"          text (backslash escapes \\ and \")
//   "Count"=dword:0000001f              double word, hexadecimal
//   "Blob"=hex:de,ad,be,ef              binary; hex(N): gives type N
//   @="..."                             the key's unnamed value
//
// Lines it cannot read are skipped, as are comments (; or #).
class RegistryFile {
public:
    explicit RegistryFile(QString path);
    static RegistryFile& standard();
    static QString defaultPath();

    QString path() const { return mPath; }
    static constexpr qint64 MaxBytes = 1024 * 1024;

    // Read afresh on every call, so that an edit of the file counts at once.
    // A missing or unreadable file holds no keys, as does anything but a
    // regular file of at most MaxBytes.
    RegistryKeys load() const;

    static RegistryKeys parse(const QString& text);

private:
    QString mPath;
};

} // namespace platform
