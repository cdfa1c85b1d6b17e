#pragma once

#include "toolkit/Bitmap.h"

#include <QImage>
#include <QRect>

class QWidget;
class TFlatPictureButton;
class TPictureControl;

// The built-in pictures the two pages paint with or put on their buttons.
struct TPagePictures {
    QImage CategoryBackground;  // 582 x 390 at one pixel a point, with the fixed texts
    QImage IndexBackground;     // the same, with the column headings
    QImage ProgramHighlight;  // the selected row's bar, 136 x 26
    QImage Scroller;          // the thumb, 11 x 93
    QImage ScrollerEraser;    // the column's colour, drawn over the old thumb
    Bitmap UninstallOn;       // white is see-through
    Bitmap UninstallOff;
    Bitmap InstallButton;
    Bitmap ExitButton;  // its top-left colour is see-through
    Bitmap SearchButton;
};

// Made once, at the first call.
const TPagePictures& PagePictures();

// A flat button on a page that shows `picture`, with `hint` as its hint if it has one.
TFlatPictureButton* NewPageButton(QWidget& panel, QRect place, const Bitmap& picture, const QString& hint = {});

// A page's background picture control, filling `panel`, with `background` at the panel's pixel density.
TPictureControl* NewPageBackground(QWidget& panel, const QImage& background);

// A page's background at the screen's device pixel ratio, so what the page
// paints into it is as sharp as the labels.
QImage PageBackground(const QImage& background, qreal devicePixelRatio);
