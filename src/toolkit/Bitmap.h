#pragma once

#include <QImage>

// The toolkit's picture: may be empty; copies are independent. The image list
// reader fills it; pages draw it.
class Bitmap {
public:
    bool Empty() const { return Picture.isNull(); }
    int Width() const { return Picture.width(); }
    int Height() const { return Picture.height(); }

    const QImage& Image() const { return Picture; }
    void SetImage(QImage image) { Picture = std::move(image); }
    void Clear() { *this = Bitmap(); }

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
