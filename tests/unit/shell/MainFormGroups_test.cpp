#include "ShellFixture.h"
#include "model/kategorija.h"
#include "pages/GroupsPresenter.h"
#include "shell/ViewRepository.h"
#include "toolkit/FlatPictureButton.h"

namespace {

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
        TGroupsPresenter::Release();
        Disc.Write("groups.tbl", TableBytes({"type", "name"}, {{"0", "Igre"}, {"1", "Indeks"}, {"0", "Alati"}}));
        Disc.Write("groups.img", ImageListBytes({Square(0xFFFF0000), Square(0xFF00FF00), Square(0xFF0000FF)}));
        TProgram program;
        program.SetCategory("kat");
        program.SetTitle("naslov");
        for (const char* n : {"0", "1", "2"}) {
            Disc.Write(std::string(n) + ".tbl", TableBytes(ProgramKeys().Lines(), {program.Values().Lines()}));
            Disc.Write(std::string(n) + ".img", "");
        }
    }

    void TearDown() override {
        ShellTest::TearDown();
        TGroupsPresenter::Release();
    }

    TMainForm& Start() {
        TMainForm& form = CreateForm();
        form.SetRepository(Repository);
        Activate();
        return form;
    }

    QList<TFlatPictureButton*> Buttons() const { return Form->coolPanel->findChildren<TFlatPictureButton*>(); }

    // The page panels that sit on the main window.
    std::vector<QWidget*> PagesOnWindow() const {
        std::vector<QWidget*> pages;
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
    for (int i = 0; i < 3; ++i) EXPECT_EQ(buttons[i]->geometry(), QRect(5, 3 + 51 * i, 48, 48)) << i;
    EXPECT_EQ(buttons[1]->Hint(), QStringLiteral("Indeks"));
    EXPECT_EQ(PagesOnWindow(), std::vector<QWidget*>{Repository.pnlCategory});
    EXPECT_EQ(Repository.pnlCategory->pos(), QPoint(58, 90));

    buttons[1]->click();
    EXPECT_EQ(PagesOnWindow(), std::vector<QWidget*>{Repository.pnlIndex});
    EXPECT_EQ(Repository.pnlIndex->pos(), QPoint(58, 90));

    // Coming back to the window loads nothing again.
    Activate();
    EXPECT_EQ(Buttons().size(), 3);
    EXPECT_EQ(TGroupsPresenter::Instance().Groups().Count(), 3);
    EXPECT_EQ(&form, Form.get());
}

TEST_F(StartupGroupsTest, FailingGroupFilesAreNotReportedAndWhatLoadedShows) {
    QFile::remove(QFile::decodeName((Disc.Path() + "1.img").c_str()));
    Start();
    EXPECT_TRUE(Reports.isEmpty());
    EXPECT_EQ(Buttons().size(), 3);
    EXPECT_EQ(TGroupsPresenter::Instance().Groups().Items(2)->CategoryCount(), 1);
    EXPECT_EQ(PagesOnWindow(), std::vector<QWidget*>{Repository.pnlCategory});
}

TEST_F(StartupGroupsTest, WithoutGroupsTheBarIsBareAndNoPageShows) {
    QFile::remove(QFile::decodeName((Disc.Path() + "groups.tbl").c_str()));
    Start();
    EXPECT_TRUE(Reports.isEmpty());
    EXPECT_TRUE(Buttons().isEmpty());
    EXPECT_TRUE(PagesOnWindow().empty());
}

}  // namespace
