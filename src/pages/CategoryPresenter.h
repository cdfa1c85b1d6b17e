#pragma once

#include "pages/CategoryItems.h"
#include "pages/ContentPresenter.h"
#include "pages/ProgramDetails.h"
#include "toolkit/PointerEvent.h"

#include <QRect>

#include <cstdint>
#include <string>
#include <vector>

class TBackgroundPictures;
class TCategory;
class TCategoryPage;
class TCanvas;
class TProgram;
class TShellExecute;

// The page of a category group: its categories as tabs, the current
// category's programs as a list of 13 rows with a highlight and a scroller,
// and the selected program's details. Tabs, rows, highlight and thumb are
// painted into the page's background picture; the pointer is tested against
// fixed rectangles of it. The keys reach the same operations through the
// stand-in controls over the tab strip and the list.
class TCategoryPresenter : public TContentPresenter {
public:
    // Set-up paths are relative to `dataDirectory`, which ends in "/". The
    // programs' pictures may still be coming in through `pictures`.
    TCategoryPresenter(TCategoryPage& page, std::string dataDirectory, TShellExecute& shell,
                       TBackgroundPictures& pictures);

    void SetGroup(TGroup* group) override { Group = group; }
    void Show() override;
    void Hide() override;

    TCategory& CurrentCategory() const;
    void DrawTabs(int x);
    void DrawPrograms(int y);
    void DrawScroller();
    void ScrollerClick(int y);
    void SelectFirstTab();
    void BackMouseDown(TMouseButton button, int x, int y);
    void BackMouseMove(int x, int y);
    void BackDblClick();
    // The keys on the tab strip and the list; answers whether the key was one of them.
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers);

    void ShowDetails();
    void InstallClick();
    void UrlClick();

    // Where DrawTabs puts each tab of the group, in page coordinates.
    std::vector<QRect> TabPlaces() const;
    // The row of the current category's program at `program`; empty while it is scrolled out of sight.
    QRect ProgramPlace(int program) const;
    // Programs in the current category; 0 while the group has no categories.
    int Count() const;

    std::int32_t CategoryIndex = 0;
    std::int32_t TabLeft = 0;
    std::int32_t SelectedTop = 0;
    // Counted from the first visible row; -1 while the current category is empty.
    std::int32_t SelectedRow = 0;
    std::int32_t TopRow = 0;
    std::int32_t ThumbOffset = 0;
    std::int32_t MouseX = 0;
    std::int32_t MouseY = 0;
    TGroup* Group = nullptr;

private:
    // Moves the list by `step` rows as the scroller's zones do, without drawing it.
    void ScrollRows(int step);
    // Left and Right: the tab at `index`, as a press on its text would choose it.
    void SelectTab(int index);
    // Up and Down: the next program, scrolled into sight as the arrows would.
    void StepSelection(int step);
    // Home and End: the list from `topRow`, the program `program` selected.
    void ShowFrom(int topRow, int program);
    // None while the group has no categories or the category no programs.
    TProgram* SelectedProgram() const;
    TCanvas Back() const;

    TCategoryPage& Page;
    TProgramDetails Details;
    TTabStripItems TabItems{*this};
    TProgramListItems ProgramItems{*this};
    std::string DataDirectory;
    TShellExecute& Shell;
    TBackgroundPictures& Pictures;
};
