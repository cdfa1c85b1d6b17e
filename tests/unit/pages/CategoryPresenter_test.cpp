/*
 * Drives the category page through its presenter the way a user would, by synthetic presses,
 * double clicks and key clicks on the page's picture and widgets. It checks the results in the
 * presenter's scroll and selection fields, the shown details and the painted pixels. The fixture
 * builds the page on a 582 by 390 panel and hands the presenter a recording shell, so launches
 * land in a list. It also swaps the error report sink for the test's lifetime. Every test fills
 * the fixture's group with categories before calling ShowGroup, because the presenter selects and
 * paints only on Show. Coordinates follow one layout: tabs along the top, rows 26 pixels high from
 * y 23, and the scroller column at x 143.
 */
#include "model/BackgroundPictures.h"
#include "model/Groups.h"
#include "pages/CategoryPage.h"
#include "pages/CategoryPresenter.h"
#include "pages/PagePictures.h"
#include "toolkit/Canvas.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/Errors.h"
#include "toolkit/FlatPictureButton.h"
#include "toolkit/PictureControl.h"
#include "toolkit/PaintedList.h"
#include "toolkit/ShellExecute.h"
#include "unit/toolkit/ActiveWindow.h"
#include "unit/toolkit/SendMouse.h"

#include <QAccessibleInterface>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Colours the tests expect at given spots: the fill of the selected row and tab, the list's empty
// fill, and the text colour of a detail mark that is on or off.
const QRgb kHighlight = 0xFFCDD4E3;
const QRgb kList = 0xFFE0E3FF;
const QColor kMarkOn(0x99, 0x00, 0x00);
const QColor kMarkOff(0xB6, 0xB8, 0xCB);

// Gives the width of a tab's name in the tab font. A tab's left edge is the previous tab's left
// plus this width plus 12, starting at x 2, and that rule is how the tests find where to click.
int TabTextWidth(const QString& name) {
    return QFontMetrics(PageFont(QStringLiteral("Arial"), 13, true)).horizontalAdvance(name);
}

// AddCategory gives program i this title, so a test can tell which program the details show from
// its index alone.
std::string TitleOf(int program) { return "program " + std::to_string(program); }

// The category page on its own panel, with launches recorded instead of made.
class CategoryPageTest : public ::testing::Test {
protected:
    // The presenter takes the page, the data directory that is put before launched paths, the
    // shell and the pictures. Members are built in declaration order, so Page, Shell and Pictures
    // exist before Presenter. The sink swap collects reports so tests can assert there were none,
    // and the destructor puts the previous sink back.
    CategoryPageTest() : Page(Panel), Presenter(Page, "/disc/", Shell, Pictures) {
        Panel.resize(582, 390);
        PreviousSink = ErrorReport::SetSink([this](const QString&, const QString& text) { Reports << text; });
    }
    ~CategoryPageTest() override { ErrorReport::SetSink(PreviousSink); }

    // A category of `count` programs titled "program 0" onwards.
    TCategory& AddCategory(TGroup& group, const std::string& name, int count) {
        // AddNewCategory returns the new category's index, which Categories turns into a
        // reference.
        TCategory& category = group.Categories(group.AddNewCategory());
        category.SetName(name);
        for (int i = 0; i < count; ++i) category.AddNewProgram().SetTitle(TitleOf(i));
        return category;
    }

    void ShowGroup(TGroup& group) {
        Presenter.SetGroup(&group);
        Presenter.Show();
    }

    // Presses go to the category picture in page coordinates. ClickRow's y of 23 + 26 × row + 13
    // is the middle of a 26-pixel row; for row 3 that is 114.
    void Click(int x, int y) { Press(*Page.imgCatBack, Qt::LeftButton, {x, y}); }
    // A press on row `row` of the list, at its middle.
    void ClickRow(int row) { Click(60, 23 + 26 * row + 13); }
    // The move puts the pointer on the spot first, then the double-click event goes with the left
    // button as both the cause and the held button.
    void DoubleClick(int x, int y) {
        Move(*Page.imgCatBack, Qt::NoButton, {x, y});
        SendMouse(*Page.imgCatBack, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {x, y});
    }

    // Reads the painted picture, not a screen grab, so anything drawn only over the widget does
    // not show here.
    QRgb At(int x, int y) const { return Page.imgCatBack->Picture().pixel(x, y); }
    // The y of the first row of the column where the thumb's outline is drawn.
    int ThumbTop() const {
        // Scans column 139 down from the list top at 23 to 364 and returns the first pixel that is
        // not the highlight colour, or -1 if every pixel is.
        for (int y = 23; y < 365; ++y)
            if (At(139, y) != kHighlight) return y;
        return -1;
    }
    std::string ShownTitle() const { return Page.lblTitle->text().toStdString(); }
    // Returns the program's index in the category, which is the first shown row plus the
    // highlighted row; TopRow 1 and SelectedRow 4 give program 5.
    int Selected() const { return Presenter.TopRow + Presenter.SelectedRow; }

    QWidget Panel;
    TCategoryPage Page;
    TRecordingShell Shell;
    // Reads nothing: the groups here are made with their pictures in.
    TBackgroundPictures Pictures;
    TCategoryPresenter Presenter;
    TGroup Group;
    // Texts of the error reports made while the test runs, in order.
    QStringList Reports;
    ErrorReport::Sink PreviousSink;
};

// With two categories, showing the group picks category 0, puts its tab at x 2, highlights row 0
// (whose top is y 23) and reports nothing.
TEST_F(CategoryPageTest, ShowingAGroupSelectsItsFirstTabAndProgram) {
    AddCategory(Group, "Igre", 14);
    AddCategory(Group, "Alati", 2);
    ShowGroup(Group);
    EXPECT_EQ(Presenter.CategoryIndex, 0);
    EXPECT_EQ(Presenter.TabLeft, 2);
    EXPECT_EQ(Presenter.SelectedRow, 0);
    EXPECT_EQ(Presenter.SelectedTop, 23);
    // The selected tab's box sits one right and two down of the tab; the highlight fills row 0.
    EXPECT_EQ(At(3, 5), kHighlight);
    EXPECT_EQ(At(130, 30), kHighlight);
    // Row 1's middle, 23 + 26 + 13 = 62, has the plain list colour, so only the selected row is
    // highlighted.
    EXPECT_EQ(At(130, 23 + 26 + 13), kList);
    // Thirteen rows show: the thirteenth ends at y = 360, the list colour goes on below it.
    EXPECT_NE(At(10, 23 + 26 * 12 + 13), kList);
    EXPECT_EQ(ShownTitle(), TitleOf(0));
    // With the list at its top, the thumb's outline starts at y 36.
    EXPECT_EQ(ThumbTop(), 36);
    EXPECT_TRUE(Reports.isEmpty());
}

struct RowPress {
    int Y;
    int SelectedRow;
};

class RowHitTest : public CategoryPageTest, public ::testing::WithParamInterface<RowPress> {};

// A row reaches from its top to the next row's top; the line two rows share is the lower one's.
TEST_P(RowHitTest, APressInTheListSelectsTheRowUnderIt) {
    AddCategory(Group, "Igre", 5);
    ShowGroup(Group);
    // Row 3 is selected first, so presses below the last row can show the selection staying put
    // rather than moving.
    ClickRow(3);
    Click(60, GetParam().Y);
    EXPECT_EQ(Presenter.SelectedRow, GetParam().SelectedRow);
    EXPECT_EQ(ShownTitle(), TitleOf(GetParam().SelectedRow));
}

// 48 is the last line of row 0 (23 to 48), 49 = 23 + 26 is row 1's top and 23 is the list's top.
// 153 = 23 + 26 × 5 is the lower edge of the fifth and last row, and a press there still selects
// that row.
INSTANTIATE_TEST_SUITE_P(Rows, RowHitTest,
                         ::testing::Values(RowPress{48, 0}, RowPress{49, 1}, RowPress{23, 0}, RowPress{153, 4},
                                           // Below the last row of a short list: the selection stays.
                                           RowPress{200, 3}, RowPress{365, 3}));

TEST_F(CategoryPageTest, TheDownArrowStepsOneProgramAndTheHighlightFollowsIt) {
    AddCategory(Group, "Igre", 14);
    ShowGroup(Group);
    ClickRow(5);
    // x 143, y 355 is the scroller's down arrow. One step moves TopRow from 0 to 1, so program 5,
    // picked on row 5, now sits on row 4.
    Click(143, 355);
    EXPECT_EQ(Presenter.TopRow, 1);
    EXPECT_EQ(Presenter.SelectedRow, 4);
    EXPECT_EQ(ShownTitle(), TitleOf(5));
    // The thumb moves by 235 × TopRow / 14 in integer arithmetic, which gives 37 + 16 - 1 = 52 for
    // TopRow 1 of 14 programs.
    EXPECT_EQ(ThumbTop(), 37 + 235 * 1 / 14 - 1);

    Click(143, 30);  // the up arrow
    // After the up arrow TopRow is 0 again. Picking row 0 and stepping down scrolls program 0 out
    // of view, so row 0 keeps the highlight and now shows program 1.
    ClickRow(0);
    Click(143, 355);
    // The selected program scrolled out of sight: the highlight keeps its row.
    EXPECT_EQ(Presenter.SelectedRow, 0);
    EXPECT_EQ(ShownTitle(), TitleOf(1));
}

TEST_F(CategoryPageTest, PagingStopsWithTheLastProgramInTheFirstRow) {
    AddCategory(Group, "Igre", 10);
    ShowGroup(Group);
    ClickRow(3);
    // Five downs from TopRow 0 with row 3 picked: the highlight follows the program up to row 0
    // and then stays there, so TopRow 5 shows program 5 on row 0.
    for (int i = 0; i < 5; ++i) Click(143, 355);
    ASSERT_EQ(Presenter.TopRow, 5);
    // A press in the track below the thumb pages down. From TopRow 5 the page stops at TopRow 9,
    // the last of the 10 programs.
    Click(143, 300);  // below the thumb, above the arrow
    EXPECT_EQ(Presenter.TopRow, 9);
    EXPECT_EQ(Presenter.SelectedRow, 0);
    EXPECT_EQ(ShownTitle(), TitleOf(9));
    // Row 1 is empty because program 9 is the only one shown.
    EXPECT_EQ(At(10, 23 + 26 + 13), kList);

    // Paging up from there: 12 is too far, so the list goes to its top and the row stays.
    Click(143, 100);
    EXPECT_EQ(Presenter.TopRow, 0);
    EXPECT_EQ(Presenter.SelectedRow, 0);
    // Takes a deep copy, so the later comparison sees the picture as it was before the press.
    const QImage before = Page.imgCatBack->Picture().copy();
    // The up arrow at TopRow 0 must change nothing, not even a repaint that differs.
    Click(143, 30);
    EXPECT_EQ(Page.imgCatBack->Picture(), before);
}

TEST_F(CategoryPageTest, AnotherTabKeepsTheRowPositionAndScrollsToTheTop) {
    AddCategory(Group, "Igre", 14);
    AddCategory(Group, "Alati", 3);
    ShowGroup(Group);
    // TopRow 1 and row 7 make program 8 the selection before the switch.
    Click(143, 355);
    ClickRow(7);
    const int secondTab = 2 + TabTextWidth(QStringLiteral("Igre")) + 12;
    // The press lands one pixel right of the tab's left edge; y 10 is inside the tab strip.
    Click(secondTab + 1, 10);
    EXPECT_EQ(Presenter.CategoryIndex, 1);
    EXPECT_EQ(Presenter.TabLeft, secondTab);
    EXPECT_EQ(Presenter.TopRow, 0);
    // Row 7 is clamped to 2, the last row of the three-program "Alati", and the list starts again
    // at its top.
    EXPECT_EQ(Presenter.SelectedRow, 2);
    EXPECT_EQ(ShownTitle(), TitleOf(2));
    // The highlight box starts one pixel right of the tab's left edge, so x secondTab + 2 falls
    // inside it; the first tab loses its highlight.
    EXPECT_EQ(At(secondTab + 2, 5), kHighlight);
    EXPECT_NE(At(3, 5), kHighlight);
}

TEST_F(CategoryPageTest, ATabWithoutNameIsHitOnlyAtItsLeftEdge) {
    AddCategory(Group, "A", 1);
    AddCategory(Group, "", 1);
    ShowGroup(Group);
    // An empty name adds no text width, so this tab starts where the first one ends. One pixel to
    // the right of that edge still counts as the first tab.
    const int emptyTab = 2 + TabTextWidth(QStringLiteral("A")) + 12;
    Click(emptyTab + 1, 10);
    EXPECT_EQ(Presenter.CategoryIndex, 0);
    Click(emptyTab, 10);
    EXPECT_EQ(Presenter.CategoryIndex, 1);
    EXPECT_EQ(Presenter.TabLeft, emptyTab);
}

TEST_F(CategoryPageTest, AGroupWithoutCategoriesShowsOneEmptyTabAndDisablesInstall) {
    TGroup full;
    // A group with a program that can be launched is shown first, so the test can see Install go
    // from enabled to disabled.
    AddCategory(full, "Igre", 3).Programs(0)->SetPath("setup.exe");
    ShowGroup(full);
    ASSERT_TRUE(Page.btnInstall->isEnabled());
    ShowGroup(Group);
    // Showing a group with no categories gives it one category, named as the presenter names new
    // ones, and selects nothing (row -1).
    ASSERT_EQ(Group.CategoryCount(), 1);
    EXPECT_EQ(Group.Categories(0).Name(), "kategorija1");
    EXPECT_EQ(Presenter.SelectedRow, -1);
    // With no programs the thumb starts at 37 and row 0 has the list colour.
    EXPECT_EQ(ThumbTop(), 37);
    EXPECT_EQ(At(130, 30), kList);
    EXPECT_FALSE(Page.btnInstall->isEnabled());
    EXPECT_EQ(ShownTitle(), TitleOf(0));  // the details keep what they showed

    // A double click in the empty list launches nothing; Install does nothing either.
    DoubleClick(60, 30);
    // These calls go straight to the presenter, so the test checks the presenter's own guard
    // rather than the disabled button.
    Presenter.InstallClick();
    Presenter.UrlClick();
    EXPECT_TRUE(Shell.Opened.isEmpty());

    // Back on a group with programs, the first row is selected again.
    ShowGroup(full);
    // Row -1 is not carried over: a group with programs gets its first row back.
    EXPECT_EQ(Presenter.SelectedRow, 0);
}

TEST_F(CategoryPageTest, TheRowPositionCarriesOverToTheNextGroupClamped) {
    AddCategory(Group, "Igre", 14);
    TGroup longer;
    AddCategory(longer, "Alati", 9);
    TGroup shorter;
    AddCategory(shorter, "Grafika", 4);
    ShowGroup(Group);
    ClickRow(7);
    // The selected row carries over to the next group and is clamped to its last program. Row 7
    // stays 7 in a group of 9 and becomes 3 in a group of 4.
    ShowGroup(longer);
    EXPECT_EQ(ShownTitle(), TitleOf(7));
    ShowGroup(shorter);
    EXPECT_EQ(Presenter.SelectedRow, 3);
    EXPECT_EQ(ShownTitle(), TitleOf(3));
}

struct LicenceCase {
    const char* Demo;
    const char* Shareware;
    const char* Freeware;
    const char* Highlighted;
};

class LicenceTest : public CategoryPageTest, public ::testing::WithParamInterface<LicenceCase> {};

TEST_P(LicenceTest, ExactlyOneLicenceIsHighlightedByPrecedence) {
    TProgram& program = AddCategory(Group, "Igre", 1).Programs(0)[0];
    // The record's strings 12, 13 and 14 hold the demo, shareware and freeware flags as this test
    // fills them.
    program.Values().SetStrings(12, GetParam().Demo);
    program.Values().SetStrings(13, GetParam().Shareware);
    program.Values().SetStrings(14, GetParam().Freeware);
    // The fourth mark's own flag is cleared, yet the cases expect it highlighted when no other
    // flag counts, so the presenter works it out from the other three.
    program.SetOstalo(false);
    ShowGroup(Group);
    for (QLabel* mark : {Page.lblDemo, Page.lblShareware, Page.lblFreeware, Page.lblOstalo}) {
        // A label counts as on when its text equals the case's expected name. On means the red
        // colour in bold; off means the grey in normal weight.
        const bool on = mark->text() == QLatin1String(GetParam().Highlighted);
        EXPECT_EQ(mark->palette().color(QPalette::WindowText), on ? kMarkOn : kMarkOff) << mark->text().toStdString();
        EXPECT_EQ(mark->font().bold(), on) << mark->text().toStdString();
    }
}

// Demo wins over shareware, which wins over freeware. Only the exact lowercase "yes" sets a flag,
// so "Yes", "YES" and "yes " with a trailing space all fall through to ostalo.
INSTANTIATE_TEST_SUITE_P(Flags, LicenceTest,
                         ::testing::Values(LicenceCase{"yes", "no", "yes", "demo"},
                                           LicenceCase{"", "yes", "yes", "shareware"},
                                           LicenceCase{"no", "no", "yes", "freeware"},
                                           LicenceCase{"no", "", "no", "ostalo"},
                                           LicenceCase{"Yes", "YES", "yes ", "ostalo"}));

TEST_F(CategoryPageTest, DetailsShowTheProgramsTextsAndMarks) {
    TProgram& program = AddCategory(Group, "Igre", 2).Programs(0)[0];
    // The markup in the vendor name must come through as text, which the PlainText format checked
    // below ensures.
    program.SetVendor("Orbita <b>Soft</b>");
    program.SetPrice("99 kn");
    // The description is stored as bytes and comes back converted, as the expected string below
    // shows.
    program.SetDescription("Opis \xE8" "a\x9A" "e");
    program.SetUrl("http://igre.example");
    program.SetWin9x(true);
    program.SetWinXp(true);
    program.Values().SetStrings(8, "Yes");
    program.SetUninstall(true);
    ShowGroup(Group);
    EXPECT_EQ(Page.lblVendor->text(), QStringLiteral("Orbita <b>Soft</b>"));
    EXPECT_EQ(Page.lblVendor->textFormat(), Qt::PlainText);
    EXPECT_EQ(Page.lblCijena->text(), QStringLiteral("99 kn"));
    EXPECT_EQ(Page.lblDescription->text(), QStringLiteral("Opis čaše"));
    // An address gives the label a pointing-hand cursor; further down, the arrow is checked to
    // come back.
    EXPECT_EQ(Page.lblURL->cursor().shape(), Qt::PointingHandCursor);
    for (auto [mark, on] : {std::pair{Page.lblWin9x, true}, {Page.lblWinMe, false}, {Page.lblWinNt, false},
                            {Page.lblWin2k, false}, {Page.lblWinXp, true}})
        EXPECT_EQ(mark->palette().color(QPalette::WindowText), on ? kMarkOn : kMarkOff) << mark->text().toStdString();
    // The red mark, its white corners letting the detail area's grey through.
    EXPECT_EQ(At(256, 342), PagePictures().UninstallOn.Image().pixel(6, 6));
    EXPECT_EQ(At(250, 336), 0xFFEDEDED);
    // No path is set, so Install stays disabled.
    EXPECT_FALSE(Page.btnInstall->isEnabled());

    ClickRow(1);
    // Program 1 has no address, so the label empties, its cursor returns to the arrow and the mark
    // switches to the off picture.
    EXPECT_EQ(Page.lblURL->text(), QString());
    EXPECT_EQ(Page.lblURL->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(At(256, 342), PagePictures().UninstallOff.Image().pixel(6, 6));
}

// White is the marks' see-through colour: white inside the grey disc would
// leave the red mark drawn before showing through it.
TEST_F(CategoryPageTest, TheGreyMarkCoversTheRedOneWhole) {
    TCategory& category = AddCategory(Group, "Igre", 2);
    category.Programs(0)->SetUninstall(true);
    ShowGroup(Group);
    ClickRow(1);
    // For every non-white pixel of the red mark, the page must show the grey mark's pixel at the
    // same spot. The count guards against a mark that is all white.
    const QImage on = PagePictures().UninstallOn.Image();
    const QImage off = PagePictures().UninstallOff.Image();
    int covered = 0;
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x) {
            if (on.pixel(x, y) == 0xFFFFFFFF) continue;
            EXPECT_EQ(At(250 + x, 336 + y), off.pixel(x, y)) << x << ", " << y;
            ++covered;
        }
    EXPECT_GT(covered, 0);
}

TEST_F(CategoryPageTest, AProgramWithoutPictureLeavesTheLastPictureShowing) {
    TCategory& category = AddCategory(Group, "Igre", 2);
    QImage red(50, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Only program 0 gets a picture. Program 1 has none, so after switching, the red fill at (330,
    // 68) must remain.
    category.Programs(0)->Bitmap().SetImage(red);
    ShowGroup(Group);
    EXPECT_EQ(At(330, 68), 0xFFFF0000);
    ClickRow(1);
    EXPECT_EQ(ShownTitle(), TitleOf(1));
    EXPECT_EQ(At(330, 68), 0xFFFF0000);
}

TEST_F(CategoryPageTest, InstallAndADoubleClickOnTheRowLaunchTheSetupInTheDataDirectory) {
    TCategory& category = AddCategory(Group, "Igre", 3);
    // Backslashes in the path are kept, and the path is appended as it is to the "/disc/" prefix
    // given to the presenter.
    category.Programs(0)->SetPath("setup\\install.exe");
    // The path's bytes are converted the same way as other texts, as the expected launch string
    // shows.
    category.Programs(2)->SetPath("setup\\\xE8" "a\x9A" "a.exe");
    ShowGroup(Group);
    ASSERT_TRUE(Page.btnInstall->isEnabled());
    Page.btnInstall->click();
    // y = 23 + 52 + 5 lies in row 2. The double click also selects that row, as the title check
    // shows.
    DoubleClick(60, 23 + 26 * 2 + 5);
    EXPECT_EQ(ShownTitle(), TitleOf(2));
    // Below the rows, or on a program without a path, the data directory alone goes out.
    DoubleClick(60, 300);
    ClickRow(1);
    DoubleClick(60, 23 + 26 + 5);
    EXPECT_EQ(Shell.Opened, (QStringList{QStringLiteral("/disc/setup\\install.exe"),
                                         QStringLiteral("/disc/setup\\čaša.exe"), QStringLiteral("/disc/")}));
}

TEST_F(CategoryPageTest, AClickOnTheAddressOpensIt) {
    TCategory& category = AddCategory(Group, "Igre", 2);
    category.Programs(0)->SetUrl("http://igre.example/\xE8lanak");
    ShowGroup(Group);
    // A press and release on the label opens program 0's address. The direct UrlClick after
    // picking program 1, which has no address, must open nothing.
    Press(*Page.lblURL, Qt::LeftButton, {2, 2});
    Release(*Page.lblURL, Qt::LeftButton, {2, 2});
    ClickRow(1);
    Presenter.UrlClick();
    EXPECT_EQ(Shell.Opened, QStringList{QStringLiteral("http://igre.example/članak")});
}

// The failure reaches whoever asked for the page (the group bar's guarded click)
// after the details read before the missing value are shown.
TEST_F(CategoryPageTest, AShortRecordFailsWhereItsMissingValueIsRead) {
    TProgram& program = AddCategory(Group, "Igre", 1).Programs(0)[0];
    program.SetUrl("http://igre.example");
    // Cutting the record to 17 lines makes the read of index 17 throw. The address is read before
    // that index, so it is already on the page when the throw happens.
    program.Values().Lines().resize(17);
    Presenter.SetGroup(&Group);
    try {
        // Show is called without the fixture's helper so the exception can be caught here.
        Presenter.Show();
        FAIL() << "a short record read through";
    } catch (const EListError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (17)");
    }
    EXPECT_EQ(ShownTitle(), TitleOf(0));
    EXPECT_EQ(Page.lblURL->text(), QStringLiteral("http://igre.example"));
}

// On a high-density screen the page paints at twice the pixels, yet the
// pointer is still tested in the page's own coordinates.
TEST_F(CategoryPageTest, AtTwiceThePixelsHitsStayInPageCoordinates) {
    // A background at scale 2.0 doubles the picture to 1164 by 780 for the 582 by 390 page.
    Page.imgCatBack->SetPicture(PageBackground(PagePictures().CategoryBackground, 2.0));
    AddCategory(Group, "Igre", 5);
    ShowGroup(Group);
    // y 49 is row 1's top in page coordinates. Read as device pixel 49 it would be logical 24.5,
    // which is inside row 0.
    Click(60, 49);
    EXPECT_EQ(Presenter.SelectedRow, 1);
    const QImage& picture = Page.imgCatBack->Picture();
    EXPECT_EQ(picture.size(), QSize(1164, 780));
    EXPECT_EQ(picture.pixel(2 * 130, 2 * 60), kHighlight);
    EXPECT_EQ(picture.pixel(2 * 130, 2 * 30), kList);
    // Row text is drawn at device pixels: some of its pixels fall between the logical ones.
    bool between = false;
    // Samples even device pixels inside row 1's highlight (logical 49 to 75). A text pixel at an
    // odd offset beside a highlight pixel at the even one shows the text was drawn at full
    // resolution.
    for (int y = 2 * 49; y < 2 * 75 && !between; y += 2)
        for (int x = 2 * 2; x < 2 * 70; x += 2)
            if (picture.pixel(x + 1, y + 1) != kHighlight && picture.pixel(x, y) == kHighlight) between = true;
    EXPECT_TRUE(between);
}

// A pointer action on the page: a press on a row, on the scroller, or on a tab's text.
struct MouseStep {
    // Each step repeats Times times. At holds a row index, a y on the scroller column or a tab
    // index, depending on On.
    enum { Row, Scroller, Tab } On;
    int At;
    int Times = 1;
};

MouseStep OnRow(int row) { return {MouseStep::Row, row}; }
// y 355 and y 30 are the scroller's down and up arrows at x 143, as in the tests above.
MouseStep DownArrow(int times = 1) { return {MouseStep::Scroller, 355, times}; }
MouseStep UpArrow(int times = 1) { return {MouseStep::Scroller, 30, times}; }
MouseStep OnTab(int tab) { return {MouseStep::Tab, tab}; }

struct KeyCase {
    const char* Name;
    std::vector<MouseStep> Start;
    std::vector<Qt::Key> Keys;
    // What a user does with the pointer to the same end.
    std::vector<MouseStep> Pointer;
    // The category, TopRow and program index (TopRow plus SelectedRow) expected after the keys.
    int Category;
    int TopRow;
    int Program;
};

// Lets gtest name a case in failure messages.
std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.Name; }

// Three tabs: "Igre" of 30 programs, "Alati" of 5 and "Grafika" of 14.
class CategoryKeyTest : public CategoryPageTest, public ::testing::WithParamInterface<KeyCase> {
protected:
    // SetUp runs after the fixture's constructor, so the categories go into the fixture's Group
    // before each test shows it.
    void SetUp() override {
        AddCategory(Group, "Igre", 30);
        AddCategory(Group, "Alati", 5);
        AddCategory(Group, "Grafika", 14);
    }

    void Do(const std::vector<MouseStep>& steps) {
        // Tab lefts follow the layout rule: x 2, then each previous left plus its name's width
        // plus 12.
        const int tabLefts[] = {2, 2 + TabTextWidth(QStringLiteral("Igre")) + 12,
                                2 + TabTextWidth(QStringLiteral("Igre")) + 12 + TabTextWidth(QStringLiteral("Alati")) + 12};
        for (const MouseStep& step : steps)
            for (int i = 0; i < step.Times; ++i) switch (step.On) {
                    case MouseStep::Row: ClickRow(step.At); break;
                    case MouseStep::Scroller: Click(143, step.At); break;
                    case MouseStep::Tab: Click(tabLefts[step.At] + 1, 10); break;
                }
    }

    struct Seen {
        int Category;
        int TopRow;
        int SelectedRow;
        QImage Picture;
        std::string Title;
    };
    // Takes a snapshot that includes a deep copy of the picture, so the keyed state survives the
    // pointer run that follows.
    Seen Now() const {
        return {Presenter.CategoryIndex, Presenter.TopRow, Presenter.SelectedRow, Page.imgCatBack->Picture().copy(),
                ShownTitle()};
    }
};

TEST_P(CategoryKeyTest, KeysGiveWhatThePointerGives) {
    const KeyCase& c = GetParam();
    ShowGroup(Group);
    Do(c.Start);
    // The keys go to the program list widget, which the page focuses on Show.
    for (const Qt::Key key : c.Keys) QTest::keyClick(Page.programList, key);
    const Seen keyed = Now();
    EXPECT_EQ(keyed.Category, c.Category);
    EXPECT_EQ(keyed.TopRow, c.TopRow);
    EXPECT_EQ(Selected(), c.Program);
    EXPECT_EQ(keyed.Title, TitleOf(c.Program));

    // Showing the group again and replaying the start steps makes both runs begin from the same
    // state, so the pointer steps are compared with the keys rather than added to them.
    ShowGroup(Group);
    Do(c.Start);
    Do(c.Pointer);
    const Seen pointed = Now();
    EXPECT_EQ(pointed.Category, keyed.Category);
    EXPECT_EQ(pointed.TopRow, keyed.TopRow);
    EXPECT_EQ(pointed.SelectedRow, keyed.SelectedRow);
    // Comparing the pictures checks that the keys paint exactly what the pointer paints.
    EXPECT_TRUE(pointed.Picture == keyed.Picture);
}

// Worked cases. End from row 2 of 30 gives TopRow 30 - 13 = 17 with the last program on row 12.
// Right from program 9 clamps to row 4 in the five-program "Alati" and keeps row 4 in "Grafika".
// PageDown from row 2 lands on TopRow 12 with program 12 on row 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, CategoryKeyTest,
    ::testing::Values(
        KeyCase{"DownMovesOneRow", {OnRow(3)}, {Qt::Key_Down}, {OnRow(4)}, 0, 0, 4},
        KeyCase{"DownFromTheBottomRowScrollsAsTheArrow", {OnRow(12)}, {Qt::Key_Down}, {DownArrow(), OnRow(12)}, 0, 1, 13},
        KeyCase{"UpFromTheTopRowScrollsAsTheArrow", {DownArrow(2), OnRow(0)}, {Qt::Key_Up}, {UpArrow(), OnRow(0)}, 0, 1, 1},
        KeyCase{"UpOnTheFirstProgramStays", {OnRow(0)}, {Qt::Key_Up}, {}, 0, 0, 0},
        KeyCase{"DownOnTheLastProgramStays", {DownArrow(29), OnRow(0)}, {Qt::Key_Down}, {}, 0, 29, 29},
        KeyCase{"PageDownPagesAsTheScroller", {OnRow(2)}, {Qt::Key_PageDown}, {{MouseStep::Scroller, 300}}, 0, 12, 12},
        KeyCase{"PageUpPagesAsTheScroller", {DownArrow(13), OnRow(5)}, {Qt::Key_PageUp}, {{MouseStep::Scroller, 100}}, 0, 1, 13},
        KeyCase{"HomeGoesToTheFirstProgram", {DownArrow(5), OnRow(7)}, {Qt::Key_Home}, {UpArrow(5), OnRow(0)}, 0, 0, 0},
        KeyCase{"EndShowsTheLastThirteen", {OnRow(2)}, {Qt::Key_End}, {DownArrow(17), OnRow(12)}, 0, 17, 29},
        KeyCase{"RightChoosesTheNextTab", {DownArrow(), OnRow(3)}, {Qt::Key_Right}, {OnTab(1)}, 1, 0, 3},
        KeyCase{"LeftChoosesThePreviousTab", {OnRow(3)}, {Qt::Key_Right, Qt::Key_Left}, {OnTab(1), OnTab(0)}, 0, 0, 3},
        KeyCase{"RightOnTheLastTabStays", {OnRow(9)}, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, {OnTab(1), OnTab(2)}, 2, 0, 4},
        KeyCase{"LeftOnTheFirstTabStays", {DownArrow(), OnRow(3)}, {Qt::Key_Left}, {}, 0, 1, 4}),
    [](const ::testing::TestParamInfo<KeyCase>& testCase) { return std::string(testCase.param.Name); });

TEST_F(CategoryPageTest, TheTabStripTakesTheSameKeysAsTheList) {
    AddCategory(Group, "Igre", 3);
    AddCategory(Group, "Alati", 3);
    ShowGroup(Group);
    // Key handling is shared: Right on the strip changes category, then Down moves to program 1.
    QTest::keyClick(Page.tabStrip, Qt::Key_Right);
    QTest::keyClick(Page.tabStrip, Qt::Key_Down);
    EXPECT_EQ(Presenter.CategoryIndex, 1);
    EXPECT_EQ(Selected(), 1);
}

TEST_F(CategoryPageTest, EnterInstallsAsInstallDoesAndCtrlEnterOpensTheAddress) {
    TCategory& category = AddCategory(Group, "Igre", 2);
    category.Programs(0)->SetPath("setup\\install.exe");
    category.Programs(0)->SetUrl("http://igre.example");
    ShowGroup(Group);
    // Return and keypad Enter both install program 0, and Ctrl+Return opens its address.
    QTest::keyClick(Page.programList, Qt::Key_Return);
    QTest::keyClick(Page.programList, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(Page.programList, Qt::Key_Return, Qt::ControlModifier);
    // Without a path Install is disabled, and so is Enter; without an address Ctrl+Enter opens nothing.
    QTest::keyClick(Page.programList, Qt::Key_Down);
    QTest::keyClick(Page.programList, Qt::Key_Return);
    QTest::keyClick(Page.programList, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Shell.Opened, (QStringList{QStringLiteral("/disc/setup\\install.exe"),
                                         QStringLiteral("/disc/setup\\install.exe"),
                                         QStringLiteral("http://igre.example")}));
}

TEST_F(CategoryPageTest, ShowingThePagePutsTheFocusOnTheProgramList) {
    AddCategory(Group, "Igre", 3);
    // Focus is put elsewhere first, so the check proves that Show moves it.
    Page.btnExit->setFocus();
    ShowGroup(Group);
    EXPECT_EQ(Panel.focusWidget(), Page.programList);
}

// The dotted frame of the page's blue runs along the selected row's edges, once the keys are in use.
TEST_F(CategoryPageTest, TheFocusFrameFollowsTheSelectedRowOnceTheKeysAreInUse) {
    AddCategory(Group, "Igre", 5);
    ShowGroup(Group);
    // The panel must be the active window so that focus and its frame are real.
    ASSERT_TRUE(ShowActive(Panel));
    ASSERT_TRUE(Page.programList->hasFocus());
    const auto dotsAt = [this](int y) {
        // Grabs the widget as shown, frame included, unlike At, which reads the picture alone.
        const QImage shot = Panel.grab().toImage();
        int dots = 0;
        // Counts frame-coloured pixels across the list's 136-pixel width; a dotted line gives 68,
        // every other pixel.
        for (int x = 0; x < 136; ++x) dots += shot.pixel(x, y) == qRgb(0x24, 0x57, 0xA6);
        return dots;
    };
    // Before any key, there is no frame even on the selected row 0.
    EXPECT_EQ(dotsAt(23), 0);
    QTest::keyClick(Page.programList, Qt::Key_Down);
    EXPECT_EQ(dotsAt(23), 0);
    // After Down, row 1 runs from 49 to 74 and the frame's dots lie on both edges; row 0's top at
    // 23 has none.
    EXPECT_EQ(dotsAt(49), 68);
    EXPECT_EQ(dotsAt(74), 68);
    // The picture itself is what the pointer would have drawn: no frame in it.
    for (int x = 0; x < 136; ++x) EXPECT_NE(At(x, 49), qRgb(0x24, 0x57, 0xA6)) << x;
}

TEST_F(CategoryPageTest, ScreenReadersReadTheTabsTheProgramsAndTheDetails) {
    TCategory& games = AddCategory(Group, "Igre", 14);
    AddCategory(Group, "Logi\xE8ke", 1);
    TProgram& program = *games.Programs(4);
    program.SetTitle("\x8A" "ah <b>majstor</b>");
    program.SetUrl("http://sah.example");
    program.SetShareware(true);
    program.SetWinXp(true);
    program.SetUninstall(true);
    ShowGroup(Group);
    ClickRow(4);

    // The tabs appear as a tab list with one child per category, and the selected tab is marked.
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(Page.tabStrip);
    EXPECT_EQ(tabs->role(), QAccessible::PageTabList);
    ASSERT_EQ(tabs->childCount(), 2);
    EXPECT_EQ(tabs->child(1)->role(), QAccessible::PageTab);
    EXPECT_EQ(tabs->child(1)->text(QAccessible::Name), QStringLiteral("Logičke"));
    EXPECT_TRUE(tabs->child(0)->state().selected);
    EXPECT_FALSE(tabs->child(1)->state().selected);

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Page.programList);
    EXPECT_EQ(list->role(), QAccessible::List);
    QAccessibleInterface* selected = list->child(4);
    // The title's markup is read as plain text.
    EXPECT_EQ(selected->text(QAccessible::Name), QStringLiteral("Šah <b>majstor</b>"));
    EXPECT_TRUE(selected->state().selected);
    // A reader's list position comes from the child's index plus one and the child count, so row 4
    // of 14 gives "5 of 14".
    EXPECT_EQ(QStringLiteral("%1 of %2").arg(list->indexOfChild(selected) + 1).arg(list->childCount()),
              QStringLiteral("5 of 14"));

    const auto read = [](QWidget* widget, QAccessible::Text text) {
        return QAccessible::queryAccessibleInterface(widget)->text(text);
    };
    EXPECT_EQ(read(Page.lblTitle, QAccessible::Name), QStringLiteral("Šah <b>majstor</b>"));
    // Each mark's description reads "da" when it is on and "ne" when it is off.
    for (auto [mark, on] : {std::pair{Page.lblDemo, false}, {Page.lblShareware, true}, {Page.lblOstalo, false},
                            {Page.lblWinXp, true}, {Page.lblWin9x, false}, {Page.lblUninstall, true}})
        EXPECT_EQ(read(mark, QAccessible::Description), on ? QStringLiteral("da") : QStringLiteral("ne"))
            << read(mark, QAccessible::Name).toStdString();
    EXPECT_EQ(read(Page.lblUninstall, QAccessible::Name), QStringLiteral("deinstalacija"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Page.lblURL)->role(), QAccessible::Link);
    EXPECT_EQ(read(Page.lblURL, QAccessible::Name), QStringLiteral("http://sah.example"));
    EXPECT_EQ(read(Page.btnInstall, QAccessible::Name), QStringLiteral("Instaliraj"));
    EXPECT_EQ(read(Page.btnExit, QAccessible::Name), QStringLiteral("Izlaz"));
}

// Tab reaches the address only while there is one to open.
TEST_F(CategoryPageTest, TheAddressIsAStopForTabOnlyWithAnAddress) {
    TCategory& category = AddCategory(Group, "Igre", 2);
    category.Programs(0)->SetUrl("http://igre.example");
    ShowGroup(Group);
    // The label takes Tab focus while program 0 has an address and loses it on program 1, which
    // has none.
    EXPECT_TRUE(Page.lblURL->focusPolicy() & Qt::TabFocus);
    ClickRow(1);
    EXPECT_FALSE(Page.lblURL->focusPolicy() & Qt::TabFocus);
}

}  // namespace
