/*
 * Answers screen readers for one painted item by asking the list widget, through a QPointer, each
 * time a question comes, so nothing about the item is copied. Once that widget is gone, text,
 * place, role, parent and window come back empty or null, and state says invalid.
 */
#include "toolkit/PaintedItemAccessible.h"

#include "toolkit/Guard.h"
#include "toolkit/PaintedItems.h"
#include "toolkit/PaintedList.h"

#include <QWindow>

namespace {

// Tabs belong in a tab list and cells in a table; any other role gets plain list items.
QAccessible::Role ItemRoleIn(QAccessible::Role list) {
    switch (list) {
        case QAccessible::PageTabList: return QAccessible::PageTab;
        case QAccessible::Table: return QAccessible::Cell;
        default: return QAccessible::ListItem;
    }
}

}  // namespace

TPaintedItemAccessible::TPaintedItemAccessible(TPaintedList* list, int row, int column)
    : ListWidget(list), Row(row), Column(column) {}

// Counts cells row by row: row 2, column 1 of a 3-column table is 2 * 3 + 1 = 7.
int TPaintedItemAccessible::Index() const { return Row * ListWidget->Items()->ColumnCount() + Column; }

bool TPaintedItemAccessible::isValid() const {
    return ListWidget && ListWidget->Items() != nullptr && Row < ListWidget->Items()->Count();
}

QWindow* TPaintedItemAccessible::window() const {
    return ListWidget ? ListWidget->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TPaintedItemAccessible::parent() const {
    return ListWidget ? QAccessible::queryAccessibleInterface(ListWidget.data()) : nullptr;
}

QString TPaintedItemAccessible::text(QAccessible::Text t) const {
    QString name;
    // The text is read inside the guard, so a failure there becomes the error report and the
    // reader gets an empty name.
    if (t == QAccessible::Name && isValid()) Guarded([&] { name = ListWidget->Items()->Text(Row, Column); });
    return name;
}

QRect TPaintedItemAccessible::rect() const {
    if (!isValid()) return {};
    const QRect place = ListWidget->ShownPlace(Row);
    if (place.isEmpty()) return {};
    // Only the corner needs mapping from the list's coordinates to the screen's; the size stays as
    // it is.
    return QRect(ListWidget->mapToGlobal(place.topLeft()), place.size());
}

QAccessible::Role TPaintedItemAccessible::role() const {
    return ListWidget ? ItemRoleIn(ListWidget->Role()) : QAccessible::NoRole;
}

QAccessible::State TPaintedItemAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    // Focus is claimed for column 0 alone, the cell that the list's focus events name.
    state.focused = ListWidget->hasFocus() && Row == ListWidget->Items()->Current() && Column == 0;
    if (ListWidget->ShownPlace(Row).isEmpty()) {
        state.invisible = true;
        state.offscreen = true;
    }
    return state;
}

void* TPaintedItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface && ListWidget && ListWidget->Role() == QAccessible::Table)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool TPaintedItemAccessible::isSelected() const { return isValid() && ListWidget->Items()->Selected(Row); }
