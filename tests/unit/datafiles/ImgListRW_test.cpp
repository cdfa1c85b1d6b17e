/*
 * Tests the reader of image lists, files that hold bitmap pictures one after another with nothing
 * between them. Each test writes the file's bytes through the fixture, opens a TImageListReader,
 * calls ReadBitmap once per picture and closes it. ReadOne turns each read into a string: the
 * picture's size and top-left colour, "empty", or the message of the thrown error. The
 * parameterised cases show how the reader finds where a picture ends: from its headers, masks,
 * colour table and pixel rows, and not from the file-size or pixel-offset fields.
 */
#include "datafiles/ImgListRW.h"

#include <gtest/gtest.h>

#include <QColor>

#include "fixtures/DataFileWriter.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Errors.h"

namespace {

// QRgb holds alpha, red, green and blue from high byte to low, so QColor::name() prints kRed as
// "#ff0000".
constexpr QRgb kRed = 0xFFFF0000u;
constexpr QRgb kBlue = 0xFF0000FFu;

QImage Filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// What a loader gets from one read: the picture's size and its top-left
// pixel, "empty", or the error's message.
std::string ReadOne(TImageListReader& reader) {
    // Each read gets a fresh Bitmap, so "empty" means the reader put no picture into it.
    Bitmap bitmap;
    try {
        reader.ReadBitmap(bitmap);
    } catch (const Exception& error) {
        return error.what();
    }
    if (bitmap.Empty()) return "empty";
    return std::to_string(bitmap.Width()) + "x" + std::to_string(bitmap.Height()) + " " +
           QColor(bitmap.Image().pixel(0, 0)).name().toStdString();
}

class ImageListTest : public ::testing::Test {
protected:
    // Reads exactly count times; reads past the last picture are expected to give "empty", not an
    // error.
    std::vector<std::string> ReadList(const std::string& bytes, int count) {
        Dir.Write("p.img", bytes);
        TImageListReader reader(Dir.Path() + "p.img");
        reader.Open();
        std::vector<std::string> outcomes;
        for (int i = 0; i < count; ++i) outcomes.push_back(ReadOne(reader));
        reader.Close();
        return outcomes;
    }

    TempDataDir Dir;
};

// The picture of the example: 24 bits, 3 x 2, image size and colours used 0.
BitmapFields ExamplePicture() {
    BitmapFields fields;
    fields.Width = 3;
    fields.Height = 2;
    // Each row of three 24-bit pixels is 9 bytes, padded to 12 so that rows are whole multiples of
    // 4 bytes; 14 + 40 + 2 * 12 = 78.
    fields.Pixels = std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\0\0\0", 12) +
                    std::string("\x0A\x0B\x0C\x0D\x0E\x0F\x10\x11\x12\0\0\0", 12);
    return fields;
}

TEST_F(ImageListTest, ExamplePictureIsSeventyEightBytesOfBottomUpRows) {
    const std::string bytes = ExamplePicture().Bytes();
    ASSERT_EQ(bytes.size(), 78u);
    Dir.Write("p.img", bytes + BitmapFileBytes(Filled(1, 1, kRed)));
    TImageListReader reader(Dir.Path() + "p.img");
    reader.Open();
    Bitmap bitmap;
    reader.ReadBitmap(bitmap);
    // Rows are stored bottom-up and each pixel as blue, green, red, so the second stored row (0A
    // 0B 0C ...) is the top row, with red 0x0C at (0, 0).
    const std::vector<QRgb> expected{qRgb(0x0C, 0x0B, 0x0A), qRgb(0x0F, 0x0E, 0x0D), qRgb(0x12, 0x11, 0x10),
                                     qRgb(0x03, 0x02, 0x01), qRgb(0x06, 0x05, 0x04), qRgb(0x09, 0x08, 0x07)};
    std::vector<QRgb> pixels;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) pixels.push_back(bitmap.Image().pixel(x, y));
    EXPECT_EQ(pixels, expected);
    EXPECT_EQ(ReadOne(reader), "1x1 #ff0000");
    // Once the file ends, further reads give an empty bitmap rather than an error.
    EXPECT_EQ(ReadOne(reader), "empty");
    reader.Close();
}

TEST_F(ImageListTest, MissingFileCannotBeOpened) {
    TImageListReader reader(Dir.Path() + "absent.img");
    try {
        reader.Open();
        FAIL() << "opened a missing file";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + Dir.Path() + "absent.img");
    }
}

TEST_F(ImageListTest, InvalidPictureLeavesTheBitmapAsItWas) {
    Dir.Write("p.img", BitmapFileBytes(Filled(2, 1, kBlue)) + "XM" + std::string(60, '\0'));
    TImageListReader reader(Dir.Path() + "p.img");
    reader.Open();
    Bitmap bitmap;
    reader.ReadBitmap(bitmap);
    // The second picture starts with "XM" instead of the bitmap signature; the read throws and the
    // bitmap keeps the 2x1 blue picture from the first read.
    EXPECT_THROW(reader.ReadBitmap(bitmap), EInvalidGraphic);
    EXPECT_EQ(bitmap.Width(), 2);
    EXPECT_EQ(bitmap.Image().pixel(1, 0), kBlue);
    reader.Close();
}

struct ListCase {
    std::string Name;
    std::string Bytes;
    std::vector<std::string> Expected;  // one entry per read, in order
};

// Lets gtest name a failing case by its Name instead of dumping its bytes.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.Name; }

class ImageListLengthTest : public ImageListTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ImageListLengthTest, EachPictureEndsWhereItsHeadersSay) {
    EXPECT_EQ(ReadList(GetParam().Bytes, static_cast<int>(GetParam().Expected.size())), GetParam().Expected);
}

template <typename Change>
std::string Picture(Change change) {
    BitmapFields fields;
    change(fields);
    return fields.Bytes();
}

const std::string kRedPixel = BitmapFileBytes(Filled(1, 1, kRed));
const std::string kBlueTwoByTwo = BitmapFileBytes(Filled(2, 2, kBlue));

INSTANTIATE_TEST_SUITE_P(
    Files, ImageListLengthTest,
    ::testing::Values(
        ListCase{"ZeroLength", "", {"empty", "empty", "empty"}},
        ListCase{"AsWritten",
                 ImageListBytes({Filled(2, 2, kBlue), Filled(3, 1, kRed)}),
                 {"2x2 #0000ff", "3x1 #ff0000", "empty"}},
        ListCase{"PictureLargerThanTheReadBlock",
                 ImageListBytes({Filled(300, 300, kBlue), Filled(1, 1, kRed)}),
                 {"300x300 #0000ff", "1x1 #ff0000"}},
        ListCase{"FileSizeAndPixelOffsetNotUsed",
                 Picture([](BitmapFields& f) {
                     // The pixels are read right after the headers despite these fields, so 30 20
                     // 10, taken as blue, green, red, gives #102030.
                     f.FileSize = 0;
                     f.PixelOffset = 9999;
                     f.Pixels = std::string("\x30\x20\x10\0", 4);
                 }) + kRedPixel,
                 {"1x1 #102030", "1x1 #ff0000"}},
        ListCase{"GapBeforePixelsIsTakenAsPixels",
                 Picture([](BitmapFields& f) {
                     // The two gap bytes are taken as pixel bytes. The one-pixel row is 4 bytes:
                     // 33 22 11 plus one padding byte. The last two zero bytes are then left in
                     // front of the next picture's signature, so the next read is invalid.
                     f.PixelOffset = 14 + 40 + 2;
                     f.Pixels = std::string("\x33\x22\x11\0\0\0", 6);
                 }) + kRedPixel,
                 {"1x1 #112233", "Bitmap image is not valid"}},
        ListCase{"CoreHeaderEightBitsHas768ByteTable",
                 Picture([](BitmapFields& f) {
                     // With a 12-byte header each table entry is 3 bytes, so an 8-bit picture's
                     // 256 entries take 768 bytes before the pixels.
                     f.HeaderSize = 12;
                     f.BitCount = 8;
                     f.ColorTable.assign(256, kBlue);
                     f.Pixels = std::string("\x05\0\0\0", 4);
                 }) + kRedPixel,
                 {"1x1 #0000ff", "1x1 #ff0000"}},
        ListCase{"SixteenColoursUsedIsA64ByteTable",
                 Picture([](BitmapFields& f) {
                     // Sixteen colours used means 16 four-byte entries, 64 bytes; index 0x0F is
                     // the last entry, red.
                     f.BitCount = 8;
                     f.ColorsUsed = 16;
                     f.ColorTable.assign(16, kRed);
                     f.Pixels = std::string("\x0F\0\0\0", 4);
                 }) + kBlueTwoByTwo,
                 {"1x1 #ff0000", "2x2 #0000ff"}},
        ListCase{"ColoursUsedCountsForTwentyFourBits",
                 Picture([](BitmapFields& f) {
                     // The two-entry table is skipped even at 24 bits; the pixel FF 00 00, as
                     // blue, green, red, is blue.
                     f.ColorsUsed = 2;
                     f.ColorTable.assign(2, kRed);
                     f.Pixels = std::string("\xFF\0\0\0", 4);
                 }) + kRedPixel,
                 {"1x1 #0000ff", "1x1 #ff0000"}},
        ListCase{"BitFieldsMasksFollowTheHeader",
                 Picture([](BitmapFields& f) {
                     // Compression 3 puts three 4-byte masks after the 40-byte header. With these
                     // 5-6-5 masks, the little-endian pixel 0xF800 is full red.
                     f.BitCount = 16;
                     f.Compression = 3;
                     f.Masks = {0xF800, 0x07E0, 0x001F};
                     f.Pixels = std::string("\x00\xF8\0\0", 4);
                 }) + kRedPixel,
                 {"1x1 #ff0000", "1x1 #ff0000"}},
        ListCase{"LargerHeaderCarriesItsMasks",
                 Picture([](BitmapFields& f) {
                     // Here the masks sit inside the 124-byte header, whose last 84 bytes are
                     // HeaderTail. No separate mask block follows, and the next picture still
                     // reads as red.
                     f.HeaderSize = 124;
                     f.BitCount = 32;
                     f.Compression = 3;
                     f.HeaderTail = std::string("\xFF\0\0\0\0\xFF\0\0\0\0\xFF\0", 12) + std::string(72, '\0');
                     f.Pixels = std::string("\x10\x20\x30\x00", 4);
                 }) + kRedPixel,
                 {"1x1 #102030", "1x1 #ff0000"}},
        ListCase{"TopDownRows",
                 Picture([](BitmapFields& f) {
                     // A negative height stores rows top-down, so the first stored row, blue, is
                     // the top-left pixel.
                     f.Height = -2;
                     f.Pixels = std::string("\xFF\0\0\0\0\0\xFF\0", 8);
                 }),
                 {"1x2 #0000ff", "empty"}},
        ListCase{"LastPictureCutShortIsDelivered",
                 kRedPixel + kBlueTwoByTwo.substr(0, kBlueTwoByTwo.size() - 9),
                 {"1x1 #ff0000", "2x2 #000000", "empty"}},
        ListCase{"NotABitmap", "PK" + kRedPixel.substr(2), {"Bitmap image is not valid"}},
        ListCase{
            "PlanesNotOne", Picture([](BitmapFields& f) { f.Planes = 2; }), {"Bitmap image is not valid"}},
        ListCase{"HeaderTooShortForPlanes",
                 Picture([](BitmapFields& f) { f.HeaderSize = 8; }),
                 {"Bitmap image is not valid"}},
        ListCase{"EndsInsideFileHeader", kRedPixel.substr(0, 10), {"Stream read error"}},
        ListCase{"EndsInsideInfoHeader", kRedPixel.substr(0, 30), {"Stream read error"}},
        ListCase{
            "EndsInsideMasks",
            Picture([](BitmapFields& f) {
                // Only one of the masks that compression 3 calls for is written, so the read runs
                // off the end.
                f.BitCount = 32;
                f.Compression = 3;
                f.Masks = {0xFF0000};
            }),
            {"Stream read error"}},
        ListCase{"EndsInsideColourTable",
                 Picture(
                     [](BitmapFields& f) {
                         // An 8-bit picture with no colour count needs 256 entries; only 255 are
                         // written.
                         f.BitCount = 8;
                         f.ColorTable.assign(255, kRed);
                     }),
                 {"Stream read error"}},
        ListCase{"HugeHeaderSize",
                 Picture([](BitmapFields& f) { f.HeaderSize = 0xFFFFFFFF; }) + kRedPixel,
                 {"Stream read error"}},
        ListCase{"HugeColourCount",
                 Picture([](BitmapFields& f) { f.ColorsUsed = 0xFFFFFFFF; }) + kRedPixel,
                 {"Stream read error"}},
        ListCase{"HugeSizeFromFewBytesIsEmpty",
                 Picture([](BitmapFields& f) {
                     // At 1 bit, 30000 pixels are 3752 bytes a row, about 112 MB in all. Only the
                     // ten bytes that ImageSize gives are stored; the picture comes out empty and
                     // the next one is still found.
                     f.Width = 30000;
                     f.Height = 30000;
                     f.BitCount = 1;
                     f.ColorTable = {kRed, kBlue};
                     f.ImageSize = 10;
                     f.Pixels = std::string(10, '\xFF');
                 }) + kRedPixel,
                 {"empty", "1x1 #ff0000"}},
        ListCase{"AbsurdSizeTakesTheRestOfTheFile",
                 Picture([](BitmapFields& f) {
                     // The read is bounded by the file, so this picture takes the rest of it, red
                     // pixel included, and both reads are empty.
                     f.Width = INT32_MAX;
                     f.Height = INT32_MIN;
                     f.BitCount = 0xFFFF;
                 }) + kRedPixel,
                 {"empty", "empty"}}),
    [](const ::testing::TestParamInfo<ListCase>& param) { return param.param.Name; });

}  // namespace
