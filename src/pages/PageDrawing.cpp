/*
 * Painting shared by the list pages: the row font, a picture filled in one colour, and the
 * scroller thumb's move.
 */
#include "pages/PageDrawing.h"

#include "pages/PagePictures.h"
#include "toolkit/Canvas.h"

namespace PageDrawing {

QFont RowFont() { return PageFont(QStringLiteral("Arial"), 11, true); }

QImage FreshPicture(int width, int height, const QColor& colour, qreal devicePixelRatio) {
    QImage picture = TCanvas::NewPicture(width, height, devicePixelRatio);
    TCanvas canvas(picture);
    canvas.SetBrushColor(colour);
    canvas.FloodFill(0, 0, colour);
    return picture;
}

void MoveThumb(TCanvas& canvas, int x, int top, int& thumbOffset, int thumb) {
    const TPagePictures& pictures = PagePictures();
    // The eraser goes down first, so that where the old and new places overlap, as after a small
    // move, the new thumb ends up on top.
    canvas.Draw(x, top + thumbOffset, pictures.ScrollerEraser);
    canvas.Draw(x, top + thumb, pictures.Scroller);
    thumbOffset = thumb;
}

}  // namespace PageDrawing
