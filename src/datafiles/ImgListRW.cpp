/*
 * Reads the pictures of an image list one at a time: a 14-byte file header, an info header of any
 * of the known sizes, a colour table, then the pixel array. ReadBitmap notes how much of the file
 * remains before and after the headers and table, so it knows where the pixels start. It takes the
 * pixels right there, however long its headers say they are, and clamps that length to what the
 * file still holds. The pixels go to the bitmap as a view from the file's block or from the Pixels
 * scratch, and the layout found is kept in Last.
 */
#include "datafiles/ImgListRW.h"

#include <algorithm>
#include <array>
#include <limits>

#include "toolkit/Bitmap.h"
#include "toolkit/Errors.h"

namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
// The standard header's fields up to and including the three colour masks
// that the larger headers carry; anything beyond is skipped unread.
constexpr std::size_t kHeaderFieldsKept = 52;
constexpr std::size_t kMaxColours = 256;

std::uint32_t Field32(const unsigned char* bytes, std::size_t offset) { return LittleEndian(bytes + offset, 4); }
std::uint16_t Field16(const unsigned char* bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(LittleEndian(bytes + offset, 2));
}

// What the reader takes from the headers: the pixel layout for the bitmap and
// the two numbers that decide how long the picture is.
struct PictureHeader {
    DibFormat Format;
    bool Core = false;
    std::uint32_t ColoursUsed = 0;
    std::uint32_t ImageSize = 0;
    std::uint32_t PixelOffset = 0;  // not used for reading
};

void ReadInto(TBufferedFile& file, unsigned char* destination, std::size_t count) {
    file.Read(reinterpret_cast<char*>(destination), count);
}

PictureHeader ReadHeaders(TBufferedFile& file) {
    std::array<unsigned char, 14> fileHeader{};
    ReadInto(file, fileHeader.data(), fileHeader.size());
    // Of the rest of the file header only the pixel offset at byte 10 is kept, and only to report
    // it.
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M') throw EInvalidGraphic();

    // Fields that a short header does not reach read as 0.
    std::array<unsigned char, kHeaderFieldsKept> info{};
    // The info header's first four bytes give its size, and that size decides the layout of
    // everything after them.
    ReadInto(file, info.data(), 4);
    const std::uint32_t headerSize = Field32(info.data(), 0);
    PictureHeader header;
    header.PixelOffset = Field32(fileHeader.data(), 10);
    std::uint16_t planes = 0;
    // A 12-byte core header has 16-bit sizes and no compression, image size or colours-used
    // fields, so those stay 0.
    if (headerSize == kCoreHeaderSize) {
        ReadInto(file, info.data() + 4, 8);
        header.Core = true;
        header.Format.Width = Field16(info.data(), 4);
        header.Format.Height = Field16(info.data(), 6);
        planes = Field16(info.data(), 8);
        header.Format.BitCount = Field16(info.data(), 10);
    } else {
        // For a 124-byte header, rest is 120, kept is 48 and 72 bytes are skipped. For a 40-byte
        // header, 36 bytes are kept and the mask fields stay 0 from the zeroed array. A stated
        // size below 4 reads nothing more.
        const std::uint64_t rest = headerSize > 4 ? headerSize - 4 : 0;
        const std::size_t kept = static_cast<std::size_t>(std::min<std::uint64_t>(rest, info.size() - 4));
        ReadInto(file, info.data() + 4, kept);
        file.Skip(rest - kept);
        header.Format.Width = static_cast<std::int32_t>(Field32(info.data(), 4));
        header.Format.Height = static_cast<std::int32_t>(Field32(info.data(), 8));
        planes = Field16(info.data(), 12);
        header.Format.BitCount = Field16(info.data(), 14);
        header.Format.Compression = Field32(info.data(), 16);
        header.ImageSize = Field32(info.data(), 20);
        header.ColoursUsed = Field32(info.data(), 32);
        // Masks are taken from the header only when it is long enough to hold them.
        if (headerSize >= kHeaderFieldsKept)
            header.Format.Masks = {Field32(info.data(), 40), Field32(info.data(), 44),
                                   Field32(info.data(), 48)};
    }
    if (planes != 1) throw EInvalidGraphic();

    const int bitCount = header.Format.BitCount;
    // A 40-byte header with bit fields is followed by its three masks as a separate 12 bytes,
    // ahead of any colour table.
    if (headerSize == kInfoHeaderSize && (bitCount == 16 || bitCount == 32) &&
        header.Format.Compression == DibFormat::BitFields) {
        std::array<unsigned char, 12> masks{};
        ReadInto(file, masks.data(), masks.size());
        header.Format.Masks = {Field32(masks.data(), 0), Field32(masks.data(), 4), Field32(masks.data(), 8)};
    }
    return header;
}

std::uint64_t ColourCount(const PictureHeader& header) {
    // An info header's colours-used field wins; otherwise 1, 4 and 8 bits have a full table and
    // deeper pixels have none.
    if (header.ColoursUsed != 0 && !header.Core) return header.ColoursUsed;
    switch (header.Format.BitCount) {
        case 1:
            return 2;
        case 4:
            return 16;
        case 8:
            return 256;
        default:
            return 0;
    }
}

// Only the first 256 entries can be reached by a pixel; the rest are skipped.
std::vector<QRgb> ReadColourTable(TBufferedFile& file, const PictureHeader& header) {
    const std::uint64_t count = ColourCount(header);
    const std::uint64_t entrySize = header.Core ? 3 : 4;
    // Checked before anything is allocated, so a colours-used of 0xFFFFFFFF fails here. As a
    // 64-bit product it cannot overflow.
    if (count * entrySize > file.Remaining()) throw EReadError();
    // With a count of 300 in a 40-byte header, 256 entries are read and 44 × 4 = 176 bytes are
    // skipped.
    std::vector<QRgb> colours(static_cast<std::size_t>(std::min<std::uint64_t>(count, kMaxColours)));
    for (QRgb& colour : colours) {
        std::array<unsigned char, 4> entry{};
        ReadInto(file, entry.data(), static_cast<std::size_t>(entrySize));
        // Entries hold blue, green, red; the fourth byte of an info header's entry is ignored.
        colour = qRgb(entry[2], entry[1], entry[0]);
    }
    file.Skip((count - colours.size()) * entrySize);
    return colours;
}

// The pixel array's length by the size and bit count; far beyond any file
// when a header claims the absurd.
std::uint64_t LengthBySize(const DibFormat& format) {
    // Rows are padded to a multiple of four bytes: width 10 at 24 bits gives (240 + 31) / 32 × 4 =
    // 32 bytes. A zero or negative width gives 0.
    const std::int64_t rowBytes = (format.Width * format.BitCount + 31) / 32 * 4;
    if (rowBytes <= 0) return 0;
    // A negative height marks rows stored top-down, and the row count is its magnitude.
    const auto rows = static_cast<std::uint64_t>(format.Height < 0 ? -format.Height : format.Height);
    const auto row = static_cast<std::uint64_t>(rowBytes);
    // An overflowing product gives the largest value, which the reader then clamps to the bytes
    // remaining.
    if (rows > std::numeric_limits<std::uint64_t>::max() / row)
        return std::numeric_limits<std::uint64_t>::max();
    return row * rows;
}

// The pixel array's length by the image-size field, or by the size when that is 0.
std::uint64_t PixelArrayLength(const PictureHeader& header) {
    return header.ImageSize != 0 ? header.ImageSize : LengthBySize(header.Format);
}

}  // namespace

void TImageListReader::Open() {
    if (!File.Open(FileName)) throw EFOpenError(FileName);
}

void TImageListReader::ReadBitmap(Bitmap& bitmap) {
    if (!File.IsOpen()) throw EInOutError(kFileNotOpen);
    // Cleared first, so a failure below leaves Present false.
    Last = TPictureLayout();
    // At the end of the file the image is empty, the layout stays as cleared, and nothing is
    // raised.
    if (File.Remaining() == 0) {
        bitmap.SetImage(QImage());
        return;
    }
    // Remaining counts down, so the difference is the bytes consumed. For example, 1000 remaining
    // before and 946 after the 14 + 40 header bytes gives a pixel start of 54.
    const std::uint64_t pictureStart = File.Remaining();
    const PictureHeader header = ReadHeaders(File);
    const std::vector<QRgb> colours = ReadColourTable(File, header);
    const std::uint64_t pixelStart = pictureStart - File.Remaining();
    const std::uint64_t wanted = PixelArrayLength(header);
    // A short file yields fewer bytes. The headers' length is kept as PixelBytes and what was
    // actually taken as PixelBytesRead.
    const auto length = static_cast<std::size_t>(std::min(wanted, File.Remaining()));
    // Take's view lasts only until the next read, so the bitmap gets it before anything else
    // reads.
    bitmap.LoadDib(header.Format, colours, File.Take(length, Pixels));
    Last = {true, header.Format, wanted, length, pixelStart, header.PixelOffset, LengthBySize(header.Format)};
}
