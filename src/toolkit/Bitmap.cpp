/*
 * Decodes a bitmap file's pixel array into a QImage and makes transparent copies for drawing.
 * LoadDib checks the header's size against fixed limits and the bytes present. A RowDecoder,
 * chosen from the bit count and compression, then turns each file row into an image line, flipping
 * bottom-up files. Short rows and undecodable forms come out black rather than being rejected.
 */
#include "toolkit/Bitmap.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr QRgb kBlack = 0xFF000000u;

// One colour channel of a 16- or 32-bit pixel, scaled to 8 bits.
struct Channel {
    // Shift is the mask's lowest set bit and Bits its width: for 0x03E0 that is Shift 5, Bits 5. A
    // zero mask gives Shift 0 and Bits 0, and so level 0.
    explicit Channel(std::uint32_t mask)
        : Mask(mask), Shift(mask == 0 ? 0 : std::countr_zero(mask)), Bits(std::bit_width(mask >> Shift)) {}

    int Level(std::uint32_t pixel) const {
        const std::uint32_t value = (pixel & Mask) >> Shift;
        // Channels of 8 or more bits keep their top 8 bits; narrower ones are stretched with
        // rounding so the full value reaches 255. For example, at 5 bits, 16 gives (4080+15)/31 =
        // 132.
        if (Bits >= 8) return static_cast<int>(value >> (Bits - 8));
        if (Bits == 0) return 0;
        const std::uint32_t top = (1u << Bits) - 1;
        return static_cast<int>((value * 255 + top / 2) / top);
    }

    std::uint32_t Mask;
    int Shift;
    int Bits;
};

// Used when the file gives no masks: 5-5-5 for 16 bits, 8-8-8 for 32 bits.
std::array<std::uint32_t, 3> DefaultMasks(int bitCount) {
    if (bitCount == 16) return {0x7C00, 0x03E0, 0x001F};
    return {0xFF0000, 0x00FF00, 0x0000FF};
}

// Turns one row of the file's pixel array into a row of the image; whatever
// the row lacks, or cannot be decoded, is black.
class RowDecoder {
public:
    RowDecoder(const DibFormat& format, const std::vector<QRgb>& colourTable)
        : Width(static_cast<int>(format.Width)), BitCount(format.BitCount) {
        const bool plain = format.Compression == DibFormat::Plain;
        const bool bitFields = format.Compression == DibFormat::BitFields;
        if (plain && (BitCount == 1 || BitCount == 4 || BitCount == 8)) {
            Form = Kind::Indexed;
            // Every index the pixels can hold gets a colour, so a short table
            // cannot send a pixel past its end.
            Palette.assign(std::size_t{1} << BitCount, kBlack);
            std::copy_n(colourTable.begin(), std::min(colourTable.size(), Palette.size()), Palette.begin());
        } else if (plain && BitCount == 24) {
            Form = Kind::Rgb24;
        } else if ((plain || bitFields) && (BitCount == 16 || BitCount == 32)) {
            Form = Kind::Masked;
            // Masks from the header count only for bit-field files; plain 16- and 32-bit files
            // always use the defaults.
            const auto masks = bitFields && format.Masks ? *format.Masks : DefaultMasks(BitCount);
            Channels = {Channel(masks[0]), Channel(masks[1]), Channel(masks[2])};
        }
    }

    bool Decodes() const { return Form != Kind::Unsupported; }

    // 24-bit rows are kept as the file has them, so they take one copy a row;
    // everything else is widened to 32 bits.
    QImage::Format ImageFormat() const {
        return Form == Kind::Rgb24 ? QImage::Format_BGR888 : QImage::Format_RGB32;
    }

    void Decode(const uchar* row, std::size_t available, uchar* imageLine) const {
        // count is the number of pixels the row bytes really hold, capped at the width. For
        // example, 10 bytes of 4-bit pixels give 20 even when the width is 30.
        const int count =
            Form == Kind::Unsupported
                ? 0
                : static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(Width),
                                                           available * 8 / static_cast<unsigned>(BitCount)));
        if (Form == Kind::Rgb24) {
            const auto bytes = static_cast<std::size_t>(count) * 3;
            if (bytes > 0) std::memcpy(imageLine, row, bytes);
            // Only Width*3 bytes of the line are used; the part the file did not cover is zeroed,
            // which is black.
            std::memset(imageLine + bytes, 0, static_cast<std::size_t>(Width) * 3 - bytes);
            return;
        }
        auto* line = reinterpret_cast<QRgb*>(imageLine);
        if (Form == Kind::Indexed) {
            // Indexed pixels are packed from the high bits. At 4 bits, x=3 sits in byte 1 with
            // shift 8-4*(1+1) = 0, the low nibble.
            const int perByte = 8 / BitCount;
            const unsigned indexMask = (1u << BitCount) - 1;
            for (int x = 0; x < count; ++x) {
                const int shift = 8 - BitCount * (x % perByte + 1);
                line[x] = Palette[(row[x / perByte] >> shift) & indexMask];
            }
        } else if (Form == Kind::Masked) {
            const int bytes = BitCount / 8;
            for (int x = 0; x < count; ++x, row += bytes) {
                // Each pixel is read as a little-endian field of 2 or 4 bytes before its channels
                // are split out.
                const std::uint32_t pixel = LittleEndian(row, bytes);
                line[x] = qRgb(Channels[0].Level(pixel), Channels[1].Level(pixel), Channels[2].Level(pixel));
            }
        }
        // Pixels past count are set black, which covers every pixel of an unsupported form.
        std::fill(line + count, line + Width, kBlack);
    }

private:
    enum class Kind { Unsupported, Indexed, Rgb24, Masked };

    int Width;
    int BitCount;
    Kind Form = Kind::Unsupported;
    std::vector<QRgb> Palette;
    std::array<Channel, 3> Channels{Channel(0), Channel(0), Channel(0)};
};

}  // namespace

void Bitmap::LoadDib(const DibFormat& format, const std::vector<QRgb>& colourTable, std::string_view pixels) {
    const std::int64_t width = format.Width;
    const std::int64_t height = format.Height < 0 ? -format.Height : format.Height;
    const auto present = static_cast<std::int64_t>(pixels.size());
    // The pixel count may go beyond eight per byte present only by FreePixels. A 100-byte array
    // allows at most 800 + 1048576 pixels, so a header alone cannot force a huge allocation.
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide ||
        width * height > 8 * present + FreePixels) {
        Picture = QImage();
        return;
    }
    const RowDecoder decoder(format, colourTable);
    QImage image(static_cast<int>(width), static_cast<int>(height), decoder.ImageFormat());
    // QImage is null when its memory could not be had, and the bitmap is then left empty.
    if (image.isNull()) {
        Picture = QImage();
        return;
    }
    // File rows are padded to whole 32-bit words. For example, 10 pixels at 24 bits is 240 bits,
    // rounded up to 256, so the stride is 32 bytes.
    const auto stride = static_cast<std::size_t>((width * format.BitCount + 31) / 32 * 4);
    const bool bottomUp = format.Height > 0;
    for (int row = 0; row < static_cast<int>(height); ++row) {
        const std::size_t offset = static_cast<std::size_t>(row) * stride;
        // Rows lying wholly past the end of the bytes get 0 available and decode all black; a
        // partial last row decodes what it has.
        const std::size_t available = offset < pixels.size() ? std::min(stride, pixels.size() - offset) : 0;
        // With nothing available, the pointer stays at the array's start instead of moving past
        // the data.
        const auto* data = reinterpret_cast<const uchar*>(pixels.data()) + (available > 0 ? offset : 0);
        const int y = bottomUp ? static_cast<int>(height) - 1 - row : row;
        decoder.Decode(data, available, image.scanLine(y));
    }
    Picture = std::move(image);
}

// Builds a decoder with an empty colour table only to ask whether the form is supported.
bool Bitmap::Decodes(const DibFormat& format) { return RowDecoder(format, {}).Decodes(); }

QImage Bitmap::DrawableImage() const {
    if (!IsTransparent || Picture.isNull()) return Picture;
    QImage result = Picture.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced on both sides, so only the red, green and blue values are compared.
    const QRgb key = TransparentRgb | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] | 0xFF000000u) == key) line[x] = 0;
    }
    return result;
}
