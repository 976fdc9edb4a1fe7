#include "platform/GlobalMemory.h"
#include "platform/Handles.h"
#include <cstring>
#include <map>
#include <vector>

namespace platform {

namespace {

struct Block {
    std::vector<char> bytes;
    int locks = 0;
};

std::map<std::int32_t, Block>& blocks()
{
    static auto* table = new std::map<std::int32_t, Block>; // lives as long as the blocks' handles
    return *table;
}

Block* find(std::int32_t hMem)
{
    const auto it = blocks().find(hMem);
    return it == blocks().end() ? nullptr : &it->second;
}

} // namespace

std::int32_t GlobalAlloc(std::uint32_t, std::size_t dwBytes)
{
    const std::int32_t handle = newHandle();
    blocks()[handle].bytes.assign(dwBytes, '\0'); // always zeroed: nothing stale leaks out
    return handle;
}

void* GlobalLock(std::int32_t hMem)
{
    Block* b = find(hMem);
    if (!b)
        return nullptr;
    ++b->locks;
    return b->bytes.data();
}

bool GlobalUnlock(std::int32_t hMem)
{
    Block* b = find(hMem);
    if (!b || b->locks == 0)
        return false;
    return --b->locks > 0;
}

std::int32_t GlobalFree(std::int32_t hMem)
{
    return blocks().erase(hMem) ? 0 : hMem;
}

std::size_t GlobalSize(std::int32_t hMem)
{
    const Block* b = find(hMem);
    return b ? b->bytes.size() : 0;
}

void RtlMoveMemory(void* Destination, const void* Source, std::size_t Length)
{
    std::memmove(Destination, Source, Length);
}

std::int32_t globalBlockOf(const QByteArray& bytes)
{
    const std::int32_t handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, std::size_t(bytes.size()));
    if (void* at = GlobalLock(handle)) {
        RtlMoveMemory(at, bytes.constData(), std::size_t(bytes.size()));
        GlobalUnlock(handle);
    }
    return handle;
}

QByteArray globalBytes(std::int32_t hMem)
{
    const Block* b = find(hMem);
    return b ? QByteArray(b->bytes.data(), qsizetype(b->bytes.size())) : QByteArray();
}

} // namespace platform
