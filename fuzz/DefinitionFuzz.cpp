// Any text read as a window definition is either refused with a VB error or
// gives a tree that is written out, read back as the same tree and written
// out again to the same text.
#include "host/forms/Definition.h"
#include "host/values/VbError.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool sameTree(const host::Definition& a, const host::Definition& b)
{
    if (a.className != b.className || a.name != b.name || a.children.size() != b.children.size()
        || a.properties.entries().size() != b.properties.entries().size())
        return false;
    for (std::size_t i = 0; i < a.properties.entries().size(); ++i) {
        if (a.properties.entries()[i].first != b.properties.entries()[i].first)
            return false;
    }
    for (std::size_t i = 0; i < a.children.size(); ++i) {
        if (!sameTree(a.children[i], b.children[i]))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Forms are 8-bit text: every byte is one character.
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const host::DefinitionReader reader;
    host::Definition first;
    try {
        first = reader.parse(text);
    } catch (const host::VbError&) {
        return 0;
    }
    QString written;
    try {
        written = host::DefinitionWriter::write(first);
    } catch (const host::VbError&) {
        return 0; // a value the file syntax cannot hold is refused, not written
    }
    host::Definition second;
    try {
        second = reader.parse(written);
    } catch (const host::VbError&) {
        std::abort(); // what the writer wrote, the reader must read
    }
    if (!sameTree(first, second) || host::DefinitionWriter::write(second) != written)
        std::abort();
    return 0;
}
