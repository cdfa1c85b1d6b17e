#pragma once

#include "model/DiscIndexLoader.h"
#include "model/IndexSearch.h"
#include "pages/ContentPresenter.h"
#include "pages/ResultItems.h"
#include "toolkit/LatestWork.h"
#include "toolkit/Outcome.h"
#include "toolkit/PointerEvent.h"

#include <QFutureWatcher>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

class TCanvas;
class TIndexPage;

// The index page: a search form over the disc index and the matching records
// as rows of title, category and disc number, painted into the page's
// background with a scroller beside them. It owns the index and the results.
// The keys reach the scroller's steps through the stand-in over the rows.
class TIndexPresenter : public TContentPresenter {
public:
    explicit TIndexPresenter(TIndexPage& page);
    ~TIndexPresenter() override;

    // Names the index file, reading nothing yet. Once the index is in, on this
    // thread, the drop-downs get its discs and categories, and a record that
    // lacks one of them is reported, as is a failure to read it: once.
    void LoadIndex(const std::string& fileName);
    // Reads the index on a worker thread, so the window need not wait for it.
    void StartLoading();
    // For a reader that must have the index now: waits for the load to end,
    // or reads the index here and now if the worker was not started.
    void WaitForIndex();
    const TDiscIndex& Index();
    // For a reader that must have the results now: waits for the index and
    // the search last asked for, and shows what it found.
    void WaitForSearch();

    void Show() override;
    void Hide() override;

    // Searches with the form as it is now, on a worker thread: the window
    // goes on answering meanwhile, and the results are drawn when the search
    // ends. A search asked for while one runs stops that one at its next
    // block and runs after it; one asked for before the index is in runs once
    // it is.
    void Search();
    void DrawResults();
    void Redraw() { DrawResults(); }
    void DrawScroller();
    void ScrollerClick(int y);
    void BackMouseDown(TMouseButton button, int x, int y);
    // The keys on the result rows; answers whether the key was one of them.
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers);

    // The rows of the index that matched the last search, in showing order.
    const std::vector<int>& Results() const { return ResultRows; }
    int Count() const { return static_cast<int>(ResultRows.size()); }
    // Column 0, 1 or 2 of the result at `result`: its title, category and disc, as its row shows them.
    QString ResultText(int result, int column) const;
    // The row of the result at `result`; empty while it is scrolled out of sight.
    QRect ResultPlace(int result) const;

    std::int32_t TopRow = 0;
    std::int32_t ThumbOffset = 0;

private:
    // Moves the rows by `step` as the scroller's zones do, without drawing them.
    void ScrollRows(int step);
    // The index is still to be read or taken.
    bool IndexPending() const { return PendingFile || Loading.future().isValid(); }
    void TakeLoadedIndex(TOutcome<TDiscIndexLoad> loaded);
    void ShowFoundRows(std::vector<int> found);
    // Tells the load and the search to end at their next block.
    void StopWork();
    // Starts the search asked for last, once nothing it must wait for runs.
    void StartNextSearch();
    // What the load reports when it ends, as the window's thread takes it: a
    // failure is reported as if the work had run here.
    void IndexArrived();
    TIndexQuery QueryFromForm() const;

    TIndexPage& Page;
    // Named and not yet handed to the worker.
    std::optional<std::string> PendingFile;
    // Tells this thread when the worker is done; holds the load's future until it is taken.
    QFutureWatcher<TOutcome<TDiscIndexLoad>> Loading;
    std::stop_source StopLoading;
    // Asked for before the index is in.
    std::optional<TIndexQuery> NextSearch;
    TDiscIndex IndexRows;
    std::vector<int> ResultRows;
    // After the index it searches, so that it ends before the index goes.
    TLatestWork<std::vector<int>> Searching{[this](std::vector<int> found) { ShowFoundRows(std::move(found)); }};
    TResultItems Items{*this};
};
