#pragma once
#include <QtGlobal>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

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

// The same for the heap of a process that works through one large form and
// ends: its many small objects (entries, edits, report lines) would fill
// tens of MB one fault per 4 KB. The heap grows at once by `room`, in large
// pages, and keeps what it frees; blocks up to 32 MB come from it too. Pages
// are still only taken when first written. Only advice, as above; a
// replaced allocator (the sanitizers') ignores it.
inline void PreferLargeHeap(qsizetype room)
{
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ::mallopt(M_TOP_PAD, int(room));
    ::mallopt(M_TRIM_THRESHOLD, int(2 * room));
    void* const before = ::sbrk(0);
    // The heap extends by this block and room; the block is written to, so
    // that the compiler keeps it.
    auto* const grown = static_cast<volatile char*>(::malloc(1 << 20));
    if (grown)
        grown[0] = 0;
    void* const after = ::sbrk(0);
    if (before != reinterpret_cast<void*>(-1) && after != reinterpret_cast<void*>(-1) && after > before)
        PreferLargePages(before, static_cast<char*>(after) - static_cast<char*>(before));
    ::free(const_cast<char*>(grown));
}

} // namespace host
