// Any filter text converts, or is refused with the overflow error; every
// entry of a converted list is read without crashing.
#include "controls/commdlg/FileFilter.h"
#include "host/values/VbError.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString filter = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString list;
    try {
        list = controls::ConvertFilter(filter);
    } catch (const host::VbError& e) {
        if (e.number() != host::vberr::Overflow)
            std::abort();
        return 0;
    }
    for (int n = -1; n < 6; ++n)
        controls::GetFilterEntry(list, n);
    controls::TrimNulls(list);
    return 0;
}
