/*
 * Shows a TPaintedList to screen readers as a list, tab list or table whose children are the
 * items' cells, numbered row by row. A child interface is made on first request and registered
 * with QAccessible. Children keeps its id so later requests get the same one, until ForgetItems
 * deletes them all, either on new items or with this interface. Counts and answers are read from
 * the list's items each time, falling back to zero, null or empty while it has none.
 */
#include "toolkit/PaintedListAccessible.h"

#include "toolkit/PaintedItemAccessible.h"
#include "toolkit/PaintedItems.h"
#include "toolkit/PaintedList.h"

TPaintedListAccessible::TPaintedListAccessible(TPaintedList* list) : QAccessibleWidget(list, list->Role()) {}

TPaintedListAccessible::~TPaintedListAccessible() { ForgetItems(); }

TPaintedList& TPaintedListAccessible::List() const { return *static_cast<TPaintedList*>(widget()); }

const TPaintedItems* TPaintedListAccessible::Items() const { return List().Items(); }

void TPaintedListAccessible::ForgetItems() {
    for (const auto& [index, id] : Children) QAccessible::deleteAccessibleInterface(id);
    Children.clear();
}

int TPaintedListAccessible::columnCount() const { return Items() != nullptr ? Items()->ColumnCount() : 0; }

int TPaintedListAccessible::rowCount() const { return Items() != nullptr ? Items()->Count() : 0; }

int TPaintedListAccessible::childCount() const { return rowCount() * columnCount(); }

QAccessibleInterface* TPaintedListAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    if (const auto known = Children.find(index); known != Children.end())
        return QAccessible::accessibleInterface(known->second);
    // Index 7 of a 3-column table is row 2, column 1; once registered, the interface belongs to
    // QAccessible.
    auto* item = new TPaintedItemAccessible(&List(), index / columnCount(), index % columnCount());
    Children[index] = QAccessible::registerAccessibleInterface(item);
    return item;
}

int TPaintedListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* item = dynamic_cast<const TPaintedItemAccessible*>(child);
    // Only an item of this list that is still in range has an index here.
    if (item == nullptr || item->List() != &List() || !item->isValid()) return -1;
    return item->Index();
}

QAccessibleInterface* TPaintedListAccessible::childAt(int x, int y) const {
    // A point anywhere in a row's shown place answers that row's first cell.
    const QPoint at = List().mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < rowCount(); ++row)
        if (List().ShownPlace(row).contains(at)) return child(row * columnCount());
    return nullptr;
}

QAccessibleInterface* TPaintedListAccessible::focusChild() const {
    // Nothing has the focus unless the list itself holds it.
    if (!List().hasFocus() || Items() == nullptr || Items()->Current() < 0) return nullptr;
    return child(Items()->Current() * columnCount());
}

void* TPaintedListAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface && role() == QAccessible::Table)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* TPaintedListAccessible::cellAt(int row, int column) const {
    // Any row outside the list makes an index below zero or at least childCount, which child()
    // refuses.
    if (column < 0 || column >= columnCount()) return nullptr;
    return child(row * columnCount() + column);
}

QList<int> TPaintedListAccessible::selectedRows() const {
    if (Items() == nullptr) return {};
    const int current = Items()->Current();
    // At most one row is selected: the current one, and only while the items say it is.
    if (current < 0 || !Items()->Selected(current)) return {};
    return {current};
}

bool TPaintedListAccessible::isRowSelected(int row) const { return selectedRows().contains(row); }

int TPaintedListAccessible::selectedCellCount() const { return selectedRowCount() * columnCount(); }

QList<QAccessibleInterface*> TPaintedListAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (const int row : selectedRows())
        for (int column = 0; column < columnCount(); ++column) cells << cellAt(row, column);
    return cells;
}

QString TPaintedListAccessible::columnDescription(int column) const {
    return Items() != nullptr ? Items()->ColumnName(column) : QString();
}
