#include "datafiles/TableLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> AllLines(const std::string& data) {
    TLineCursor lines(data);
    std::vector<std::string> read;
    while (!lines.Eof()) read.emplace_back(lines.ReadLine());
    return read;
}

// The cursor takes its CRs 64 bytes at a time: every line end must be found
// wherever it falls in such a block, an LF right after it included.
TEST(LineCursorTest, FindsLineEndsAtEveryPlaceInABlock) {
    for (std::size_t length = 0; length <= 200; ++length) {
        const std::string first(length, 'x');
        for (const std::string lineEnd : {"\r", "\r\n"}) {
            const std::string data = first + lineEnd + "y\r\n\nz" + lineEnd + first + "\r";
            EXPECT_EQ(AllLines(data), (std::vector<std::string>{first, "y", "\nz", first}))
                << length << " bytes, line end " << lineEnd.size();
        }
    }
}

TEST(LineCursorTest, EmptyDataHasNoLines) { EXPECT_EQ(AllLines(""), std::vector<std::string>{}); }

// A small deterministic generator, so that a failure names its input.
class TRandomTable {
public:
    explicit TRandomTable(std::uint32_t seed) : State(seed) {}
    std::string Bytes(std::size_t length) {
        static const char kAlphabet[] = {'a', 'b', '\t', '\t', '\r', '\r', '\n', ' '};
        std::string bytes;
        for (std::size_t i = 0; i < length; ++i) {
            State = State * 1103515245 + 12345;
            bytes += kAlphabet[(State >> 16) % sizeof kAlphabet];
        }
        return bytes;
    }

private:
    std::uint32_t State;
};

// The block cursor looks only at tabs; it must end each block exactly where
// reading the block line by line ends it.
TEST(BlockCursorTest, EndsEachBlockWhereReadingItLineByLineDoes) {
    TRandomTable random(7);
    for (int sample = 0; sample < 2000; ++sample) {
        const std::string data = random.Bytes(static_cast<std::size_t>(sample % 150));
        TLineCursor lines(data);
        TBlockCursor blocks(data, data.data());
        while (!lines.Eof()) {
            const std::ptrdiff_t start = lines.Position() - data.data();
            ReadBlock(lines, [](std::string_view) { return true; });
            ASSERT_FALSE(blocks.Eof()) << "block at " << start << " of sample " << sample;
            blocks.SkipBlock();
            ASSERT_EQ(blocks.Position() - data.data(), lines.Position() - data.data())
                << "block at " << start << " of sample " << sample;
        }
        EXPECT_TRUE(blocks.Eof());
    }
}

// The fast form of finding a byte in 64 must agree with the one every
// machine builds.
TEST(ByteBitsTest, FastAndPortableFormsAgree) {
    TRandomTable random(11);
    for (int sample = 0; sample < 500; ++sample) {
        const std::string bytes = random.Bytes(64);
        for (const char byte : {'\t', '\r', '\n', 'a'})
            ASSERT_EQ(ByteBits64(bytes.data(), byte), ByteBits64Portable(bytes.data(), byte)) << sample;
    }
}

TEST(ByteBitsTest, FastAndPortablePairsAgree) {
    TRandomTable random(13);
    for (int sample = 0; sample < 500; ++sample) {
        const std::string bytes = random.Bytes(2 * kPairStarts + 3);
        for (std::size_t distance : {0, 1, 3}) {
            const std::uint32_t fast = FoldedPairBits(bytes.data(), distance, 'a', '\t' | 0x20);
            for (std::size_t part = 0; part < kPairStarts; part += 8)
                ASSERT_EQ(fast >> part & 0xFF,
                          FoldedPairBitsPortable(bytes.data() + part, distance, 'a', '\t' | 0x20))
                    << sample;
        }
    }
}

TEST(DataOfTest, EndsAtTheFirstEndOfDataByte) {
    EXPECT_EQ(DataOf("ab\x1A"
                     "cd\x1A"),
              "ab");
    EXPECT_EQ(DataOf("abc"), "abc");
    EXPECT_EQ(DataOf("\x1A"), "");
}

}  // namespace
