/*
 * Gives a painted list its keyboard and screen-reader behaviour. The page hands over items and
 * calls NewItems and ItemsChanged. The widget then draws the focus frame over the current item,
 * passes keys to OnKeyDown, and raises focus and selection events for that item.
 */
#include "toolkit/PaintedList.h"

#include "toolkit/AccessibleFactory.h"
#include "toolkit/FocusFrame.h"
#include "toolkit/Guard.h"
#include "toolkit/PaintedItems.h"
#include "toolkit/PaintedListAccessible.h"

#include <QKeyEvent>
#include <QPainter>

TPaintedList::TPaintedList(QWidget* parent, QAccessible::Role role, const QString& name)
    : QWidget(parent), ListRole(role) {
    UseAccessible<TPaintedList, TPaintedListAccessible>();
    // Clicks fall through to the picture beneath; only Tab brings the focus here.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(name);
}

QRect TPaintedList::ShownPlace(int item) const {
    if (Items() == nullptr) return {};
    // Place is read in the parent's coordinates, cut to this widget's geometry, then moved to its
    // own origin: at pos (10, 20), a place at (30, 25) becomes (20, 5).
    return Items()->Place(item).intersected(geometry()).translated(-pos());
}

void TPaintedList::NewItems() {
    // With nothing told yet, the next ItemsChanged announces the current item even if its index is
    // unchanged.
    ToldCurrent = -1;
    if (auto* accessible = dynamic_cast<TPaintedListAccessible*>(QAccessible::queryAccessibleInterface(this)))
        accessible->ForgetItems();
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
}

void TPaintedList::ItemsChanged() {
    update();
    const int current = Items() != nullptr ? Items()->Current() : -1;
    if (current == ToldCurrent) return;
    ToldCurrent = current;
    if (current < 0) return;
    if (hasFocus()) Tell(QAccessible::Focus, current);
    if (Items()->Selected(current)) Tell(QAccessible::Selection, current);
}

void TPaintedList::Tell(QAccessible::Event type, int item) {
    QAccessibleEvent event(this, type);
    // An item is named by its row's first cell: row 2 of a 3-column table is child 6.
    event.setChild(item * Items()->ColumnCount());
    QAccessible::updateAccessibility(&event);
}

void TPaintedList::paintEvent(QPaintEvent*) {
    if (!FocusShown(*this) || Items() == nullptr) return;
    const int current = Items()->Current();
    if (current < 0) return;
    const QRect place = ShownPlace(current);
    if (place.isEmpty()) return;
    QPainter painter(this);
    DrawFocusFrame(painter, place);
}

void TPaintedList::keyPressEvent(QKeyEvent* event) {
    bool used = false;
    // Enter is Enter, on the keypad or beside the letters.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (OnKeyDown) Guarded([&] { used = OnKeyDown(event->key(), modifiers); });
    if (!used) {
        // An unused key goes to the base class, as if no handler were set.
        QWidget::keyPressEvent(event);
        return;
    }
    KeysInUse(*this);
    update();
}

// Arriving here, a screen reader names the current item, as it would in a list of the desktop's.
void TPaintedList::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    if (Items() != nullptr && Items()->Current() >= 0) Tell(QAccessible::Focus, Items()->Current());
}

void TPaintedList::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
