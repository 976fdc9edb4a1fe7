#pragma once
#include <QtGlobal>
#include <sys/mman.h>

namespace host {

// Fresh memory for a whole form: asked for large pages, the system takes one
// fault per 2 MB of it instead of one per 4 KB, which on a large form costs
// more than the work done in it. Only advice, given before the memory is
// first written; smaller blocks are left alone.
inline void PreferLargePages(void* data, qsizetype size)
{
    constexpr quintptr kLarge = quintptr(2) << 20;
    const quintptr start = reinterpret_cast<quintptr>(data);
    const quintptr begin = (start + kLarge - 1) & ~(kLarge - 1);
    const quintptr end = (start + quintptr(size)) & ~(kLarge - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

} // namespace host
