#pragma once
#include <array>
#include <span>

namespace host::codepages {

// The characters of the 256 bytes of one single-byte code page
// (scripts/make-code-pages.py writes them).
struct SingleByteTable {
    int number;
    const std::array<char16_t, 256>* chars;
};

std::span<const SingleByteTable> singleByteTables();

} // namespace host::codepages
