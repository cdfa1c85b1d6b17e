#include "pages/IndexPresenter.h"

#include "pages/IndexPage.h"
#include "pages/PageDrawing.h"
#include "toolkit/Canvas.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/FlatPictureButton.h"
#include "toolkit/Guard.h"
#include "toolkit/PaintedList.h"
#include "toolkit/PictureControl.h"
#include "toolkit/DropDown.h"
#include "toolkit/SortedDropDown.h"
#include "toolkit/TextCodec.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace {

constexpr int kListTop = 25;
constexpr int kListRight = 421;
constexpr int kListBottom = 363;
constexpr int kRowHeight = 26;
constexpr int kLastRow = 12;
constexpr int kThumbLeft = 423;
constexpr int kThumbTop = 39;
constexpr int kThumbHeight = 93;
// The column's 338 pixels less the arrow zone and the thumb.
constexpr int kThumbTravel = 231;
constexpr int kPage = 12;

// The sort field of each entry of the sort-order list, in its order.
const char* const kSortFields[] = {"cd", "category", "title", "price"};
// What a result row shows, left to right, and where each text starts.
const char* const kRowFields[] = {"title", "category", "cd"};
constexpr int kRowFieldLeft[] = {2, 240, 380};

// The selected entry's text as the disc spells it; empty when nothing is selected.
std::string Selected(const QComboBox& list) { return EncodeText(list.currentText()); }

}  // namespace

TIndexPresenter::TIndexPresenter(TIndexPage& page) : Page(page) {
    // Told as soon as the program ends, the load and the search end while the
    // rest of it is taken down, not after.
    if (const QCoreApplication* application = QCoreApplication::instance())
        QObject::connect(application, &QCoreApplication::aboutToQuit, &Loading, [this] { StopWork(); });
    QObject::connect(&Loading, &QFutureWatcherBase::finished, [this] { IndexArrived(); });
    Page.resultList->SetItems(&Items);
    // Enter in the keyword or on a list runs the search, as the desktop's forms do for their default button.
    QObject::connect(Page.edKljuc, &QLineEdit::returnPressed, &Items, [this] { Guarded([this] { Search(); }); });
    for (TDropDown* list : {static_cast<TDropDown*>(Page.cbCDBr), static_cast<TDropDown*>(Page.cbGrupa),
                            Page.cbLicenca, Page.cbOrderby})
        list->OnEnter = [this] { Search(); };
}

// Work still running must end before the index it reads goes away; told to
// stop, it ends at its next block, so the window closes without waiting for
// it. A future whose result was taken is no longer valid and would never finish.
TIndexPresenter::~TIndexPresenter() {
    StopWork();
    if (Loading.future().isValid()) Loading.waitForFinished();
}

void TIndexPresenter::StopWork() {
    StopLoading.request_stop();
    Searching.Stop();
}

void TIndexPresenter::LoadIndex(const std::string& fileName) { PendingFile = fileName; }

void TIndexPresenter::StartLoading() {
    if (!PendingFile) return;
    Loading.setFuture(QtConcurrent::run(
        [file = *std::exchange(PendingFile, std::nullopt), stop = StopLoading.get_token()] {
            return TOutcome<TDiscIndexLoad>::Of([&] { return LoadDiscIndex(file, stop); });
        }));
}

void TIndexPresenter::WaitForIndex() {
    if (PendingFile) {
        const std::string file = *std::exchange(PendingFile, std::nullopt);
        TakeLoadedIndex(TOutcome<TDiscIndexLoad>::Of([&] { return LoadDiscIndex(file); }));
        return;
    }
    // Taken once: by the first reader, or when the worker reports it is done.
    if (!Loading.future().isValid()) return;
    TakeLoadedIndex(Loading.future().takeResult());
}

void TIndexPresenter::TakeLoadedIndex(TOutcome<TDiscIndexLoad> outcome) {
    Page.cbCDBr->AddItem(QString());
    Page.cbGrupa->AddItem(QString());
    // A failed read leaves the index empty, and every search finds nothing.
    TDiscIndexLoad loaded = outcome.Take();
    IndexRows = std::move(loaded.Index);
    for (const std::string& disc : loaded.Discs.Lines()) Page.cbCDBr->AddItem(DecodeText(disc));
    for (const std::string& category : loaded.Categories.Lines()) Page.cbGrupa->AddItem(DecodeText(category));
    if (!loaded.Problem.empty()) ErrorReport::Show(DecodeText(loaded.Problem));
}

const TDiscIndex& TIndexPresenter::Index() {
    WaitForIndex();
    return IndexRows;
}

void TIndexPresenter::IndexArrived() {
    Guarded([this] { WaitForIndex(); });
    Guarded([this] { StartNextSearch(); });
}

void TIndexPresenter::WaitForSearch() {
    WaitForIndex();
    StartNextSearch();
    Searching.Finish();
}

void TIndexPresenter::Show() {
    Redraw();
    Page.imgIndBack->OnMouseDown = [this](QObject*, TMouseButton button, TShiftState, int x, int y) {
        BackMouseDown(button, x, y);
    };
    Page.btnSearch->OnClick = [this](QObject*) { Search(); };
    Page.resultList->OnKeyDown = [this](int key, Qt::KeyboardModifiers modifiers) { return KeyDown(key, modifiers); };
    // The keys act at once, with no click on the form first.
    Page.cbCDBr->setFocus();
    // Lists still empty take their empty entry first when the index comes in.
    for (QComboBox* list : {static_cast<QComboBox*>(Page.cbOrderby), static_cast<QComboBox*>(Page.cbLicenca),
                            static_cast<QComboBox*>(Page.cbCDBr), static_cast<QComboBox*>(Page.cbGrupa)})
        list->setCurrentIndex(0);
    Search();
}

void TIndexPresenter::Hide() { Page.imgIndBack->OnMouseDown = nullptr; }

TIndexQuery TIndexPresenter::QueryFromForm() const {
    TIndexQuery query;
    const int order = Page.cbOrderby->currentIndex();
    query.SortField = order >= 0 && order < static_cast<int>(std::size(kSortFields)) ? kSortFields[order] : "title";
    query.Disc = Selected(*Page.cbCDBr);
    query.Category = Selected(*Page.cbGrupa);
    query.Keyword = EncodeText(Page.edKljuc->text());
    // "SVE", the first entry, is every licence.
    if (Page.cbLicenca->currentIndex() > 0) query.Licence = Selected(*Page.cbLicenca);
    return query;
}

void TIndexPresenter::Search() {
    NextSearch = QueryFromForm();
    StartNextSearch();
}

void TIndexPresenter::StartNextSearch() {
    if (!NextSearch) return;
    if (IndexPending()) {
        StartLoading();
        return;
    }
    Searching.Start([&index = IndexRows, query = *std::exchange(NextSearch, std::nullopt)](std::stop_token stop) {
        return SearchIndex(index, query, std::move(stop));
    });
}

void TIndexPresenter::ShowFoundRows(std::vector<int> found) {
    TopRow = 0;
    ResultRows = std::move(found);
    Page.resultList->NewItems();
    DrawResults();
}

void TIndexPresenter::DrawResults() {
    QImage& picture = Page.imgIndBack->Picture();
    TCanvas back(picture);
    back.SetBrushColor(PageDrawing::kListColour);
    back.FillRect(0, kListTop, kListRight, kListBottom);

    int fields[std::size(kRowFields)];
    for (std::size_t column = 0; column < std::size(kRowFields); ++column)
        fields[column] = IndexRows.FieldIndex(kRowFields[column]);
    const int last = std::min(Count() - 1 - TopRow, kLastRow);
    for (int i = 0; i <= last; ++i) {
        QImage row =
            PageDrawing::FreshPicture(kListRight, kRowHeight, PageDrawing::kListColour, picture.devicePixelRatio());
        TCanvas canvas(row);
        canvas.SetFont(PageDrawing::RowFont());
        canvas.SetBrushColor(PageDrawing::kListColour);
        const int record = ResultRows[static_cast<std::size_t>(TopRow + i)];
        // In this order and opaque: a long title is covered by the category, a long category by the disc.
        for (std::size_t column = 0; column < std::size(kRowFields); ++column)
            canvas.TextOut(kRowFieldLeft[column], 2, DecodeText(IndexRows.Value(record, fields[column])));
        back.Draw(0, kListTop + kRowHeight * i, row);
    }
    DrawScroller();
    Page.imgIndBack->PictureChanged();
    Page.resultList->ItemsChanged();
}

QString TIndexPresenter::ResultText(int result, int column) const {
    const int record = ResultRows[static_cast<std::size_t>(result)];
    return DecodeText(IndexRows.Value(record, IndexRows.FieldIndex(kRowFields[column])));
}

QRect TIndexPresenter::ResultPlace(int result) const {
    const int row = result - TopRow;
    if (result >= Count() || row < 0 || row > kLastRow) return {};
    return {0, kListTop + kRowHeight * row, kListRight, kRowHeight};
}

void TIndexPresenter::DrawScroller() {
    const int thumb = Count() < 2 ? 0 : kThumbTravel * TopRow / (Count() - 1);
    TCanvas back(Page.imgIndBack->Picture());
    PageDrawing::MoveThumb(back, kThumbLeft, kThumbTop, ThumbOffset, thumb);
}

void TIndexPresenter::ScrollerClick(int y) {
    const int thumb = ThumbOffset;
    if (y < kThumbTop + thumb) {
        ScrollRows(y < kThumbTop ? -1 : -kPage);
        DrawResults();
    } else if (y > kThumbTop + kThumbHeight + thumb) {
        ScrollRows(y > 349 ? 1 : kPage);
        DrawResults();
    }
}

// Down to the last result alone in the first row, and never above the first.
void TIndexPresenter::ScrollRows(int step) { TopRow = std::max(std::min(TopRow + step, Count() - 1), 0); }

bool TIndexPresenter::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers != Qt::NoModifier) return false;
    switch (key) {
        case Qt::Key_Up: ScrollRows(-1); break;
        case Qt::Key_Down: ScrollRows(1); break;
        case Qt::Key_PageUp: ScrollRows(-kPage); break;
        case Qt::Key_PageDown: ScrollRows(kPage); break;
        case Qt::Key_Home: TopRow = 0; break;
        // The last rows fill the list, as far as there are that many.
        case Qt::Key_End: TopRow = std::max(Count() - (kLastRow + 1), 0); break;
        default: return false;
    }
    DrawResults();
    return true;
}

void TIndexPresenter::BackMouseDown(TMouseButton button, int x, int y) {
    if (button == TMouseButton::mbLeft && 422 <= x && x <= 436 && 26 <= y && y <= 365) ScrollerClick(y);
}
