#pragma once
#include "host/files/LargePages.h"

#include <QtGlobal>
#include <malloc.h>
#include <unistd.h>

namespace cli {

// The heap of a command that works through one large form and ends: its
// many small objects (entries, edits, report lines) would fill tens of MB
// one fault per 4 KB. The heap grows at once by `room`, in large pages, and
// keeps what it frees; blocks up to 32 MB come from it too. Pages are still
// only taken when first written. Only advice; a replaced allocator (the
// sanitizers') ignores it. Measured on generated 10 MB forms (Release, the
// two kinds of bench/MakeForm, fifteen alternating runs each, medians of
// perf stat's task-clock): `tune --all` took 64-72 ms of processor time
// with it against 114-126 ms without, with 830-920 page faults against
// 4 400-5 200; `list --json` 36-39 ms against 44-47 ms.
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
        host::PreferLargePages(before, static_cast<char*>(after) - static_cast<char*>(before));
    ::free(const_cast<char*>(grown));
}

} // namespace cli
