#pragma once
#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace platform {

// Movable memory blocks named by handle, as the dialogs hand their device
// modes and device names over: the dialog allocates, the caller locks the
// block to read it and frees it when done.
inline constexpr std::uint32_t GMEM_MOVEABLE = 0x2;
inline constexpr std::uint32_t GMEM_ZEROINIT = 0x40;

std::int32_t GlobalAlloc(std::uint32_t uFlags, std::size_t dwBytes);
// The block's address while it is locked; null for a handle that names none.
void* GlobalLock(std::int32_t hMem);
bool GlobalUnlock(std::int32_t hMem);
// 0 when freed; the handle back when it names no block.
std::int32_t GlobalFree(std::int32_t hMem);
std::size_t GlobalSize(std::int32_t hMem);

void RtlMoveMemory(void* Destination, const void* Source, std::size_t Length);

// A new block holding `bytes`; the handle, or 0 when none could be made.
std::int32_t globalBlockOf(const QByteArray& bytes);
// A copy of the block's bytes; empty for 0 or an unknown handle.
QByteArray globalBytes(std::int32_t hMem);

} // namespace platform
