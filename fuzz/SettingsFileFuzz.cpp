// Any settings file parses; what it holds writes out and reads back the
// same, and a value stored under any names reads back exactly.
#include "host/files/IniFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const host::IniFile ini = host::IniFile::parse(QByteArrayView(data, qsizetype(size)));
    const QByteArray written = ini.bytes();
    const host::IniFile again = host::IniFile::parse(written);
    if (!(again == ini) || again.bytes() != written)
        std::abort();

    // The input as UTF-16 units, lone surrogates included, gives the names
    // and the value of one more entry.
    const QString units(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    const QString section = units.left(3);
    const QString key = units.mid(3, 3);
    if (key.isEmpty())
        return 0;
    const QString value = units.mid(6);
    host::IniFile changed = ini;
    changed.setValue(section, key, value);
    const host::IniFile read = host::IniFile::parse(changed.bytes());
    if (read.value(section, key) != value || !(read == changed))
        std::abort();
    return 0;
}
