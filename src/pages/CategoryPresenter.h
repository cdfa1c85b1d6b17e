#pragma once

#include "pages/ContentPresenter.h"
#include "pages/ProgramDetails.h"
#include "toolkit/PointerEvent.h"

#include <cstdint>
#include <string>

class TCategory;
class TCategoryPage;
class TCanvas;
class TProgram;
class TShellExecute;

// The page of a category group: its categories as tabs, the current
// category's programs as a list of 13 rows with a highlight and a scroller,
// and the selected program's details. Tabs, rows, highlight and thumb are
// painted into the page's background picture; the pointer is tested against
// fixed rectangles of it.
class TCategoryPresenter : public TContentPresenter {
public:
    // Set-up paths are relative to `dataDirectory`, which ends in "/".
    TCategoryPresenter(TCategoryPage& page, std::string dataDirectory, TShellExecute& shell);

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

    void ShowDetails();
    void InstallClick();
    void UrlClick();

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
    int Count() const;
    // None while the group has no categories or the category no programs.
    TProgram* SelectedProgram() const;
    TCanvas Back() const;

    TCategoryPage& Page;
    TProgramDetails Details;
    std::string DataDirectory;
    TShellExecute& Shell;
};
