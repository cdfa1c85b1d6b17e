/*
 * Turns Qt's mouse events on the widget into calls of the control's handlers, each with the
 * button, the held keys and buttons as a TShiftState, and the position in widget coordinates.
 * Press, release and move share LeftCaptured: a left press sets it, the left release clears it,
 * and while it is clear a release or a move outside the widget's rectangle reaches no handler. A
 * double click calls OnDblClick and then goes down the press path. Tooltips show the hint text
 * only while the hint switch is on, both when Qt asks for one and as the pointer moves.
 */
#include "toolkit/PictureControl.h"

#include "toolkit/DiscText.h"
#include "toolkit/Guard.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <optional>

namespace {

// Buttons other than these three map to nothing, and the press and release handlers then drop the
// event without calling anything.
std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return TMouseButton::mbLeft;
        case Qt::RightButton: return TMouseButton::mbRight;
        case Qt::MiddleButton: return TMouseButton::mbMiddle;
        default: return std::nullopt;
    }
}

}  // namespace

// The held buttons come from buttons(), so a press carries its own button among them and a release
// no longer does.
TShiftState ShiftStateOf(const QMouseEvent& event) {
    TShiftState state;
    const auto modifiers = event.modifiers();
    if (modifiers & Qt::ShiftModifier) state |= TShiftFlag::ssShift;
    if (modifiers & Qt::AltModifier) state |= TShiftFlag::ssAlt;
    if (modifiers & Qt::ControlModifier) state |= TShiftFlag::ssCtrl;
    const auto buttons = event.buttons();
    if (buttons & Qt::LeftButton) state |= TShiftFlag::ssLeft;
    if (buttons & Qt::RightButton) state |= TShiftFlag::ssRight;
    if (buttons & Qt::MiddleButton) state |= TShiftFlag::ssMiddle;
    // Only the event Qt sends for the second press of a double click carries ssDouble, so
    // OnDblClick and the press that follows it both see it.
    if (event.type() == QEvent::MouseButtonDblClick) state |= TShiftFlag::ssDouble;
    return state;
}

// Mouse tracking makes Qt deliver moves with no button held, so OnMouseMove and the tooltip follow
// the pointer over the picture.
TPictureControl::TPictureControl(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void TPictureControl::SetPicture(QImage picture) {
    Image = std::move(picture);
    PictureChanged();
}

// repaint() paints before it returns, so a loop that draws into Picture() shows each step;
// SetStretch only queues a paint with update().
void TPictureControl::PictureChanged() { repaint(); }

void TPictureControl::SetStretch(bool stretch) {
    Stretch = stretch;
    update();
}

bool TPictureControl::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The event counts as handled in both branches, so the base class never shows a tooltip of
        // its own here.
        if (HintShown && !HintText.isEmpty())
            QToolTip::showText(help->globalPos(), TooltipOf(HintText), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void TPictureControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Unstretched, the image sits at the top-left corner at its own size and is cut off where it
    // is larger than the control.
    if (Stretch)
        painter.drawImage(rect(), Image);
    else
        painter.drawImage(0, 0, Image);
}

void TPictureControl::mousePressEvent(QMouseEvent* event) {
    const auto button = ButtonOf(event->button());
    if (!button) return;
    // Only the left button sets the capture, whichever button Qt grabbed the pointer for.
    if (*button == TMouseButton::mbLeft) LeftCaptured = true;
    const QPoint at = event->position().toPoint();
    if (OnMouseDown) Guarded([&] { OnMouseDown(this, *button, ShiftStateOf(*event), at.x(), at.y()); });
}

void TPictureControl::mouseReleaseEvent(QMouseEvent* event) {
    const auto button = ButtonOf(event->button());
    if (!button) return;
    const QPoint at = event->position().toPoint();
    // Without the left button's capture, a release away from the picture is not the picture's.
    const bool captured = LeftCaptured;
    // The flag is read before it is cleared, so the left release that ends a drag still reaches
    // OnMouseUp when it lands outside, for example at x = -5.
    if (*button == TMouseButton::mbLeft) LeftCaptured = false;
    if (!captured && !rect().contains(at)) return;
    if (OnMouseUp) Guarded([&] { OnMouseUp(this, *button, ShiftStateOf(*event), at.x(), at.y()); });
}

void TPictureControl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // This return also skips FollowHint, so the tooltip does not follow a pointer outside the
    // control unless the left button holds it.
    if (!LeftCaptured && !rect().contains(at)) return;
    if (OnMouseMove) Guarded([&] { OnMouseMove(this, ShiftStateOf(*event), at.x(), at.y()); });
    // The handler runs first, so a hint that it changes with SetHint is the text the tooltip
    // takes.
    FollowHint(event->globalPosition().toPoint());
}

// Qt turns the second press of a double click into this event alone; it is still
// a press, so after the double click the handlers see it like any other one.
void TPictureControl::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Only a left double click reaches OnDblClick; with any other button only the press path runs.
    if (event->button() == Qt::LeftButton && OnDblClick)
        Guarded([&] { OnDblClick(this, ShiftStateOf(*event), at.x(), at.y()); });
    mousePressEvent(event);
}

// A tooltip already on screen follows the hint as the pointer moves on: it takes
// the new text, or goes away where the hint is switched off.
void TPictureControl::FollowHint(QPoint globalPosition) {
    // Only a tooltip already on screen is touched; a new one waits for Qt's ToolTip event.
    if (!QToolTip::isVisible()) return;
    if (!HintShown || HintText.isEmpty())
        QToolTip::hideText();
    else if (const QString tooltip = TooltipOf(HintText); QToolTip::text() != tooltip)
        QToolTip::showText(globalPosition, tooltip, this);
}
