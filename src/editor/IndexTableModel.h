#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editor/IndexData.h"

// The index's records as a table: a row a record, a column a field of the
// header in the file's order. It shows the rows a search found, in its order,
// or else every row in file order; a value is read from the index only when a
// view asks for it, so a million rows cost nothing until they are on screen.
// The licence flags are check boxes. A change asked for in the table goes to
// the owner, who makes the edit; the model shows what the owner gives it.
class TIndexTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The value typed, or "yes" or "no" for a flag, for a row of the index.
    using TChange = std::function<bool(int indexRow, int field, const QString& value)>;
    explicit TIndexTableModel(TChange change, QObject* parent = nullptr);

    // Every row in file order when `shown` is none.
    void Show(std::shared_ptr<const TIndexData> index, std::optional<std::vector<int>> shown);
    // The same rows, whose values changed.
    void ValuesChanged(std::shared_ptr<const TIndexData> index);
    const std::optional<std::vector<int>>& Shown() const { return ShownRows; }
    int IndexRow(int row) const;
    // -1 when the index row is not shown.
    int RowOf(int indexRow) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    bool IsFlag(int field) const;

    TChange Change;
    std::shared_ptr<const TIndexData> Index;
    std::optional<std::vector<int>> ShownRows;
};
