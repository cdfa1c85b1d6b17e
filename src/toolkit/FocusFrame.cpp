#include "toolkit/FocusFrame.h"

#include <QPainter>
#include <QWidget>

namespace {

const QColor kFrameLight(0xCD, 0xD4, 0xE3);
const QColor kFrameDark(0x24, 0x57, 0xA6);

}  // namespace

void DrawFocusFrame(QPainter& painter, const QRect& frame) {
    painter.save();
    // The last pixel row and column are inside the frame, as a filled rectangle's would be.
    const QRect line = frame.adjusted(0, 0, -1, -1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kFrameLight, 0));
    painter.drawRect(line);
    QPen dots(kFrameDark, 1);
    // One pixel on, one off: the dotted focus line of the desktop's classic controls.
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.drawRect(line);
    painter.restore();
}

// Qt marks the window when Tab moves the focus; the keys our own controls
// answer mark it the same way.
bool FocusShown(const QWidget& widget) {
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void KeysInUse(QWidget& widget) {
    QWidget* window = widget.window();
    if (window->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focused = window->focusWidget()) focused->update();
}
