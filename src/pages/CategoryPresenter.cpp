/*
 * Draws and runs the category page by painting into its background picture: a strip of tabs for
 * the group's categories, up to 13 rows of the current category's programs with one highlighted,
 * and a scroller thumb. Presses on the background, keys from either painted list and double clicks
 * all end in DrawTabs or DrawPrograms. These turn a pixel position into CategoryIndex, TopRow and
 * SelectedRow and repaint. DrawTabs ends by calling DrawPrograms, which redraws the thumb and the
 * details. The two item adaptors read those same fields. Show must run first: it picks the first
 * category and attaches every handler.
 */
#include "pages/CategoryPresenter.h"

#include "model/BackgroundPictures.h"
#include "model/Groups.h"
#include "pages/CategoryPage.h"
#include "pages/PageDrawing.h"
#include "pages/PagePictures.h"
#include "toolkit/Canvas.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/FlatPictureButton.h"
#include "toolkit/PaintedList.h"
#include "toolkit/PictureControl.h"
#include "toolkit/ShellExecute.h"
#include "toolkit/TextCodec.h"

#include <QFile>

#include <algorithm>

namespace {

const QColor kTabColour = Qt::white;
const QColor kSelectedTabColour(0xCD, 0xD4, 0xE3);
constexpr int kTabTop = 2;
constexpr int kTabHeight = 19;
// The tab band is filled from x 0 to here on each redraw.
constexpr int kTabStripRight = 578;
// A tab is its text and five pixels either side.
constexpr int kTabTextMargin = 10;
constexpr int kListTop = 23;
constexpr int kListRight = 136;
constexpr int kListBottom = 365;
// 13 rows (0 to kLastRow) of 26 pixels take 338 of the 342 pixels between kListTop and
// kListBottom.
constexpr int kRowHeight = 26;
constexpr int kLastRow = 12;
constexpr int kScrollerRight = 150;
constexpr int kThumbLeft = 139;
constexpr int kThumbTop = 37;
constexpr int kThumbHeight = 93;
// The column's 342 pixels less the arrow zone and the thumb.
constexpr int kThumbTravel = 235;
// The number of rows that Page Up, Page Down and clicks in the scroller's track move by.
constexpr int kPage = 12;

QFont TabFont() { return PageFont(QStringLiteral("Arial"), 13, true); }

// A y inside the row and no other, as a press on it would give.
int RowMiddle(int row) { return kListTop + kRowHeight * row + kRowHeight / 2; }

}  // namespace

TCategoryPresenter::TCategoryPresenter(TCategoryPage& page, std::string dataDirectory, TShellExecute& shell,
                                       TBackgroundPictures& pictures)
    : Page(page), Details(page), DataDirectory(std::move(dataDirectory)), Shell(shell), Pictures(pictures) {
    // The adaptors read this presenter's fields, so both lists report what was last drawn.
    Page.tabStrip->SetItems(&TabItems);
    Page.programList->SetItems(&ProgramItems);
}

void TCategoryPresenter::Show() {
    if (Group != nullptr) {
        // An empty group gets a category, so a current category always exists once there is a
        // group.
        if (Group->CategoryCount() == 0) Group->Categories(Group->AddNewCategory()).SetName("kategorija1");
        CategoryIndex = 0;
    }
    Page.tabStrip->NewItems();
    SelectFirstTab();
    // The handlers are attached on every Show; Hide removes only the press handler.
    Page.imgCatBack->OnMouseDown = [this](QObject*, TMouseButton button, TShiftState, int x, int y) {
        BackMouseDown(button, x, y);
    };
    Page.imgCatBack->OnMouseMove = [this](QObject*, TShiftState, int x, int y) { BackMouseMove(x, y); };
    Page.imgCatBack->OnDblClick = [this](QObject*, TShiftState, int, int) { BackDblClick(); };
    Page.lblURL->OnClick = [this] { UrlClick(); };
    Page.btnInstall->OnClick = [this](QObject*) { InstallClick(); };
    const auto keys = [this](int key, Qt::KeyboardModifiers modifiers) { return KeyDown(key, modifiers); };
    Page.tabStrip->OnKeyDown = keys;
    Page.programList->OnKeyDown = keys;
    // The keys act at once, with no click on the list first.
    Page.programList->setFocus();
}

// Only presses are cut off; the move, double-click, URL, install and key handlers stay until the
// next Show replaces them.
void TCategoryPresenter::Hide() { Page.imgCatBack->OnMouseDown = nullptr; }

// Needs a group and a valid CategoryIndex.
TCategory& TCategoryPresenter::CurrentCategory() const { return Group->Categories(CategoryIndex); }

// Gives 0 without a group or without categories, so callers can test Count before touching
// CurrentCategory.
int TCategoryPresenter::Count() const {
    if (Group == nullptr || Group->CategoryCount() == 0) return 0;
    return CurrentCategory().ProgramCount();
}

TCanvas TCategoryPresenter::Back() const { return TCanvas(Page.imgCatBack->Picture()); }

// Tabs start at x 2, each as wide as its name in the tab font plus 10, with a 2-pixel gap between
// tabs. Names 40 and 60 pixels wide give tabs at 2 (width 50) and 54 (width 70).
std::vector<QRect> TCategoryPresenter::TabPlaces() const {
    std::vector<QRect> places;
    const int count = Group != nullptr ? Group->CategoryCount() : 0;
    TCanvas back = Back();
    back.SetFont(TabFont());
    int left = 2;
    for (int i = 0; i < count; ++i) {
        const int width = back.TextWidth(DecodeText(Group->Categories(i).Name())) + kTabTextMargin;
        places.emplace_back(left, kTabTop, width, kTabHeight);
        left += width + 2;
    }
    return places;
}

// Only the visible rows have a place: with TopRow 5, program 7 is row 2 at y 75.
QRect TCategoryPresenter::ProgramPlace(int program) const {
    const int row = program - TopRow;
    if (program >= Count() || row < 0 || row > kLastRow) return {};
    return {0, kListTop + kRowHeight * row, kListRight, kRowHeight};
}

// The tab whose text span holds x becomes current; an x that hits no tab leaves CategoryIndex
// unchanged. With a first tab at 2 and text 40 wide, x 45 hits nothing.
void TCategoryPresenter::DrawTabs(int x) {
    TCanvas back = Back();
    const qreal ratio = Page.imgCatBack->Picture().devicePixelRatio();
    back.SetBrushColor(kTabColour);
    back.SetFont(TabFont());
    back.FillRect(0, kTabTop, kTabStripRight, kTabHeight + kTabTop);

    // Tabs start at 2 or later, so 0 can only mean that no tab was hit.
    int hit = 0;
    const std::vector<QRect> places = TabPlaces();
    const int count = static_cast<int>(places.size());
    for (int i = 0; i < count; ++i) {
        const QString name = DecodeText(Group->Categories(i).Name());
        const QRect& place = places[static_cast<std::size_t>(i)];
        const int left = place.left();
        const int textWidth = place.width() - kTabTextMargin;
        // Each tab is drawn into its own fresh picture at the page's pixel ratio and then copied
        // onto the background.
        QImage tab = PageDrawing::FreshPicture(place.width(), kTabHeight, kTabColour, ratio);
        TCanvas canvas(tab);
        canvas.SetFont(TabFont());
        canvas.SetBrushColor(kTabColour);
        canvas.TextOut(3, 2, name);
        // Only the text counts: the tab's last pixels and the gap after it hit nothing.
        if (left <= x && x <= left + textWidth) {
            CategoryIndex = i;
            hit = left;
        }
        back.Draw(left, kTabTop, tab);
    }
    // With no tabs, the strip is left blank and the program list is not redrawn.
    if (count == 0) {
        Page.imgCatBack->PictureChanged();
        Page.tabStrip->ItemsChanged();
        return;
    }

    const QString current = DecodeText(CurrentCategory().Name());
    // The box is the name's width plus 6 by 15 pixels, in the selected colour with white text.
    QImage box = PageDrawing::FreshPicture(back.TextWidth(current) + 6, 15, kSelectedTabColour, ratio);
    TCanvas canvas(box);
    canvas.SetFont(TabFont());
    canvas.SetBrushColor(kSelectedTabColour);
    canvas.SetFontColor(Qt::white);
    canvas.TextOut(2, 0, current);
    // On a miss, TabLeft keeps the current tab's left, so the highlight stays where it was.
    if (hit != 0) TabLeft = hit;
    // One pixel right and two down of the tab, so its text falls exactly on the tab's own.
    back.Draw(TabLeft + 1, 4, box);
    Page.tabStrip->ItemsChanged();

    Page.programList->NewItems();
    // A tab press, even on the tab already current, scrolls the list back to the top.
    TopRow = 0;
    // y 3 is above the list, which starts at 23, so no row is hit and the old selection is kept,
    // clamped or set to 0.
    DrawPrograms(3);
}

// The visible row containing y becomes selected; a y outside every row keeps the previous
// selection.
void TCategoryPresenter::DrawPrograms(int y) {
    TCanvas back = Back();
    const qreal ratio = Page.imgCatBack->Picture().devicePixelRatio();
    back.SetBrushColor(PageDrawing::kListColour);
    back.FillRect(0, kListTop, kListRight, kListBottom);

    const int count = Count();
    // With 20 programs and TopRow 10, last is min(9, 12) = 9; an empty category gives a negative
    // last, and no row is drawn.
    const int last = std::min(count - 1 - TopRow, kLastRow);
    for (int i = 0; i <= last; ++i) {
        QImage row = PageDrawing::FreshPicture(kListRight, kRowHeight, PageDrawing::kListColour, ratio);
        TCanvas canvas(row);
        canvas.SetFont(PageDrawing::RowFont());
        canvas.SetBrushColor(PageDrawing::kListColour);
        canvas.TextOut(2, 5, DecodeText(CurrentCategory().Programs(TopRow + i)->Title()));
        const int top = kListTop + kRowHeight * i;
        back.Draw(0, top, row);
        // A later row wins, so the line two rows share belongs to the lower one.
        if (top <= y && y <= top + kRowHeight) SelectedRow = i;
    }
    // Keeps the selection on a drawn row after the list got shorter or was scrolled.
    if (SelectedRow > last) SelectedRow = last;
    // Coming from an empty category, with no row under the pointer, the first row is selected.
    if (count > 0 && SelectedRow < 0) SelectedRow = 0;

    if (count > 0) {
        // A copy at the page's pixel density, so its title is as sharp as the other rows'.
        QImage highlight = TCanvas::NewPicture(kListRight, kRowHeight, ratio);
        TCanvas canvas(highlight);
        canvas.Draw(0, 0, PagePictures().ProgramHighlight);
        canvas.SetFont(PageDrawing::RowFont());
        // The brush takes the highlight picture's own colour, so the title's background blends
        // into it.
        canvas.SetBrushColor(canvas.Pixel(10, 10));
        canvas.TextOut(2, 5, DecodeText(CurrentCategory().Programs(TopRow + SelectedRow)->Title()));
        SelectedTop = kListTop + kRowHeight * SelectedRow;
        back.Draw(0, SelectedTop, highlight);
    }
    DrawScroller();
    ShowDetails();
    Page.imgCatBack->PictureChanged();
    Page.programList->ItemsChanged();
}

void TCategoryPresenter::DrawScroller() {
    const int count = Count();
    // With 100 programs and TopRow 50, the thumb moves to 235 × 50 / 100 − 1 = 116; with fewer
    // than 2 programs it stays at 0.
    const int thumb = count < 2 ? 0 : kThumbTravel * TopRow / count - 1;
    TCanvas back = Back();
    PageDrawing::MoveThumb(back, kThumbLeft, kThumbTop, ThumbOffset, thumb);
}

// The thumb occupies y from kThumbTop + ThumbOffset to 93 pixels below that. With the offset at 0:
// y 30 scrolls up one row, y 100 is on the thumb and does nothing, y 200 scrolls down a page, and
// y 360 scrolls down one row.
void TCategoryPresenter::ScrollerClick(int y) {
    const int thumb = ThumbOffset;
    if (y < kThumbTop + thumb) {
        ScrollRows(y < kThumbTop ? -1 : -kPage);
        DrawPrograms(3);
    } else if (y > kThumbTop + kThumbHeight + thumb) {
        ScrollRows(y > 351 ? 1 : kPage);
        DrawPrograms(3);
    }
}

// While the selected program stays in sight it stays selected; where the list
// stops at either end, or the row number has to be capped, the highlight keeps
// its row and so falls on another program.
void TCategoryPresenter::ScrollRows(int step) {
    // With 30 programs, TopRow 0 and SelectedRow 3, a step of 12 gives TopRow 12 and SelectedRow
    // max(3 − 12, 0) = 0. From TopRow 5, a step of −12 sets TopRow to 0 and leaves SelectedRow
    // alone.
    const int count = Count();
    if (step < 0) {
        if (TopRow + step < 0) {
            TopRow = 0;
        } else {
            TopRow += step;
            SelectedRow = std::min(SelectedRow - step, kLastRow);
        }
    } else if (TopRow + step > count - 1) {
        // An empty category gives TopRow 0, not −1.
        TopRow = std::max(count - 1, 0);
    } else {
        TopRow += step;
        SelectedRow = std::max(SelectedRow - step, 0);
    }
}

void TCategoryPresenter::SelectFirstTab() {
    // x 2 is the first tab's left edge, so the first tab is hit whenever there are tabs.
    TabLeft = 2;
    DrawTabs(2);
}

void TCategoryPresenter::BackMouseDown(TMouseButton button, int x, int y) {
    if (button != TMouseButton::mbLeft) return;
    // The three bands do not overlap: tabs have y up to 19 and the list starts at 23; x below 136
    // is the list, and x from 136 to 150 is the scroller.
    if (0 <= x && x <= kTabStripRight && kTabTop <= y && y <= kTabHeight) DrawTabs(x);
    if (0 <= x && x < kListRight && kListTop <= y && y <= kListBottom) DrawPrograms(y);
    if (kListRight <= x && x <= kScrollerRight && kListTop <= y && y <= kListBottom) ScrollerClick(y);
}

// Returns whether the key was used here. Ctrl+Enter opens the URL; any other modifier passes the
// key on untouched.
bool TCategoryPresenter::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter && modifiers == Qt::ControlModifier) {
        UrlClick();
        return true;
    }
    if (modifiers != Qt::NoModifier) return false;
    switch (key) {
        case Qt::Key_Left: SelectTab(CategoryIndex - 1); return true;
        case Qt::Key_Right: SelectTab(CategoryIndex + 1); return true;
        case Qt::Key_Up: StepSelection(-1); return true;
        case Qt::Key_Down: StepSelection(1); return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            ScrollRows(key == Qt::Key_PageUp ? -kPage : kPage);
            DrawPrograms(3);
            return true;
        // End puts the last 13 programs in sight: with 30 programs, TopRow becomes 17 and program
        // 29 is selected in row 12.
        case Qt::Key_Home: ShowFrom(0, 0); return true;
        case Qt::Key_End: ShowFrom(std::max(Count() - (kLastRow + 1), 0), Count() - 1); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // As the button itself: nothing while it is disabled.
            Page.btnInstall->click();
            return true;
        default: return false;
    }
}

// An index out of range is ignored, so Left on the first tab does nothing. A tab's left edge lies
// in its text span, so DrawTabs selects it.
void TCategoryPresenter::SelectTab(int index) {
    const std::vector<QRect> places = TabPlaces();
    if (index < 0 || index >= static_cast<int>(places.size())) return;
    DrawTabs(places[static_cast<std::size_t>(index)].left());
}

// With 30 programs, TopRow 0, SelectedRow 12 and a step of 1, program 13 lies past the last row,
// so ScrollRows(1) makes TopRow 1, and the middle of row 12 then selects program 13.
void TCategoryPresenter::StepSelection(int step) {
    const int program = TopRow + SelectedRow + step;
    if (Count() == 0 || program < 0 || program >= Count()) return;
    const int last = std::min(Count() - 1 - TopRow, kLastRow);
    if (SelectedRow + step < 0 || SelectedRow + step > last) ScrollRows(step);
    DrawPrograms(RowMiddle(program - TopRow));
}

// Selection goes through the row's middle pixel, the same way a press would.
void TCategoryPresenter::ShowFrom(int topRow, int program) {
    if (Count() == 0) return;
    TopRow = topRow;
    DrawPrograms(RowMiddle(program - TopRow));
}

// The double-click handler ignores its own coordinates and uses these instead.
void TCategoryPresenter::BackMouseMove(int x, int y) {
    MouseX = x;
    MouseY = y;
}

void TCategoryPresenter::BackDblClick() {
    if (!(0 <= MouseX && MouseX < kListRight && kListTop <= MouseY && MouseY <= kListBottom)) return;
    DrawPrograms(MouseY);
    // Installs only when the second press fell on a row: with 5 programs, a double click at y 300
    // keeps row 4 (top 127), and 300 − 127 is not below 26.
    if (Count() > 0 && MouseY - SelectedTop < kRowHeight) InstallClick();
}

TProgram* TCategoryPresenter::SelectedProgram() const {
    if (Count() == 0) return nullptr;
    // Needs CategoryIndex valid and the selection on a drawn row.
    return CurrentCategory().Programs(TopRow + SelectedRow);
}

void TCategoryPresenter::ShowDetails() {
    const TProgram* program = SelectedProgram();
    // The pictures are waited for only when a program is selected; Details.Show gets null when
    // none is.
    if (program != nullptr) Pictures.WaitFor(*Group, *program);
    Details.Show(program);
}

void TCategoryPresenter::InstallClick() {
    const TProgram* program = SelectedProgram();
    if (program == nullptr) return;
    // Each half in its own encoding: the directory is the file system's, the path the disc's.
    Shell.Open(QFile::decodeName(DataDirectory.c_str()) + DecodeText(program->Path()));
}

void TCategoryPresenter::UrlClick() {
    const TProgram* program = SelectedProgram();
    // A program with no URL makes the click do nothing.
    if (program != nullptr && !program->Url().empty()) Shell.Open(DecodeText(program->Url()));
}
