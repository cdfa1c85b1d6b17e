#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Finding bytes in the tables' text eight at a time in a register. Table
// lines and values are a dozen bytes on average, too short for memchr's call
// to pay off.

namespace ByteScanDetail {

constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// Eight bytes with the first of them in the lowest bits, whatever the machine.
inline std::uint64_t LoadWord(const char* bytes) {
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, bytes, sizeof word);
    } else {
        for (int i = 7; i >= 0; --i) word = word << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return word;
}

// The high bit set in every byte of `word` that equals `byte`. A borrow can
// only mark bytes above a real match, so the lowest mark is always one.
inline std::uint64_t MatchesOf(std::uint64_t word, char byte) {
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(byte));
    return (x - kOnes) & ~x & kHighBits;
}

}  // namespace ByteScanDetail

// The first byte in [from, limit) that is `a` or `b`, or `limit`.
inline const char* FindEitherByte(const char* from, const char* limit, char a, char b) {
    using namespace ByteScanDetail;
    while (limit - from >= 8) {
        const std::uint64_t word = LoadWord(from);
        const std::uint64_t found = MatchesOf(word, a) | MatchesOf(word, b);
        if (found != 0) return from + std::countr_zero(found) / 8;
        from += 8;
    }
    while (from < limit && *from != a && *from != b) ++from;
    return from;
}

inline const char* FindByte(const char* from, const char* limit, char byte) {
    return FindEitherByte(from, limit, byte, byte);
}
