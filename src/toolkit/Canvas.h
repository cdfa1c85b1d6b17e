#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class Bitmap;

// Drawing into a picture the way the pages paint their tabs, rows and marks:
// in the picture's logical pixels, whatever its device pixel ratio, so text
// drawn into a picture for a high-density screen is as sharp as a label's.
class TCanvas {
public:
    explicit TCanvas(QImage& picture) : Picture(picture) {}

    // A white picture of the given logical size at `devicePixelRatio`.
    static QImage NewPicture(int width, int height, qreal devicePixelRatio);

    QColor BrushColor() const { return Brush; }
    void SetBrushColor(const QColor& colour) { Brush = colour; }
    const QFont& Font() const { return TextFont; }
    void SetFont(const QFont& font) { TextFont = font; }
    void SetFontColor(const QColor& colour) { FontColour = colour; }

    // Left, top, right, bottom, the right and bottom edges left out, in the brush colour.
    void FillRect(int left, int top, int right, int bottom);
    // Paints, in the brush colour, every pixel reached from (x, y) without
    // crossing `border`; on a fresh picture that is the whole picture.
    void FloodFill(int x, int y, const QColor& border);
    int TextWidth(const QString& text) const;
    // The text with its top-left corner at (x, y) on an opaque background of the brush colour.
    void TextOut(int x, int y, const QString& text);
    QColor Pixel(int x, int y) const;
    // At its own logical size, every pixel as it is.
    void Draw(int x, int y, const QImage& image);
    // With the picture's transparent colour left out, so what lies below shows through.
    void DrawTransparent(int x, int y, const Bitmap& picture);

private:
    QImage& Picture;
    QColor Brush = Qt::white;
    QColor FontColour = Qt::black;
    QFont TextFont;
};

// The fonts the pages name, found on this system. Where the system lacks one,
// Liberation Sans stands in: it is metric-compatible with "Arial", and standing
// in for "MS Sans Serif" too keeps every label's text inside the box the page
// gives it.
QFont PageFont(const QString& family, int pixelSize, bool bold = false, bool underline = false);
