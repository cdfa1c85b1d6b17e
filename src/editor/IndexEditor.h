#pragma once

#include <QComboBox>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <memory>
#include <stop_token>

#include "editor/IndexTableModel.h"
#include "model/DiscIndexLoader.h"
#include "model/IndexSearch.h"
#include "toolkit/LatestWork.h"
#include "toolkit/Outcome.h"

class TDiscDocument;

// The "Indeks" tab: the index of every disc as a table, filtered and sorted
// by the index page's own search, and the buttons that add, duplicate and
// delete records and add the disc to the index. Every change is an edit of
// the disc document, undone like any other.
class TIndexEditor : public QWidget {
    Q_OBJECT
public:
    explicit TIndexEditor(TDiscDocument& document, QWidget* parent = nullptr);
    // A read still running is stopped, and ends at its next block.
    ~TIndexEditor() override;

    // Reads the disc's index on a worker thread; the window goes on meanwhile.
    void StartLoading();
    // For what needs the index now: waits for the read, or reads it here.
    void WaitForIndex();

    // Shows the document's index, when it is not the one shown.
    void Refresh();
    // Shows the records the filters pass, sorted as the last column click
    // asked, once a worker thread has found them; the rows shown until then
    // stay, and the window goes on answering.
    void Search();
    // For what needs the rows now: waits for the index and the search.
    void WaitForSearch();
    // "Dodaj disk u indeks...".
    void AddDisc();

    QTableView& Table() { return View; }
    TIndexTableModel& Model() { return Rows; }

signals:
    // A change made somewhere the window's status line should tell of.
    void Told(const QString& message);

private:
    std::shared_ptr<const TIndexData> Index() const;
    std::string IndexPath() const;
    void TakeLoaded(TOutcome<TDiscIndexLoad> outcome);
    TIndexQuery Query() const;
    bool ChangeValue(int indexRow, int field, const QString& typed);
    void AddRecord();
    void DuplicateRecords();
    void DeleteRecords();
    // Records inserted before index row `at`, shown from the shown row `place` on.
    void InsertRecords(const QString& text, int at, const std::vector<TIndexData::TRecord>& records,
                       std::size_t place);
    // The index rows chosen, in file order.
    std::vector<int> ChosenRows() const;
    // One edit of the index; `follow` sets the rows shown after it, or they
    // are searched for again.
    void Edit(const QString& text, const TIndexData& edited, std::function<void()> follow = {});
    // The rows of `index` a search found, or every row for none.
    struct TFound {
        std::shared_ptr<const TIndexData> Index;
        std::optional<std::vector<int>> Rows;
    };
    void ShowRows(TFound found, int currentIndexRow);
    void SearchArrived(TFound found);
    // An edit acts on the rows shown: a search that would change them ends first.
    void Settle();
    void ShowCount();

    TDiscDocument& Document;
    QComboBox DiscFilter;
    QComboBox CategoryFilter;
    QLineEdit KeywordFilter;
    QComboBox LicenceFilter;
    QPushButton SearchButton;
    QTableView View;
    TIndexTableModel Rows;
    QLabel Count;
    int SortColumn = -1;
    Qt::SortOrder SortOrder = Qt::AscendingOrder;
    std::shared_ptr<const TIndexData> Shown;
    std::function<void()> FollowEdit;
    // The record chosen when the search running was asked for.
    int ChosenBeforeSearch = -1;
    QFutureWatcher<TOutcome<TDiscIndexLoad>> Loading;
    std::stop_source StopLoading;
    bool LoadStarted = false;
    TLatestWork<TFound> Searching{[this](TFound found) { SearchArrived(std::move(found)); }};
};
