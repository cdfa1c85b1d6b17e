/*
 * Makes a label act as a link. A left release inside it, Enter, Return or Space while it has
 * focus, and a screen reader's press action all end in Click, which runs OnClick under a guard.
 * When focus is to be shown, a focus frame is drawn over the label's own painting.
 */
#include "toolkit/ClickLabel.h"

#include "toolkit/AccessibleFactory.h"
#include "toolkit/FocusFrame.h"
#include "toolkit/Guard.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

class TLinkAccessible : public QAccessibleWidget {
public:
    explicit TLinkAccessible(TClickLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        // With no accessible name set, the link is named by its visible text.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const TClickLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // Only the press action does anything; other action names are ignored.
    void doAction(const QString& action) override {
        if (action == pressAction()) static_cast<TClickLabel*>(widget())->Click();
    }
};

}  // namespace

TClickLabel::TClickLabel(QWidget* parent) : QLabel(parent) {
    // Every label of this class makes this call, but only the first registers the interface.
    UseAccessible<TClickLabel, TLinkAccessible>();
}

void TClickLabel::Click() {
    if (OnClick) Guarded(OnClick);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press that slid off the label before its release is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
    QLabel::mouseReleaseEvent(event);
}

void TClickLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // The keypad modifier is ignored so keypad Enter counts; with any other modifier held, the key
    // goes to QLabel unchanged.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        KeysInUse(*this);
        Click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!FocusShown(*this)) return;
    QPainter painter(this);
    DrawFocusFrame(painter, rect());
}
