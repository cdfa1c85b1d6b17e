#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Finding bytes in the tables' text eight at a time in a register. Table
// lines and values are a dozen bytes on average, too short for memchr's call
// to pay off.

constexpr std::size_t kWordBytes = 8;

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

// The high bit set in exactly those bytes of `word` that equal `byte`.
inline std::uint64_t BytesEqual(std::uint64_t word, char byte) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
    const std::uint64_t x = word ^ (0x0101010101010101 * static_cast<unsigned char>(byte));
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// One bit for each of the 64 bytes at `bytes` that equals `byte`, the first
// byte's lowest.
inline std::uint64_t ByteBits64(const char* bytes, char byte) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        // Gathers the marks, the high bit of each byte, into one byte.
        const std::uint64_t gathered =
            (BytesEqual(LoadWord(bytes + kWordBytes * i), byte) * 0x0002040810204081) >> 56;
        bits |= gathered << (8 * i);
    }
    return bits;
}

// The position in a word of the first byte that a BytesEqual mask marks.
inline int FirstMarked(std::uint64_t marks) { return std::countr_zero(marks) / 8; }

// The first byte in [from, limit) that is `a` or `b`, or `limit`. Sixteen
// bytes a step: most lines end within the first step, so the loop's exit is
// well predicted, where eight bytes a step would be mispredicted half the time.
inline const char* FindEitherByte(const char* from, const char* limit, char a, char b) {
    const auto marksAt = [&](const char* at) {
        const std::uint64_t word = LoadWord(at);
        return BytesEqual(word, a) | BytesEqual(word, b);
    };
    while (static_cast<std::size_t>(limit - from) >= 2 * kWordBytes) {
        const std::uint64_t low = marksAt(from);
        const std::uint64_t high = marksAt(from + kWordBytes);
        if ((low | high) != 0) {
            // Which of the two words holds it is a coin toss for short lines:
            // worked out without a branch.
            const int lowZeros = std::countr_zero(low);
            return from + (lowZeros + (lowZeros == 64 ? std::countr_zero(high) : 0)) / 8;
        }
        from += 2 * kWordBytes;
    }
    if (static_cast<std::size_t>(limit - from) >= kWordBytes) {
        const std::uint64_t marks = marksAt(from);
        if (marks != 0) return from + FirstMarked(marks);
        from += kWordBytes;
    }
    while (from < limit && *from != a && *from != b) ++from;
    return from;
}

inline const char* FindByte(const char* from, const char* limit, char byte) {
    return FindEitherByte(from, limit, byte, byte);
}
