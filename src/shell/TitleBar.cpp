/*
 * Makes the banner strip act as the window's title bar. A left press records the press point.
 * Moves with the left button held drag the window by that point. A left release over one of the
 * two zones minimizes or closes the window, and then the drag ends.
 */
#include "shell/TitleBar.h"

#include "toolkit/Errors.h"
#include "toolkit/PictureControl.h"

TMyTitlebar::TMyTitlebar(QWidget& form, TPictureControl& image)
    : TMyComponent(form, image),
      MinimizeLeft(MinimizeLeftOn(image.width())),
      CloseLeft(image.width() - ZoneWidth) {}

// The bar is tied to the strip, so any move or resize is refused with an exception.
void TMyTitlebar::SetTop(std::int32_t) { throw Exception("Can't move titlebar"); }

void TMyTitlebar::SetLeft(std::int32_t) { throw Exception("Can't move titlebar"); }

std::int32_t TMyTitlebar::GetWidth() { return Image.width(); }

void TMyTitlebar::SetWidth(std::int32_t) { throw Exception("Can't resize titlebar"); }

void TMyTitlebar::MouseDown(QObject*, TMouseButton button, TShiftState, int x, int y) {
    if (button != TMouseButton::mbLeft) return;
    DragX = x;
    DragY = y;
}

void TMyTitlebar::MouseUp(QObject*, TMouseButton button, TShiftState, int x, int y) {
    if (button != TMouseButton::mbLeft) return;
    if (InMinimizeZone(x, y)) Form.showMinimized();
    if (InCloseZone(x, y)) Form.close();
    DragX = 0;
    DragY = 0;
}

void TMyTitlebar::MouseMoveInside(QObject*, TShiftState shift, int x, int y) {
    // Hidden first, so the hint goes away once the pointer leaves both zones.
    Image.SetShowHint(false);
    if (InMinimizeZone(x, y)) {
        Image.SetHint(QStringLiteral("Minimize"));
        Image.SetShowHint(true);
    }
    if (InCloseZone(x, y)) {
        Image.SetHint(QStringLiteral("Close"));
        Image.SetShowHint(true);
    }
    DragStep(shift, x, y);
}

void TMyTitlebar::MouseMoveOutside(QObject*, TShiftState shift, int x, int y) { DragStep(shift, x, y); }

bool TMyTitlebar::InMinimizeZone(int x, int y) const { return InZone(MinimizeLeft, MinimizeTop, x, y); }

bool TMyTitlebar::InCloseZone(int x, int y) const { return InZone(CloseLeft, CloseTop, x, y); }

bool TMyTitlebar::InZone(std::int32_t left, std::int32_t top, int x, int y) const {
    // Both edges count, so a zone is ZoneWidth + 1 by ZoneHeight + 1 pixels.
    return x >= left && x <= left + ZoneWidth && y >= top && y <= top + ZoneHeight;
}

// The picture moves with the window, so putting the press point back under the
// pointer makes the window follow it, even while the pointer is off the strip.
void TMyTitlebar::DragStep(TShiftState shift, int x, int y) {
    // A press at x or y 0 records 0 and so starts no drag. After a press at (100, 5) and a move to
    // (130, 12), the window goes 7 down and 30 right.
    if (!shift.testFlag(TShiftFlag::ssLeft) || DragX <= 0 || DragY <= 0) return;
    Form.move(Form.x(), Form.y() + y - DragY);
    Form.move(Form.x() + x - DragX, Form.y());
}
