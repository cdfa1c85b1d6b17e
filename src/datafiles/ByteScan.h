#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Finding bytes in the tables' text many at a time: eight in a register, or
// sixteen where the processor compares that many at once. Table lines and
// values are a dozen bytes on average, too short for a memchr call per line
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
// byte's lowest: the form that builds everywhere, and the reference for the
// one below.
inline std::uint64_t ByteBits64Portable(const char* bytes, char byte) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        // Gathers the marks, the high bit of each byte, into one byte.
        const std::uint64_t gathered =
            (BytesEqual(LoadWord(bytes + kWordBytes * i), byte) * 0x0002040810204081) >> 56;
        bits |= gathered << (8 * i);
    }
    return bits;
}

// The same, where the processor compares sixteen bytes at once and hands the
// results over as bits: a quarter of the work of gathering them from words.
inline std::uint64_t ByteBits64(const char* bytes, char byte) {
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(byte);
    // Spelled out: as a loop the compiler may keep it one, four times the branches.
    const auto bitsAt = [&](int offset) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + offset));
        return std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, wanted)))}
               << offset;
    };
    return bitsAt(0) | bitsAt(16) | bitsAt(32) | bitsAt(48);
#else
    return ByteBits64Portable(bytes, byte);
#endif
}

// The same for the first `count` bytes, fewer than 64, at the end of data.
inline std::uint64_t ByteBitsOfPart(const char* bytes, std::size_t count, char byte) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < count; ++i) bits |= std::uint64_t{bytes[i] == byte} << i;
    return bits;
}

// How many bits of `bits` are set. std::popcount is a library call where the
// processor is not known to have the instruction; these dozen instructions
// inline cost a fraction of that.
inline int BitCount(std::uint64_t bits) {
    bits -= (bits >> 1) & 0x5555555555555555;
    bits = (bits & 0x3333333333333333) + ((bits >> 2) & 0x3333333333333333);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>((bits * 0x0101010101010101) >> 56);
}

// How many bytes of [from, to) equal `byte`. The bytes from `to` up to
// `readable` may be read as well, so that the last few bytes are looked at
// with the rest rather than one at a time.
inline std::size_t CountBytes(const char* from, const char* to, const char* readable, char byte) {
    std::size_t count = 0;
    for (; to - from >= 64; from += 64) count += static_cast<std::size_t>(BitCount(ByteBits64(from, byte)));
    const auto rest = static_cast<std::size_t>(to - from);
    if (rest == 0) return count;
    const std::uint64_t found = readable - from >= 64
                                    ? ByteBits64(from, byte) & ((std::uint64_t{1} << rest) - 1)
                                    : ByteBitsOfPart(from, rest, byte);
    return count + static_cast<std::size_t>(BitCount(found));
}

// Hands each place in `data` that holds `byte` to `visit`, front to back,
// until it returns false; returns that place, or the end of the data. Over
// many places this loop runs at twice the speed of TByteFinder::Next in one:
// the places of 64 bytes are gone through without a look at where the
// previous one was.
template <typename Visit>
const char* ForEachByte(std::string_view data, char byte, Visit&& visit) {
    const char* block = data.data();
    const char* const end = block + data.size();
    for (; end - block > 0; block += 64) {
        const auto rest = static_cast<std::size_t>(end - block);
        for (std::uint64_t found = rest >= 64 ? ByteBits64(block, byte) : ByteBitsOfPart(block, rest, byte);
             found != 0; found &= found - 1) {
            const char* const place = block + std::countr_zero(found);
            if (!visit(place)) return place;
        }
    }
    return end;
}

// How many starts FoldedPairBits tries at once.
#if defined(__SSE2__)
constexpr std::size_t kPairStarts = 16;
#else
constexpr std::size_t kPairStarts = 8;
#endif

// One bit for each start i of eight where bytes[i] and bytes[i + distance],
// each with bit 5 set, are `a` and `b`: with that bit set an ASCII letter
// matches in either case, and the few other bytes it lets through are for
// the caller to turn down. The form that builds everywhere.
inline std::uint32_t FoldedPairBitsPortable(const char* bytes, std::size_t distance, char a, char b) {
    constexpr std::uint64_t kBit5 = 0x2020202020202020;
    const std::uint64_t marks =
        BytesEqual(LoadWord(bytes) | kBit5, a) & BytesEqual(LoadWord(bytes + distance) | kBit5, b);
    return static_cast<std::uint32_t>((marks * 0x0002040810204081) >> 56);
}

// The same for kPairStarts starts.
inline std::uint32_t FoldedPairBits(const char* bytes, std::size_t distance, char a, char b) {
#if defined(__SSE2__)
    const __m128i bit5 = _mm_set1_epi8(0x20);
    const __m128i firsts = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), bit5);
    const __m128i lasts =
        _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + distance)), bit5);
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(firsts, _mm_set1_epi8(a))) &
                                      _mm_movemask_epi8(_mm_cmpeq_epi8(lasts, _mm_set1_epi8(b))));
#else
    return FoldedPairBitsPortable(bytes, distance, a, b);
#endif
}

// Whether any of the 64 starts from `bytes` is a candidate of FoldedPairBits.
// Most of a long text holds none, and this tells it for 64 starts in about
// half the work of asking FoldedPairBits.
inline bool AnyFoldedPair64(const char* bytes, std::size_t distance, char a, char b) {
#if defined(__SSE2__)
    const __m128i bit5 = _mm_set1_epi8(0x20);
    const __m128i wantedFirst = _mm_set1_epi8(a);
    const __m128i wantedLast = _mm_set1_epi8(b);
    // The candidates of 16 starts as bytes, so that four such are joined before one movemask.
    const auto pairsAt = [&](std::size_t offset) {
        const __m128i firsts =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + offset)), bit5);
        const __m128i lasts =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + offset + distance)), bit5);
        return _mm_and_si128(_mm_cmpeq_epi8(firsts, wantedFirst), _mm_cmpeq_epi8(lasts, wantedLast));
    };
    const __m128i any =
        _mm_or_si128(_mm_or_si128(pairsAt(0), pairsAt(16)), _mm_or_si128(pairsAt(32), pairsAt(48)));
    return _mm_movemask_epi8(any) != 0;
#else
    std::uint32_t any = 0;
    for (std::size_t start = 0; start < 64; start += kPairStarts)
        any |= FoldedPairBits(bytes + start, distance, a, b);
    return any != 0;
#endif
}

// The position in a word of the first byte that a BytesEqual mask marks.
inline int FirstMarked(std::uint64_t marks) { return std::countr_zero(marks) / 8; }

// The first byte in [from, limit) that is `a` or `b`, or `limit`.
inline const char* FindEitherByte(const char* from, const char* limit, char a, char b) {
    for (; static_cast<std::size_t>(limit - from) >= kWordBytes; from += kWordBytes) {
        const std::uint64_t word = LoadWord(from);
        const std::uint64_t marks = BytesEqual(word, a) | BytesEqual(word, b);
        if (marks != 0) return from + FirstMarked(marks);
    }
    while (from < limit && *from != a && *from != b) ++from;
    return from;
}

// The places of one byte value in data in memory, front to back, found 64
// bytes at a time as one bit each: the places within those bytes are then
// taken without a search, and without the mispredicted branch that ends a
// search within a dozen bytes.
class TByteFinder {
public:
    TByteFinder() = default;
    TByteFinder(std::string_view data, char byte)
        : End(data.data() + data.size()), Byte(byte), Block(data.data()), Found(FoundInBlock()) {}

    // The first place at or after `from` that holds the byte, or the end of
    // the data. `from` never goes back before an earlier one.
    const char* Next(const char* from) {
        if (from - Block >= kBlockBytes) {
            Block = from;
            Found = FoundInBlock();
        } else if (from > Block) {
            Found &= ~std::uint64_t{0} << (from - Block);
        }
        while (Found == 0) {
            if (End - Block <= kBlockBytes) return End;
            Block += kBlockBytes;
            Found = FoundInBlock();
        }
        return Block + std::countr_zero(Found);
    }

private:
    static constexpr std::ptrdiff_t kBlockBytes = 64;

    std::uint64_t FoundInBlock() const {
        if (End - Block >= kBlockBytes) return ByteBits64(Block, Byte);
        return ByteBitsOfPart(Block, static_cast<std::size_t>(End - Block), Byte);
    }

    const char* End = nullptr;
    char Byte = 0;
    const char* Block = nullptr;  // the 64 bytes that Found describes
    std::uint64_t Found = 0;      // their bytes equal to Byte, less those passed
};
