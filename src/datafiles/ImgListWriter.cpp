/*
 * Writes pictures as 24-bit, bottom-up picture files: a 14-byte file header, a 40-byte info
 * header, then rows padded to four bytes with each pixel stored blue, green, red. ImageListBytes
 * lays these files end to end, and each file's own header sizes let a reader step from one to the
 * next.
 */
#include "datafiles/ImgListWriter.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Lowest byte first, as the headers store their fields.
void PutLittleEndian(std::string& out, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string BitmapFileBytes(const QImage& image) {
    // A null image gives width and height 0, so the file is the 54 header bytes with an image size
    // of 0.
    const QImage rgb = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB888);
    const auto width = static_cast<std::uint32_t>(rgb.width());
    const auto height = static_cast<std::uint32_t>(rgb.height());
    // Width 3 gives (72 + 31) / 32 × 4 = 12 bytes a row: 9 bytes of pixels and 3 of padding.
    const std::uint32_t stride = (width * 24 + 31) / 32 * 4;
    const std::uint32_t imageSize = stride * height;
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize;

    std::string out = "BM";
    out.reserve(pixelOffset + imageSize);
    PutLittleEndian(out, pixelOffset + imageSize, 4);  // file size
    PutLittleEndian(out, 0, 4);                        // two reserved words
    PutLittleEndian(out, pixelOffset, 4);
    PutLittleEndian(out, kInfoHeaderSize, 4);
    PutLittleEndian(out, width, 4);
    PutLittleEndian(out, height, 4);  // positive: rows bottom-up
    PutLittleEndian(out, 1, 2);       // planes
    PutLittleEndian(out, 24, 2);      // bits a pixel
    PutLittleEndian(out, 0, 4);       // no compression
    PutLittleEndian(out, imageSize, 4);
    PutLittleEndian(out, 0, 4);  // horizontal resolution
    PutLittleEndian(out, 0, 4);  // vertical resolution
    PutLittleEndian(out, 0, 4);  // colours used: no table
    PutLittleEndian(out, 0, 4);  // colours important
    // The last scanline goes first, because a positive height means bottom-up rows.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar* line = rgb.constScanLine(y);
        for (std::uint32_t x = 0; x < width; ++x) {
            // The converted image holds red, green, blue, and the file wants them reversed.
            out += static_cast<char>(line[3 * x + 2]);
            out += static_cast<char>(line[3 * x + 1]);
            out += static_cast<char>(line[3 * x]);
        }
        out.append(stride - 3 * width, '\0');
    }
    return out;
}

std::string ImageListBytes(const std::vector<QImage>& pictures) {
    std::string out;
    for (const QImage& picture : pictures) out += BitmapFileBytes(picture);
    return out;
}
