/*
 * Checks that Bitmap's LoadDib turns a DIB header, colour table and raw pixel bytes into the
 * picture a viewer sees, across bit depths, mask layouts, row orders and faulty input. It also
 * checks that LoadDib refuses sizes beyond a bound set by the bytes present, and a last test
 * covers the transparent colour. Headers come from Format or WithMasks, and results are read top
 * row first.
 */
#include "toolkit/Bitmap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kRed = 0xFFFF0000u;
constexpr QRgb kGreen = 0xFF00FF00u;
constexpr QRgb kBlue = 0xFF0000FFu;

// Compression 0 is uncompressed; the cases also pass 1 for run-length data and 3 for the mask
// layout.
DibFormat Format(std::int64_t width, std::int64_t height, int bitCount, std::uint32_t compression = 0) {
    DibFormat format;
    format.Width = width;
    format.Height = height;
    format.BitCount = bitCount;
    format.Compression = compression;
    return format;
}

// Takes the header by value and returns a copy with Masks set.
DibFormat WithMasks(DibFormat format, std::array<std::uint32_t, 3> masks) {
    format.Masks = masks;
    return format;
}

// The picture as a user sees it: rows from the top, pixels from the left.
std::vector<QRgb> Pixels(const Bitmap& bitmap) {
    // Row y = 0 comes first, so a bottom-up file must yield its last stored row first.
    std::vector<QRgb> pixels;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) pixels.push_back(bitmap.Image().pixel(x, y));
    return pixels;
}

// Width is the expected decoded width, 0 when nothing is decoded; Expected holds every pixel in
// the order Pixels reads them.
struct DecodeCase {
    std::string Name;
    DibFormat Format;
    std::vector<QRgb> ColourTable;
    std::string PixelBytes;
    int Width;
    std::vector<QRgb> Expected;
};

class BitmapDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(BitmapDecodeTest, ShowsThePixelsOfTheFile) {
    Bitmap bitmap;
    bitmap.LoadDib(GetParam().Format, GetParam().ColourTable, GetParam().PixelBytes);
    EXPECT_EQ(bitmap.Width(), GetParam().Width);
    EXPECT_EQ(Pixels(bitmap), GetParam().Expected);
}

// Stored rows are padded to a multiple of four bytes, so two 24-bit pixels take 8 bytes per row
// and 16 for two rows. TopDown reuses the BottomUp bytes with height -2 and gets the rows in the
// other order. Indexes past a short colour table, bytes missing at the end, run-length data and a
// 2-bit depth all come out black.
INSTANTIATE_TEST_SUITE_P(
    Forms, BitmapDecodeTest,
    ::testing::Values(
        DecodeCase{
            "OneBit", Format(3, 1, 1), {kRed, kBlue}, std::string("\xA0\0\0\0", 4), 3, {kBlue, kRed, kBlue}},
        DecodeCase{"FourBitIndexPastShortTableIsBlack",
                   Format(3, 1, 4),
                   {kRed, kGreen, kBlue},
                   std::string("\x12\x30\0\0", 4),
                   3,
                   {kGreen, kBlue, kBlack}},
        DecodeCase{
            "EightBit", Format(2, 1, 8), {kRed, kGreen}, std::string("\x01\xC8\0\0", 4), 2, {kGreen, kBlack}},
        DecodeCase{"SixteenBitFiveFiveFive",
                   Format(3, 1, 16),
                   {},
                   std::string("\x00\x7C\xE0\x03\x1F\x00\0\0", 8),
                   3,
                   {kRed, kGreen, kBlue}},
        DecodeCase{"SixteenBitFieldsFiveSixFive",
                   WithMasks(Format(2, 1, 16, 3), {0xF800, 0x07E0, 0x001F}),
                   {},
                   std::string("\x00\xF8\x10\x84", 4),
                   2,
                   {kRed, qRgb(132, 130, 132)}},
        DecodeCase{"TwentyFourBitBottomUp",
                   Format(2, 2, 24),
                   {},
                   std::string("\xFF\0\0\0\xFF\0\0\0\0\0\xFF\xFF\xFF\xFF\0\0", 16),
                   2,
                   {kRed, 0xFFFFFFFFu, kBlue, kGreen}},
        DecodeCase{"TwentyFourBitTopDown",
                   Format(2, -2, 24),
                   {},
                   std::string("\xFF\0\0\0\xFF\0\0\0\0\0\xFF\xFF\xFF\xFF\0\0", 16),
                   2,
                   {kBlue, kGreen, kRed, 0xFFFFFFFFu}},
        DecodeCase{"ThirtyTwoBitIgnoresTheFourthByte",
                   Format(2, 1, 32),
                   {},
                   std::string("\x03\x02\x01\x00\xFF\0\0\x80", 8),
                   2,
                   {qRgb(1, 2, 3), kBlue}},
        DecodeCase{"ThirtyTwoBitFields",
                   WithMasks(Format(1, 1, 32, 3), {0x000000FF, 0x0000FF00, 0x00FF0000}),
                   {},
                   std::string("\x10\x20\x30\x00", 4),
                   1,
                   {qRgb(0x10, 0x20, 0x30)}},
        DecodeCase{"CutShortIsBlack",
                   Format(2, 2, 24),
                   {},
                   std::string("\xFF\0\0\x01", 4),
                   2,
                   {kBlack, kBlack, kBlue, kBlack}},
        DecodeCase{"RunLengthIsBlack",
                   Format(2, 1, 8, 1),
                   {kRed},
                   std::string("\x02\x00\0\1", 4),
                   2,
                   {kBlack, kBlack}},
        DecodeCase{"TwoBitIsBlack",
                   Format(2, 1, 2),
                   {kRed, kGreen},
                   std::string("\x50\0\0\0", 4),
                   2,
                   {kBlack, kBlack}},
        DecodeCase{"NoWidthIsEmpty", Format(0, 5, 24), {}, std::string(4, '\xFF'), 0, {}},
        DecodeCase{"NegativeWidthIsEmpty", Format(-2, 1, 24), {}, std::string(8, '\xFF'), 0, {}}),
    [](const ::testing::TestParamInfo<DecodeCase>& param) { return param.param.Name; });

// PresentBytes counts the zero bytes supplied; Decoded says whether a picture results.
struct BoundCase {
    std::int64_t Width;
    std::int64_t Height;
    int BitCount;
    std::size_t PresentBytes;
    bool Decoded;
};

class BitmapBoundTest : public ::testing::TestWithParam<BoundCase> {};

// A header may claim any size: only what the pixel bytes present could fill,
// plus a fixed allowance, is ever allocated.
TEST_P(BitmapBoundTest, DecodesOnlyWithinTheBound) {
    const BoundCase& c = GetParam();
    Bitmap bitmap;
    bitmap.LoadDib(Format(c.Width, c.Height, c.BitCount), {}, std::string(c.PresentBytes, '\0'));
    EXPECT_EQ(!bitmap.Empty(), c.Decoded) << c.Width << " x " << c.Height;
    if (c.Decoded) {
        // Zero bytes read as black, so this also shows the last column was really decoded.
        EXPECT_EQ(bitmap.Image().pixel(bitmap.Width() - 1, 0), kBlack);
    }
}

// With no bytes, 1024 by 1024 at 24 bits decodes but 1025 columns do not; at 2048 by 2048 with one
// bit, all 524288 bytes allow it while 100 do not. A width of 32768 or a height of -32768 is
// refused even with every byte present.
INSTANTIATE_TEST_SUITE_P(
    Sizes, BitmapBoundTest,
    ::testing::Values(BoundCase{1024, 1024, 24, 0, true}, BoundCase{1025, 1024, 24, 0, false},
                      BoundCase{2048, 2048, 1, 2048 * 2048 / 8, true}, BoundCase{2048, 2048, 1, 100, false},
                      BoundCase{32767, 32, 1, 0, true}, BoundCase{32768, 1, 24, 32768 * 3, false},
                      BoundCase{1, -32768, 24, 32768 * 4, false}, BoundCase{1, INT32_MIN, 1, 1000, false},
                      BoundCase{INT32_MAX, INT32_MAX, 32, 1000, false}));

// With the colour set but transparency off, the first pixel stays opaque; turning transparency on
// clears that pixel's alpha while the second keeps its green.
TEST(BitmapTest, TransparentColourIsClearedOnlyWhereDrawnTransparently) {
    Bitmap bitmap;
    bitmap.LoadDib(Format(2, 1, 24), {}, std::string("\xFF\0\0\0\xFF\0\0\0", 8));
    bitmap.SetTransparentColor(kBlue);
    EXPECT_EQ(qAlpha(bitmap.DrawableImage().pixel(0, 0)), 255);
    bitmap.SetTransparent(true);
    EXPECT_EQ(qAlpha(bitmap.DrawableImage().pixel(0, 0)), 0);
    EXPECT_EQ(bitmap.DrawableImage().pixel(1, 0), kGreen);
}

}  // namespace
