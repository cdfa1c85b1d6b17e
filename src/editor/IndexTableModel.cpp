/*
 * Presents an index version as a table whose view rows map to index rows through an optional list
 * of rows passed by a search. Values are read from the index only when data is asked, and the four
 * licence fields show as check boxes storing "yes" or "no". Edits do not touch the index: setData
 * hands them to the owner's Change callback, and the owner then calls Show or ValuesChanged with
 * the new version.
 */
#include "editor/IndexTableModel.h"

#include <algorithm>

#include "toolkit/TextCodec.h"

namespace {

// Flag fields are found by header name, so a header without these names has no check boxes.
constexpr std::string_view kFlagFields[] = {"demo", "shareware", "freeware", "ostalo"};
// Only this exact value shows as checked; any other value, empty included, shows as unchecked.
constexpr std::string_view kYes = "yes";

}  // namespace

TIndexTableModel::TIndexTableModel(TChange change, QObject* parent)
    : QAbstractTableModel(parent), Change(std::move(change)) {}

void TIndexTableModel::Show(std::shared_ptr<const TIndexData> index, std::optional<std::vector<int>> shown) {
    // A reset, because the row set and the columns may both change.
    beginResetModel();
    Index = std::move(index);
    ShownRows = std::move(shown);
    endResetModel();
}

void TIndexTableModel::ValuesChanged(std::shared_ptr<const TIndexData> index) {
    Index = std::move(index);
    // Only the values changed, so one dataChanged over the whole table is enough; an empty table
    // has no valid corner index to emit.
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1));
}

int TIndexTableModel::IndexRow(int row) const {
    // `row` must be a view row in [0, rowCount()); it is not checked.
    return ShownRows ? (*ShownRows)[static_cast<std::size_t>(row)] : row;
}

int TIndexTableModel::RowOf(int indexRow) const {
    if (!ShownRows) return Index && indexRow >= 0 && indexRow < Index->RowCount() ? indexRow : -1;
    // A linear scan over the rows shown.
    const auto found = std::find(ShownRows->begin(), ShownRows->end(), indexRow);
    return found == ShownRows->end() ? -1 : static_cast<int>(found - ShownRows->begin());
}

int TIndexTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !Index) return 0;
    return ShownRows ? static_cast<int>(ShownRows->size()) : Index->RowCount();
}

int TIndexTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !Index ? 0 : Index->FieldNames().Count();
}

bool TIndexTableModel::IsFlag(int field) const {
    const std::string& name = Index->FieldNames().Strings(field);
    return std::find(std::begin(kFlagFields), std::end(kFlagFields), name) != std::end(kFlagFields);
}

QVariant TIndexTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const std::string_view value = Index->Value(IndexRow(index.row()), index.column());
    if (IsFlag(index.column())) {
        // Flags give a check state only, with no text to display or edit.
        if (role == Qt::CheckStateRole) return value == kYes ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) return DecodeText(value);
    return {};
}

QVariant TIndexTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || !Index) return {};
    // The row number shown is the record's 1-based file row, so after a search the third line may
    // be labelled 58.
    if (orientation == Qt::Vertical) return IndexRow(section) + 1;
    return DecodeText(Index->FieldNames().Strings(section));
}

Qt::ItemFlags TIndexTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | (IsFlag(index.column()) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool TIndexTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid()) return false;
    // Each edit goes to the owner, and the answer is the owner's; the index here changes only when
    // the owner shows a new version.
    if (role == Qt::CheckStateRole && IsFlag(index.column()))
        return Change(IndexRow(index.row()), index.column(),
                      value.toInt() == Qt::Checked ? QStringLiteral("yes") : QStringLiteral("no"));
    if (role == Qt::EditRole && !IsFlag(index.column()))
        return Change(IndexRow(index.row()), index.column(), value.toString());
    return false;
}
