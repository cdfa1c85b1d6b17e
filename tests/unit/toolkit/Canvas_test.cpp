/*
 * Checks TCanvas drawing on pictures from NewPicture: a flood fill bounded by a colour, fills at
 * device ratios 1 and 2, text over a brush-coloured box, and pictures drawn with or without their
 * transparent colour.
 */
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"

#include <gtest/gtest.h>

namespace {

const QColor kBorder(0x12, 0x34, 0x56);
const QColor kPaint(0xE0, 0xE3, 0xFF);

TEST(CanvasTest, FloodFillPaintsWhatItReachesAndStopsAtTheBorderColour) {
    QImage picture = TCanvas::NewPicture(20, 10, 1.0);
    TCanvas canvas(picture);
    canvas.SetBrushColor(kBorder);
    // The right edge is exclusive, so only column 10 becomes the wall and column 11 stays the
    // fresh white.
    canvas.FillRect(10, 0, 11, 10);  // a wall down the middle
    canvas.SetBrushColor(kPaint);
    canvas.FloodFill(0, 0, kBorder);
    EXPECT_EQ(canvas.Pixel(0, 0), kPaint);
    EXPECT_EQ(canvas.Pixel(9, 9), kPaint);
    EXPECT_EQ(canvas.Pixel(10, 5), kBorder);
    EXPECT_EQ(canvas.Pixel(11, 5), QColor(Qt::white));
}

// Even with the border colour as the fill colour, the fill covers a white picture whole. At ratio
// 2 the picture holds twice the pixels, while Pixel still takes 136 by 26 coordinates.
TEST(CanvasTest, FloodFillInTheBorderColourPaintsAFreshPictureWhole) {
    for (qreal ratio : {1.0, 2.0}) {
        QImage picture = TCanvas::NewPicture(136, 26, ratio);
        TCanvas canvas(picture);
        canvas.SetBrushColor(kPaint);
        canvas.FloodFill(0, 0, kPaint);
        for (QPoint at : {QPoint(0, 0), QPoint(135, 25), QPoint(70, 13)}) EXPECT_EQ(canvas.Pixel(at.x(), at.y()), kPaint);
        EXPECT_EQ(picture.size(), QSize(136, 26) * ratio);
    }
}

TEST(CanvasTest, TextIsWrittenOnAnOpaqueBackgroundOfTheBrushColour) {
    QImage picture = TCanvas::NewPicture(100, 30, 1.0);
    TCanvas canvas(picture);
    canvas.SetFont(PageFont(QStringLiteral("Arial"), 11, true));
    canvas.SetBrushColor(kPaint);
    const QString text = QStringLiteral("Igre <b>");
    canvas.TextOut(5, 5, text);
    const int width = canvas.TextWidth(text);
    EXPECT_GT(width, 20);
    // The box spans exactly the measured width: its last column has the brush colour, the column
    // two past it stays white, and row 12 must hold some dark ink.
    EXPECT_EQ(canvas.Pixel(5, 5), kPaint);
    EXPECT_EQ(canvas.Pixel(5 + width - 1, 6), kPaint);
    EXPECT_EQ(canvas.Pixel(5 + width + 1, 6), QColor(Qt::white));
    bool inked = false;
    for (int x = 5; x < 5 + width; ++x) inked = inked || canvas.Pixel(x, 12).lightness() < 100;
    EXPECT_TRUE(inked);
}

TEST(CanvasTest, ATransparentPictureLeavesItsSeeThroughColourUndrawn) {
    QImage back = TCanvas::NewPicture(4, 1, 1.0);
    back.fill(kBorder);
    QImage mark(2, 1, QImage::Format_RGB32);
    mark.setPixel(0, 0, qRgb(255, 255, 255));
    mark.setPixel(1, 0, qRgb(200, 0, 0));
    Bitmap picture;
    picture.SetImage(mark);
    picture.SetTransparentColor(qRgb(255, 255, 255));
    picture.SetTransparent(true);
    TCanvas canvas(back);
    canvas.DrawTransparent(1, 0, picture);
    // The white pixel is skipped, leaving the background; plain Draw then copies the white over
    // the red.
    EXPECT_EQ(canvas.Pixel(1, 0), kBorder);
    EXPECT_EQ(canvas.Pixel(2, 0), QColor(200, 0, 0));
    canvas.Draw(2, 0, mark);
    EXPECT_EQ(canvas.Pixel(2, 0), QColor(Qt::white));
}

}  // namespace
