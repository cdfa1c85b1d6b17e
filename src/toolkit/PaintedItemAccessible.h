/*
 * Stands for one cell of a TPaintedList by its row and column. It has no QObject of its own, so
 * object() is null and the tree above it comes from parent(). The same object serves as a plain
 * item and, for a table, as a table cell with no header cells that spans exactly one row and one
 * column.
 */
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class TPaintedList;

// One tab, list item or table cell of a painted list, as screen readers see
// it: its text, whether it is selected or current, and where it shows.
class TPaintedItemAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Row and column stay fixed; the list's interface makes one of these per child index.
    TPaintedItemAccessible(TPaintedList* list, int row, int column);

    int Index() const;
    const TPaintedList* List() const { return ListWidget.data(); }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Column; }
    int rowIndex() const override { return Row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Turns null by itself when the list widget is destroyed, which isValid and most answers check
    // first.
    QPointer<TPaintedList> ListWidget;
    int Row;
    int Column;
};
