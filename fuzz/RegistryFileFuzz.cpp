// Any registry file text parses without crashing, into lower-case keys.
#include "platform/RegistryFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::RegistryKeys keys
        = platform::RegistryFile::parse(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const auto& [path, values] : keys) {
        if (path != path.toLower())
            std::abort();
        for (const auto& [name, value] : values)
            if (name != name.toLower())
                std::abort();
    }
    return 0;
}
