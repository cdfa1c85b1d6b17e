#pragma once

#include "toolkit/PaintedItems.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include <functional>

// A stand-in control over a tab strip, list or table that a page paints into
// its background picture. The pointer passes through it to the picture, so a
// click does what it always did; the keyboard focus stops here, the keys go to
// the page's handler, the focus frame is drawn around the current item, and
// screen readers see the items as a tab list, a list or a table.
class TPaintedList : public QWidget {
    Q_OBJECT
public:
    // Answers true when it used the key.
    using KeyHandler = std::function<bool(int key, Qt::KeyboardModifiers modifiers)>;

    TPaintedList(QWidget* parent, QAccessible::Role role, const QString& name);

    // A tab list, list or table; its items are tabs, list items or cells.
    QAccessible::Role Role() const { return ListRole; }
    // None until the page hands them over, or once their owner has gone.
    const TPaintedItems* Items() const { return ItemSource.data(); }
    void SetItems(const TPaintedItems* items) { ItemSource = items; }
    // Where the item shows on this control; empty while it is out of sight or cut off.
    QRect ShownPlace(int item) const;

    // The page is about to draw other items than before: screen readers are
    // told of them afresh, not of changes to the old ones.
    void NewItems();
    // The page calls this after every drawing of the items: the focus frame
    // follows, and screen readers hear of a new current item.
    void ItemsChanged();

    KeyHandler OnKeyDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Tell(QAccessible::Event event, int item);

    QAccessible::Role ListRole;
    QPointer<const TPaintedItems> ItemSource;
    // The current item screen readers were last told of; -1 for none yet.
    int ToldCurrent = -1;
};
