#pragma once

#include <QAccessibleWidget>

#include <map>

class TPaintedList;
class TPaintedItems;

// What screen readers see of a painted list: the list with the role it was
// given, its items as children, and for a table its rows and columns. The
// items are made when first asked for and kept until the list shows others.
class TPaintedListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TPaintedListAccessible(TPaintedList* list);
    ~TPaintedListAccessible() override;
    TPaintedListAccessible(const TPaintedListAccessible&) = delete;
    TPaintedListAccessible& operator=(const TPaintedListAccessible&) = delete;

    void ForgetItems();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    // What is selected follows the page's own keys and pointer, never a screen reader's request.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { ForgetItems(); }

private:
    TPaintedList& List() const;
    const TPaintedItems* Items() const;

    mutable std::map<int, QAccessible::Id> Children;
};
