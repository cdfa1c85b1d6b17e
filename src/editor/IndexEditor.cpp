/*
 * Shows the disc index as a filterable, sortable table and turns every change made there into one
 * undoable edit of the disc document. The index is read on a worker thread (StartLoading) or on
 * the calling thread (WaitForIndex), and TakeLoaded hands it to the document. Searches run on a
 * worker through Searching, and their result comes back to SearchArrived. Shown records which
 * index version the model displays, and each step compares it with Index() to tell whether the
 * rows on screen are stale. Edit sets FollowEdit only while Document.Edit runs, so a Refresh
 * reached from inside that call shows rows derived from the edit instead of searching again.
 */
#include "editor/IndexEditor.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "editor/DiscAdditionDialog.h"
#include "editor/DiscDocument.h"
#include "editor/DiscLayout.h"
#include "editor/FieldText.h"
#include "editor/IndexAddition.h"
#include "editor/Warning.h"
#include "model/DiscIndex.h"
#include "toolkit/Guard.h"
#include "toolkit/TextCodec.h"

namespace {

// Order matters: the licence list lists these after its "SVE" entry in this order, and Query maps
// list entry i to element i-1.
const char* const kLicences[] = {"demo", "shareware", "freeware", "ostalo"};

// The rows shown once `count` rows were inserted before index row `at`: the
// rows after them move on, and the new ones are shown from `place` on.
std::vector<int> WithInserted(std::vector<int> shown, int at, int count, std::size_t place) {
    // Example: shown {2,5,7}, at 5, count 2, place 1 shifts to {2,7,9}, builds {5,6} and inserts
    // them at position 1, giving {2,5,6,7,9}.
    for (int& row : shown)
        if (row >= at) row += count;
    std::vector<int> inserted(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) inserted[static_cast<std::size_t>(i)] = at + i;
    // A place past the end, such as SIZE_MAX from AddRecord, is clamped so the new rows are
    // appended.
    shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(std::min(place, shown.size())), inserted.begin(),
                 inserted.end());
    return shown;
}

// The rows shown once the index rows `deleted` (in file order) are gone.
std::vector<int> WithDeleted(const std::vector<int>& shown, const std::vector<int>& deleted) {
    std::vector<int> left;
    for (const int row : shown) {
        // `deleted` must be sorted ascending for lower_bound, and its offset counts the deleted
        // rows below `row`. Example: shown {1,4,6}, deleted {2,4} drops 4 and moves 6 down by 2,
        // giving {1,4}.
        const auto before = std::lower_bound(deleted.begin(), deleted.end(), row);
        if (before != deleted.end() && *before == row) continue;
        left.push_back(row - static_cast<int>(before - deleted.begin()));
    }
    return left;
}

}  // namespace

TIndexEditor::TIndexEditor(TDiscDocument& document, QWidget* parent)
    : QWidget(parent),
      Document(document),
      SearchButton(QStringLiteral("Traži")),
      Rows([this](int indexRow, int field, const QString& value) {
          // changed stays false unless ChangeValue ran to its return and said true; the model
          // passes this answer on as setData's result.
          bool changed = false;
          Guarded([&] { changed = ChangeValue(indexRow, field, value); });
          return changed;
      }) {
    auto* filters = new QHBoxLayout;
    const auto addFilter = [filters](const QString& label, QWidget& filter) {
        filter.setAccessibleName(label);
        filters->addWidget(new QLabel(label));
        filters->addWidget(&filter, 1);
    };
    // Editable lists let a value missing from the list be typed; NoInsert keeps typed text out of
    // the list.
    for (QComboBox* list : {&DiscFilter, &CategoryFilter}) {
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
    }
    LicenceFilter.addItem(QStringLiteral("SVE"));
    for (const char* licence : kLicences) LicenceFilter.addItem(QString::fromLatin1(licence));
    addFilter(QStringLiteral("CD Br:"), DiscFilter);
    addFilter(QStringLiteral("Kategorija:"), CategoryFilter);
    addFilter(QStringLiteral("Naziv/Opis:"), KeywordFilter);
    addFilter(QStringLiteral("Licenca:"), LicenceFilter);
    filters->addWidget(&SearchButton);
    // QComboBox::activated fires only on a user's choice, so the addItem calls in TakeLoaded start
    // no search.
    const auto search = [this] { Guarded([this] { Search(); }); };
    connect(&SearchButton, &QPushButton::clicked, this, search);
    connect(&KeywordFilter, &QLineEdit::returnPressed, this, search);
    for (QComboBox* list : {&DiscFilter, &CategoryFilter, &LicenceFilter})
        connect(list, &QComboBox::activated, this, search);

    View.setModel(&Rows);
    View.setAccessibleName(QStringLiteral("Indeks"));
    View.setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next control, as in every other tab.
    View.setTabKeyNavigation(false);
    // AnyKeyPressed lets typing into a cell start its edit directly.
    View.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
    // Rows of one line's height are laid out without asking a million rows for theirs.
    View.setWordWrap(false);
    View.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    View.verticalHeader()->setDefaultSectionSize(View.fontMetrics().height() + 6);
    View.horizontalHeader()->setSectionsClickable(true);
    View.horizontalHeader()->setSortIndicatorShown(true);
    // Column -1 starts with no sort indicator, matching SortColumn's -1, so the first rows are in
    // file order.
    View.horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    connect(View.horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                // Query reads SortColumn for the sort field, and Search reverses the found rows
                // for a descending order.
                SortColumn = column;
                SortOrder = order;
                Guarded([this] { Search(); });
            });

    auto* buttons = new QHBoxLayout;
    // Each button calls a member of this editor, run inside Guarded.
    const auto addButton = [this, buttons](const QString& text, void (TIndexEditor::*pressed)()) {
        auto* button = new QPushButton(text);
        connect(button, &QPushButton::clicked, this, [this, pressed] { Guarded([&] { (this->*pressed)(); }); });
        buttons->addWidget(button);
    };
    addButton(QStringLiteral("Dodaj zapis"), &TIndexEditor::AddRecord);
    addButton(QStringLiteral("Udvostruči"), &TIndexEditor::DuplicateRecords);
    addButton(QStringLiteral("Obriši"), &TIndexEditor::DeleteRecords);
    buttons->addStretch();
    buttons->addWidget(&Count);
    buttons->addStretch();
    addButton(QStringLiteral("Dodaj disk u indeks..."), &TIndexEditor::AddDisc);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(&View, 1);
    layout->addLayout(buttons);
    // This text stays until TakeLoaded replaces it.
    Count.setText(QStringLiteral("Indeks se čita..."));
    connect(&Loading, &QFutureWatcherBase::finished, this, [this] {
        Guarded([this] {
            // takeResult leaves the future invalid, so the result is taken once, here or in
            // WaitForIndex, whichever comes first.
            if (Loading.future().isValid()) TakeLoaded(Loading.future().takeResult());
        });
    });
}

TIndexEditor::~TIndexEditor() {
    // The stop token lets LoadDiscIndex end early, and the wait keeps the worker from running past
    // the editor's destruction.
    StopLoading.request_stop();
    Searching.Stop();
    if (Loading.future().isValid()) Loading.waitForFinished();
}

std::string TIndexEditor::IndexPath() const { return Document.DataDirectory() + kIndexTable; }

std::shared_ptr<const TIndexData> TIndexEditor::Index() const { return Document.Disc().Index; }

void TIndexEditor::StartLoading() {
    if (std::exchange(LoadStarted, true)) return;
    // The path and the stop token are captured by value, so the worker reads no member of the
    // editor.
    Loading.setFuture(QtConcurrent::run([file = IndexPath(), stop = StopLoading.get_token()] {
        return TOutcome<TDiscIndexLoad>::Of([&] { return LoadDiscIndex(file, stop); });
    }));
}

void TIndexEditor::WaitForIndex() {
    // No read was started, so the index is read here on the calling thread; otherwise the worker's
    // result is waited for, unless it was already taken.
    if (!LoadStarted) {
        LoadStarted = true;
        TakeLoaded(TOutcome<TDiscIndexLoad>::Of([&] { return LoadDiscIndex(IndexPath()); }));
    } else if (Loading.future().isValid()) {
        Loading.waitForFinished();
        TakeLoaded(Loading.future().takeResult());
    }
}

void TIndexEditor::TakeLoaded(TOutcome<TDiscIndexLoad> outcome) {
    // The failure text is set first and stays whenever the index is refused; AddDisc then shows it
    // as its warning.
    Count.setText(QStringLiteral("Indeks se ne može pročitati."));
    TDiscIndexLoad loaded = outcome.Take();
    // A file with bytes and no field is one the editor cannot show, and
    // must not write over with what it would make of it.
    const bool hasFields = loaded.Index.FieldNames().Count() > 0;
    // Refused, the document gets no index and the filter lists stay empty.
    if (!hasFields && QFileInfo(QFile::decodeName(IndexPath().c_str())).size() > 0) return;
    // The empty first entry is the list's "no filter" value.
    for (QComboBox* list : {&DiscFilter, &CategoryFilter}) list->addItem(QString());
    for (const std::string& disc : loaded.Discs.Lines()) DiscFilter.addItem(DecodeText(disc));
    for (const std::string& category : loaded.Categories.Lines()) CategoryFilter.addItem(DecodeText(category));
    // An empty file is taken as no file: the first edit begins a new index.
    Document.TakeIndex(
        std::make_shared<const TIndexData>(std::make_shared<const TDiscIndex>(std::move(loaded.Index)), hasFields));
    // Refresh shows the rows before the column widths are set; a field missing from the header
    // keeps its default width.
    Refresh();
    // Room for the texts a user reads, less for a flag's box.
    const std::pair<const char*, int> widths[] = {{"cd", 50},   {"title", 200},    {"description", 260}, {"price", 80},
                                                  {"demo", 60}, {"shareware", 70}, {"freeware", 70},     {"ostalo", 60}};
    for (const auto& [field, width] : widths)
        if (const int column = Index()->FieldIndex(field); column >= 0) View.setColumnWidth(column, width);
}

void TIndexEditor::Refresh() {
    // Nothing to do without an index, or when that very version is already shown.
    if (!Index() || Index() == Shown) return;
    if (FollowEdit) {
        // FollowEdit is cleared before it is called, so it runs at most once.
        std::exchange(FollowEdit, {})();
        return;
    }
    Search();
}

TIndexQuery TIndexEditor::Query() const {
    TIndexQuery query;
    query.Disc = EncodeText(DiscFilter.currentText());
    query.Category = EncodeText(CategoryFilter.currentText());
    query.Keyword = EncodeText(KeywordFilter.text());
    // "SVE", the first entry, is every licence.
    if (LicenceFilter.currentIndex() > 0) query.Licence = kLicences[LicenceFilter.currentIndex() - 1];
    // The sort field is the header name of the clicked column; an empty name means file order.
    query.SortField = SortColumn >= 0 ? Index()->FieldNames().Strings(SortColumn) : std::string();
    return query;
}

void TIndexEditor::Search() {
    if (!Index()) return;
    const QModelIndex current = View.currentIndex();
    // The index row, not the view row, is remembered, so ShowRows can put the cursor back on the
    // same record once the rows are reordered.
    ChosenBeforeSearch = current.isValid() ? Rows.IndexRow(current.row()) : -1;
    const TIndexQuery query = Query();
    // With no filter and no sort, every row is shown in file order without a worker, and Stop
    // keeps a running search from replacing them.
    if (query.Disc.empty() && query.Category.empty() && query.Keyword.empty() && query.Licence.empty() &&
        query.SortField.empty()) {
        Searching.Stop();
        ShowRows({Index(), std::nullopt}, ChosenBeforeSearch);
        return;
    }
    Count.setText(QStringLiteral("Traži se..."));
    // The search holds the version of the index it searches, whatever edits come meanwhile.
    Searching.Start([index = Index(), query, descending = SortOrder == Qt::DescendingOrder](std::stop_token stop) {
        std::vector<int> found = SearchIndex(index->Runs(), query, std::move(stop));
        // A descending order is the found order reversed, and only when a sort field was asked
        // for.
        if (descending && !query.SortField.empty()) std::reverse(found.begin(), found.end());
        return TFound{index, std::move(found)};
    });
}

void TIndexEditor::SearchArrived(TFound found) {
    // An edit came while it ran: what it found is of a version gone.
    if (found.Index != Index()) return Search();
    ShowRows(std::move(found), ChosenBeforeSearch);
}

void TIndexEditor::WaitForSearch() {
    // The index comes first, because Search does nothing without one.
    WaitForIndex();
    Searching.Finish();
}

void TIndexEditor::Settle() {
    WaitForSearch();
    // An undo while a search ran leaves the rows of another version shown until the next one.
    if (Shown == Index()) return;
    Search();
    Searching.Finish();
}

void TIndexEditor::ShowRows(TFound found, int currentIndexRow) {
    // The cursor's column is kept across the model reset, or column 0 if there is no cursor.
    const int column = std::max(View.currentIndex().column(), 0);
    Shown = std::move(found.Index);
    Rows.Show(Shown, std::move(found.Rows));
    // RowOf gives -1 when the record is not among the rows passed, and then the cursor is not set.
    const int row = Rows.RowOf(currentIndexRow);
    if (row >= 0) {
        View.setCurrentIndex(Rows.index(row, column));
        View.scrollTo(Rows.index(row, column));
    }
    ShowCount();
}

void TIndexEditor::ShowCount() {
    // Shows the rows displayed against all rows of the displayed version.
    Count.setText(QStringLiteral("Zapisa: %1 od %2").arg(Rows.rowCount()).arg(Shown->RowCount()));
}

void TIndexEditor::Edit(const QString& text, const TIndexData& edited, std::function<void()> follow) {
    // FollowEdit is set only for the span of Document.Edit, then cleared, so a later Refresh
    // searches again.
    FollowEdit = std::move(follow);
    TDisc disc = Document.Disc();
    disc.Index = std::make_shared<const TIndexData>(edited);
    Document.Edit(text, std::move(disc));
    FollowEdit = {};
}

bool TIndexEditor::ChangeValue(int indexRow, int field, const QString& typed) {
    // The cell's row is one of the rows shown, of the version shown.
    if (Shown != Index()) return false;
    const TFieldText value = FieldTextOf(typed);
    // FieldTextOf gives no bytes for text the file cannot hold; the refusal is shown and the cell
    // keeps its old value.
    if (!value.Bytes) {
        ShowWarning(this, QStringLiteral("Indeks"), value.Refusal);
        return false;
    }
    // Unchanged bytes count as accepted, but add no edit and no undo step.
    if (Index()->Value(indexRow, field) == *value.Bytes) return true;
    // The undo text is the field's name. The rows stay the same, so ValuesChanged repaints them
    // without a reset, which keeps the cursor and the selection.
    Edit(DecodeText(Index()->FieldNames().Strings(field)), Index()->WithValue(indexRow, field, *value.Bytes), [this] {
        Shown = Index();
        Rows.ValuesChanged(Shown);
    });
    return true;
}

std::vector<int> TIndexEditor::ChosenRows() const {
    std::vector<int> rows;
    // Selected view rows are mapped to index rows, with the current row used when nothing is
    // selected; sorting puts them in the file order WithDeleted and DeleteRecords rely on.
    for (const QModelIndex& chosen : View.selectionModel()->selectedRows()) rows.push_back(Rows.IndexRow(chosen.row()));
    if (rows.empty() && View.currentIndex().isValid()) rows.push_back(Rows.IndexRow(View.currentIndex().row()));
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TIndexEditor::AddRecord() {
    Settle();
    if (!Index()) return;
    const QModelIndex current = View.currentIndex();
    // The new record goes after the current one in the file and after its shown row, or at the end
    // of both with no cursor.
    const int at = current.isValid() ? Rows.IndexRow(current.row()) + 1 : Index()->RowCount();
    const std::size_t place = current.isValid() ? static_cast<std::size_t>(current.row()) + 1 : SIZE_MAX;
    // The filters' disc and category are the new record's, so that it is among the records shown.
    TIndexData::TRecord record(static_cast<std::size_t>(Index()->FieldNames().Count()));
    const TIndexQuery query = Query();
    // A field missing from the header is left empty.
    for (const auto& [field, value] : {std::pair("cd", query.Disc), std::pair("category", query.Category)})
        if (const int position = Index()->FieldIndex(field); position >= 0)
            record[static_cast<std::size_t>(position)] = value;
    InsertRecords(QStringLiteral("novi zapis"), at, {record}, place);
}

void TIndexEditor::DuplicateRecords() {
    Settle();
    if (!Index()) return;
    const std::vector<int> chosen = ChosenRows();
    if (chosen.empty()) return;
    std::vector<TIndexData::TRecord> copies;
    // The copies go right after the last chosen record in file order, keeping their order. Its
    // shown row is found, because ChosenRows took it from the rows shown.
    for (const int row : chosen) copies.push_back(Index()->Values(row));
    InsertRecords(QStringLiteral("udvostručenje"), chosen.back() + 1, copies,
                  static_cast<std::size_t>(Rows.RowOf(chosen.back()) + 1));
}

void TIndexEditor::InsertRecords(const QString& text, int at, const std::vector<TIndexData::TRecord>& records,
                                 std::size_t place) {
    const int count = static_cast<int>(records.size());
    // Once the edit lands, the shown rows get the new ones spliced in, or all rows stay shown, and
    // the cursor moves to `at`, the first new record.
    Edit(text, Index()->WithRecords(at, records), [this, at, count, place] {
        ShowRows({Index(), Rows.Shown() ? std::optional(WithInserted(*Rows.Shown(), at, count, place)) : std::nullopt},
                 at);
    });
}

void TIndexEditor::DeleteRecords() {
    Settle();
    if (!Index()) return;
    const std::vector<int> chosen = ChosenRows();
    if (chosen.empty()) return;
    // The record after the last deleted one is chosen next.
    const int next = chosen.back() + 1 - static_cast<int>(chosen.size());
    Edit(QStringLiteral("brisanje zapisa"), Index()->WithoutRows(chosen), [this, chosen, next] {
        // The clamp covers deleting the last rows; an emptied index gives -1, so no cursor is set.
        ShowRows({Index(), Rows.Shown() ? std::optional(WithDeleted(*Rows.Shown(), chosen)) : std::nullopt},
                 std::min(next, Index()->RowCount() - 1));
    });
}

void TIndexEditor::AddDisc() {
    // Adding a disc needs the index only, not a finished search.
    WaitForIndex();
    if (!Index()) {
        ShowWarning(this, QStringLiteral("Dodaj disk u indeks"), Count.text());
        return;
    }
    TDiscAdditionDialog dialog(Document.Disc(), Index(), QFile::decodeName(IndexPath().c_str()), this);
    if (dialog.exec() != QDialog::Accepted) return;
    const TIndexWithDisc& addition = dialog.Addition();
    // A disc index becomes an undoable document edit with no FollowEdit; another file is written
    // directly.
    if (dialog.IsDiscIndex())
        Edit(QStringLiteral("dodavanje diska u indeks"), addition.Index());
    else
        SaveIndexFile(dialog.IndexFile(), addition.Index());
    emit Told(QStringLiteral("%1: disk %2: uklonjeno zapisa: %3, dodano: %4")
                  .arg(dialog.IndexFile())
                  .arg(dialog.Number())
                  .arg(addition.Removed())
                  .arg(addition.Added()));
}
