#include "datafiles/TableLines.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

namespace {

std::vector<std::string> AllLines(std::string_view data) {
    std::vector<std::string> read;
    ForEachLine(data, false, [&](std::string_view line) {
        read.emplace_back(line);
        return true;
    });
    return read;
}

// The lines are cut at CRs found 64 bytes at a time: every line end must be
// found wherever it falls in such a block, an LF right after it included.
TEST(TableLinesTest, FindsLineEndsAtEveryPlaceInABlock) {
    for (std::size_t length = 0; length <= 200; ++length) {
        const std::string first(length, 'x');
        for (const std::string lineEnd : {"\r", "\r\n"}) {
            const std::string data = first + lineEnd + "y\r\n\nz" + lineEnd + first + "\r";
            EXPECT_EQ(AllLines(data), (std::vector<std::string>{first, "y", "\nz", first}))
                << length << " bytes, line end " << lineEnd.size();
        }
    }
}

TEST(TableLinesTest, EmptyDataHasNoLines) { EXPECT_EQ(AllLines(""), std::vector<std::string>{}); }

TEST(TableLinesTest, StopsWhereTheTakerSays) {
    const std::string data = "a\r\nb\r\nc";
    int taken = 0;
    const char* stop = ForEachLine(data, false, [&](std::string_view) { return ++taken < 2; });
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(std::string_view(stop), "c");
}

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

// Data read in parts: lines taken from a first part that more may follow,
// then from the rest of the data onwards from where that stopped, must be
// the lines of the data read whole, wherever it was cut.
TEST(TableLinesTest, LinesOfDataInPartsAreTheLinesOfTheWhole) {
    TRandomTable random(5);
    for (int sample = 0; sample < 300; ++sample) {
        const std::string data = random.Bytes(static_cast<std::size_t>(sample % 90));
        for (std::size_t cut = 0; cut <= data.size(); ++cut) {
            std::vector<std::string> lines;
            const auto take = [&](std::string_view line) {
                lines.emplace_back(line);
                return true;
            };
            const char* stop = ForEachLine(std::string_view(data).substr(0, cut), true, take);
            ForEachLine(std::string_view(stop, static_cast<std::size_t>(data.data() + data.size() - stop)), false,
                        take);
            ASSERT_EQ(lines, AllLines(data)) << "sample " << sample << " cut at " << cut;
        }
    }
}

// The block cursor looks only at tabs and counts CRs; it must end each block
// exactly where reading the block line by line ends it, having counted the
// lines read.
TEST(BlockCursorTest, EndsEachBlockWhereReadingItLineByLineDoes) {
    TRandomTable random(7);
    for (int sample = 0; sample < 2000; ++sample) {
        const std::string data = random.Bytes(static_cast<std::size_t>(sample % 150));
        const char* const end = data.data() + data.size();
        TBlockCursor blocks(data, data.data());
        for (const char* block = data.data(); block != end;) {
            const std::ptrdiff_t start = block - data.data();
            int lines = 0;
            block = ReadBlock(std::string_view(block, static_cast<std::size_t>(end - block)),
                              [&](std::string_view) {
                                  ++lines;
                                  return true;
                              });
            ASSERT_FALSE(blocks.Eof()) << "block at " << start << " of sample " << sample;
            ASSERT_EQ(blocks.SkipBlock(), lines) << "block at " << start << " of sample " << sample;
            ASSERT_EQ(blocks.Position() - data.data(), block - data.data())
                << "block at " << start << " of sample " << sample;
        }
        EXPECT_TRUE(blocks.Eof());
    }
}

TEST(ByteBitsTest, BitCountCountsTheSetBits) {
    std::uint64_t bits = 0x9E3779B97F4A7C15;
    for (const std::uint64_t fixed :
         {std::uint64_t{0}, ~std::uint64_t{0}, std::uint64_t{1} << 63, std::uint64_t{1}})
        EXPECT_EQ(BitCount(fixed), std::popcount(fixed)) << fixed;
    for (int sample = 0; sample < 1000; ++sample) {
        bits ^= bits << 13;
        bits ^= bits >> 7;
        bits ^= bits << 17;
        ASSERT_EQ(BitCount(bits), std::popcount(bits)) << bits;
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

TEST(ByteBitsTest, AnyPairOf64IsAnyCandidateOfItsStarts) {
    TRandomTable random(17);
    for (int sample = 0; sample < 500; ++sample) {
        const std::string bytes = random.Bytes(64 + 3);
        for (std::size_t distance : {0, 1, 3}) {
            bool any = false;
            for (std::size_t start = 0; start < 64; start += 8)
                any = any || FoldedPairBitsPortable(bytes.data() + start, distance, 'a', 'b') != 0;
            ASSERT_EQ(AnyFoldedPair64(bytes.data(), distance, 'a', 'b'), any) << sample;
        }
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
