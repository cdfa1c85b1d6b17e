/*
 * Tests for the group bar of the main window. A disc of three groups, each with one program, is
 * written into the data folder. The first activation builds one picture button per group on the
 * bar and puts the first group's page on the window. The groups presenter is one shared instance,
 * released before and after each test so that no test sees groups loaded by another. A click, Ctrl
 * and a digit, or Enter on a focused button changes which page panel is parented to the window.
 */
#include "ShellFixture.h"
#include "model/kategorija.h"
#include "pages/GroupsPresenter.h"
#include "shell/ViewRepository.h"
#include "toolkit/FlatPictureButton.h"
#include "toolkit/PaintedList.h"
#include "toolkit/SortedDropDown.h"
#include "unit/toolkit/ActiveWindow.h"

#include <QAccessibleInterface>
#include <QApplication>
#include <QTest>

namespace {

// 48 by 48 pixels, the size the bar's buttons take.
QImage Square(QRgb colour) {
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A main window with its holder form, on a disc of three groups: a category
// group, the index group and another category group, each with one program.
class StartupGroupsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Releasing the shared presenter first makes this test's first activation load the groups
        // afresh.
        TGroupsPresenter::Release();
        // Type 0 marks a category group and 1 the index group; each group n then gets its own
        // n.tbl and n.img.
        Disc.Write("groups.tbl", TableBytes({"type", "name"}, {{"0", "Igre"}, {"1", "Indeks"}, {"0", "Alati"}}));
        Disc.Write("groups.img", ImageListBytes({Square(0xFFFF0000), Square(0xFF00FF00), Square(0xFF0000FF)}));
        TProgram program;
        program.SetCategory("kat");
        program.SetTitle("naslov");
        for (const char* n : {"0", "1", "2"}) {
            // One program per group: the program's keys form the table's header and its values the
            // single row.
            Disc.Write(std::string(n) + ".tbl", TableBytes(ProgramKeys().Lines(), {program.Values().Lines()}));
            // An empty picture list.
            Disc.Write(std::string(n) + ".img", "");
        }
    }

    void TearDown() override {
        ShellTest::TearDown();
        // Released again after the base fixture's teardown, so the next test starts without loaded
        // groups.
        TGroupsPresenter::Release();
    }

    TMainForm& Start() {
        TMainForm& form = CreateForm();
        // The repository is handed over before activation, which places its page panels on the
        // window.
        form.SetRepository(Repository);
        Activate();
        return form;
    }

    QList<TFlatPictureButton*> Buttons() const { return Form->coolPanel->findChildren<TFlatPictureButton*>(); }

    // The page panels that sit on the main window.
    std::vector<QWidget*> PagesOnWindow() const {
        std::vector<QWidget*> pages;
        // A page counts as shown only while its panel's parent is the main window.
        for (QWidget* page : {Repository.pnlCategory, Repository.pnlIndex})
            if (page->parentWidget() == Form.get()) pages.push_back(page);
        return pages;
    }

    TfrmRepository Repository;
};

TEST_F(StartupGroupsTest, FirstActivationPutsTheButtonsOnTheBarAndTheFirstPageUp) {
    TMainForm& form = Start();
    EXPECT_TRUE(Reports.isEmpty());
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 3);
    // Buttons stack 51 pixels apart from y = 3 and are 48 high each, so the third sits at y = 105.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(buttons[i]->geometry(), QRect(5, 3 + 51 * i, 48, 48)) << i;
    EXPECT_EQ(buttons[1]->Hint(), QStringLiteral("Indeks"));
    EXPECT_EQ(PagesOnWindow(), std::vector<QWidget*>{Repository.pnlCategory});
    // (58, 90) lies just right of the 58-wide bar and below the 90-high banner strip.
    EXPECT_EQ(Repository.pnlCategory->pos(), QPoint(58, 90));

    buttons[1]->click();
    EXPECT_EQ(PagesOnWindow(), std::vector<QWidget*>{Repository.pnlIndex});
    EXPECT_EQ(Repository.pnlIndex->pos(), QPoint(58, 90));

    // Coming back to the window loads nothing again.
    Activate();
    EXPECT_EQ(Buttons().size(), 3);
    EXPECT_EQ(TGroupsPresenter::Instance().Groups().Count(), 3);
    // The form itself is not rebuilt.
    EXPECT_EQ(&form, Form.get());
}

TEST_F(StartupGroupsTest, FailingGroupFilesAreNotReportedAndWhatLoadedShows) {
    QFile::remove(QFile::decodeName((Disc.Path() + "1.img").c_str()));
    Start();
    // Losing a group's picture file is not reported: all three buttons appear, the third group
    // keeps its one category and the first page still shows.
    EXPECT_TRUE(Reports.isEmpty());
    EXPECT_EQ(Buttons().size(), 3);
    EXPECT_EQ(TGroupsPresenter::Instance().Groups().Items(2)->CategoryCount(), 1);
    EXPECT_EQ(PagesOnWindow(), std::vector<QWidget*>{Repository.pnlCategory});
}

TEST_F(StartupGroupsTest, WithoutGroupsTheBarIsBareAndNoPageShows) {
    // With no groups table the bar stays empty and no panel is placed on the window, again without
    // a report.
    QFile::remove(QFile::decodeName((Disc.Path() + "groups.tbl").c_str()));
    Start();
    EXPECT_TRUE(Reports.isEmpty());
    EXPECT_TRUE(Buttons().isEmpty());
    EXPECT_TRUE(PagesOnWindow().empty());
}

// One key the main window handles, and whether it should close the window.
struct WindowKey {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    bool Closes;
};

class WindowKeyTest : public StartupGroupsTest, public ::testing::WithParamInterface<WindowKey> {};

TEST_P(WindowKeyTest, CtrlAndADigitChooseAGroupAltF4AndCtrlQClose) {
    Start();
    ASSERT_TRUE(ShowActive(*Form));
    // Ctrl+2 picks the second group on the bar, the index group.
    QTest::keyClick(Form.get(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(PagesOnWindow(), std::vector<QWidget*>{Repository.pnlIndex});
    // There is no ninth group: the page stays.
    QTest::keyClick(Form.get(), Qt::Key_9, Qt::ControlModifier);
    EXPECT_EQ(PagesOnWindow(), std::vector<QWidget*>{Repository.pnlIndex});
    // Ctrl+3 picks the third group, a category group, and puts the focus on its program list.
    QTest::keyClick(Form.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(PagesOnWindow(), std::vector<QWidget*>{Repository.pnlCategory});
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Repository.CategoryPage->programList));

    // Pressed on the focused program list: Ctrl+Q and Alt+F4 close the window, but a plain Q does
    // not.
    QTest::keyClick(QApplication::focusWidget(), GetParam().Key, GetParam().Modifiers);
    EXPECT_EQ(Form->isVisible(), !GetParam().Closes);
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowKeyTest,
                         ::testing::Values(WindowKey{Qt::Key_Q, Qt::ControlModifier, true},
                                           WindowKey{Qt::Key_F4, Qt::AltModifier, true},
                                           WindowKey{Qt::Key_Q, Qt::NoModifier, false}));

// Tab goes through the bar, then the page in reading order, and round again.
TEST_F(StartupGroupsTest, TabGoesFromTheBarThroughThePageInReadingOrder) {
    Start();
    ASSERT_TRUE(ShowActive(*Form));
    const auto buttons = Buttons();
    const TCategoryPage& page = *Repository.CategoryPage;
    // After the first activation the focus is on the shown page's program list.
    ASSERT_EQ(QApplication::focusWidget(), page.programList);
    std::vector<QWidget*> visited;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    // The disc's programs have neither address nor set-up: Install is disabled and the address no stop.
    EXPECT_EQ(visited, (std::vector<QWidget*>{page.btnExit, buttons[0], buttons[1], buttons[2], page.tabStrip,
                                              page.programList, page.btnExit}));
    // Shift+Tab from the exit button goes back to the program list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), page.programList);

    // Up and Down go along the bar; Enter on a button brings its page, with the focus on it.
    buttons[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(buttons[0], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), buttons[1]);
    QTest::keyClick(buttons[1], Qt::Key_Return);
    EXPECT_EQ(PagesOnWindow(), std::vector<QWidget*>{Repository.pnlIndex});
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Repository.IndexPage().cbCDBr));
}

TEST_F(StartupGroupsTest, ScreenReadersNameTheWindowByItsCaptionAndTheButtonsByTheirGroups) {
    // The window's name drops the caption's line break and keeps its markup as plain text.
    Disc.Write("caption.txt", "Korvan 35 \x9A" "ah <i>i</i> dama\r\n");
    Start();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Korvan 35 šah <i>i</i> dama"));
    QStringList names;
    for (TFlatPictureButton* button : Buttons()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        names << accessible->text(QAccessible::Name);
    }
    // Buttons are named after their groups, in bar order.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Igre"), QStringLiteral("Indeks"), QStringLiteral("Alati")}));
}

}  // namespace
