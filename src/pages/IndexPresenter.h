#pragma once

#include "model/DiscIndexLoader.h"
#include "model/IndexSearch.h"
#include "pages/ContentPresenter.h"
#include "pages/ResultItems.h"
#include "toolkit/PointerEvent.h"

#include <QFutureWatcher>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>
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
    // thread, the drop-downs get its discs and categories and a record that
    // lacks one of them is reported.
    void LoadIndex(const std::string& fileName);
    // Reads the index on a worker thread, so the window need not wait for it.
    void StartLoading();
    // Everything that reads the index first waits here for the load to end,
    // or reads it here and now if the worker was not started.
    void WaitForIndex();
    const TDiscIndex& Index();

    void Show() override;
    void Hide() override;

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
    void TakeLoadedIndex(TDiscIndexLoad loaded);
    TIndexQuery QueryFromForm() const;

    TIndexPage& Page;
    // Named and not yet handed to the worker.
    std::optional<std::string> PendingFile;
    // Tells this thread when the worker is done; holds the load's future until it is taken.
    QFutureWatcher<TDiscIndexLoad> Loading;
    TDiscIndex IndexRows;
    std::vector<int> ResultRows;
    TResultItems Items{*this};
};
