#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A little-endian unsigned field of 1 to 4 bytes, as picture files store them.
inline std::uint32_t LittleEndian(const unsigned char* bytes, int byteCount) {
    std::uint32_t value = 0;
    for (int i = byteCount - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

// How a picture file's headers say its pixel array is laid out.
struct DibFormat {
    static constexpr std::uint32_t Plain = 0;
    static constexpr std::uint32_t BitFields = 3;

    std::int64_t Width = 0;
    std::int64_t Height = 0;  // negative: rows run top to bottom
    int BitCount = 0;
    std::uint32_t Compression = Plain;
    std::optional<std::array<std::uint32_t, 3>> Masks;  // red, green, blue, when the file gives them
};

// The toolkit's picture: may be empty; copies are independent. The image list
// reader fills it; pages draw it.
class Bitmap {
public:
    // Pictures larger than this on either side are not decoded.
    static constexpr std::int64_t MaxSide = 32767;
    // However small its pixel array, a picture may have this many pixels; more
    // than that only as far as its pixel bytes present could fill them at one
    // bit each. So a header can never make the decode allocate much beyond what
    // the file holds.
    static constexpr std::int64_t FreePixels = 1 << 20;

    bool Empty() const { return Picture.isNull(); }
    int Width() const { return Picture.width(); }
    int Height() const { return Picture.height(); }

    const QImage& Image() const { return Picture; }
    void SetImage(QImage image) { Picture = std::move(image); }
    void Clear() { *this = Bitmap(); }

    // Takes the picture a file describes: 1, 4, 8, 16, 24 or 32 bits, plain or
    // bit fields, either row order. Pixels the array lacks are black, and so is
    // a pixel form we cannot decode. A picture of no pixels, or beyond the
    // bounds above, leaves the bitmap empty.
    void LoadDib(const DibFormat& format, const std::vector<QRgb>& colourTable, std::string_view pixels);
    // Whether LoadDib decodes pixels of this form; the others come out black.
    static bool Decodes(const DibFormat& format);

    // Pixels of the transparent colour are not drawn where the picture is drawn transparently.
    bool Transparent() const { return IsTransparent; }
    void SetTransparent(bool transparent) { IsTransparent = transparent; }
    QRgb TransparentColor() const { return TransparentRgb; }
    void SetTransparentColor(QRgb colour) { TransparentRgb = colour; }

    // The picture with every pixel of the transparent colour cleared, ready for
    // drawing over a background (the image itself when it is not transparent).
    QImage DrawableImage() const;

private:
    QImage Picture;
    bool IsTransparent = false;
    QRgb TransparentRgb = 0;
};
