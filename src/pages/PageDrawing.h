#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

class TCanvas;

// What the category and index pages paint alike: their list rows and the thumb of their scroller.
namespace PageDrawing {

inline const QColor kListColour{0xE0, 0xE3, 0xFF};

// "Arial" 8 point bold, the rows' font.
QFont RowFont();

// A picture of the given logical size at the device pixel ratio of the page
// it will be drawn on, painted whole in `colour` by a flood fill from its corner.
QImage FreshPicture(int width, int height, const QColor& colour, qreal devicePixelRatio);

// Erases the thumb at `top` + `thumbOffset` with the column's colour, draws it
// at `top` + `thumb`, and remembers the new place in `thumbOffset`.
void MoveThumb(TCanvas& canvas, int x, int top, int& thumbOffset, int thumb);

}  // namespace PageDrawing
