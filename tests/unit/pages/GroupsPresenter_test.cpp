/*
 * Checks the group bar presenter, which puts one picture button per group on the bar panel. On a
 * click, it moves the matching page's panel from a holder that is not shown onto the main window
 * and asks that page to show. Groups of type 0 use the category page and type 1 the index page.
 * Other types, and indexes past the end, leave the current page as it is. The recording pages log
 * which group the bar reports as current each time they show, and can throw so the error is seen
 * reaching the report sink.
 */
#include "pages/ContentPresenter.h"
#include "pages/GroupsPresenter.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/Errors.h"
#include "toolkit/FlatPictureButton.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The bar's fill colour, which must show through picture pixels of the transparent colour.
const QRgb kBarColour = qRgb(40, 60, 80);

// Counts how often the page was asked to show, and what the bar had told it.
class RecordingPage : public TContentPresenter {
public:
    explicit RecordingPage(const TGroupsPresenter& bar) : Bar(bar) {}
    // Records the bar's current group at Show time, so the tests can see the bar sets it before
    // showing. When Fails is set, it throws instead.
    void Show() override {
        if (Fails) throw EListError(3);
        ShownFor.push_back(Bar.CurrentGroup());
    }
    void Hide() override {}

    std::vector<const TGroup*> ShownFor;
    bool Fails = false;

private:
    const TGroupsPresenter& Bar;
};

// The main window's pieces that the bar works on: the window with the bar panel
// and its background, the hidden holder form with both page panels.
struct BarFixture : testing::Test {
    // Bar and Background are owned by Window through Qt parenting. Bar sits at (0, 90), 58 by 390,
    // and fills with kBarColour.
    BarFixture() : Bar(new QWidget(&Window)), Background(new QWidget(Bar)) {
        Window.resize(640, 476);
        Bar->setGeometry(0, 90, 58, 390);
        Bar->setAutoFillBackground(true);
        QPalette palette = Bar->palette();
        palette.setColor(QPalette::Window, QColor(kBarColour));
        Bar->setPalette(palette);
        Background->setGeometry(0, 0, 58, 390);
        // Both panels start in Holder; the bar moves one onto Window at a time.
        CategoryPanel = new QWidget(&Holder);
        IndexPanel = new QWidget(&Holder);
        CategoryPanel->resize(582, 390);
        IndexPanel->resize(582, 390);
        // The index page is handed over through a function, while the category page is passed
        // directly.
        Presenter.SetPages({&Holder, CategoryPanel, IndexPanel, &CategoryPage, [this] { return &IndexPage; }});
    }

    TGroup& AddGroup(int type, std::string name = {}) {
        TGroup& group = Presenter.Groups().AddNew();
        group.SetType(type);
        group.SetName(std::move(name));
        return group;
    }

    // Returns the bar's buttons in child order, which the tests take to match group order.
    QList<TFlatPictureButton*> Buttons() const { return Bar->findChildren<TFlatPictureButton*>(); }

    // Which page panels sit on the main window, and where.
    std::vector<std::pair<QWidget*, QPoint>> PanelsOnWindow() const {
        // Only panels whose parent is Window count, with their positions, so a test can tell that
        // a panel went back to Holder.
        std::vector<std::pair<QWidget*, QPoint>> panels;
        for (QWidget* panel : {CategoryPanel, IndexPanel})
            if (panel->parentWidget() == &Window) panels.emplace_back(panel, panel->pos());
        return panels;
    }

    QWidget Window;
    QWidget Holder;
    QWidget* Bar;
    QWidget* Background;
    QWidget* CategoryPanel;
    QWidget* IndexPanel;
    TGroupsPresenter Presenter;
    // Declared after Presenter, so each page's reference is bound to a presenter that is already
    // constructed.
    RecordingPage CategoryPage{Presenter};
    RecordingPage IndexPage{Presenter};
};

// Buttons are 48 by 48 at x 5 and step down 51 pixels from y 3, so group 5's top is 3 + 5 × 51 =
// 258. Each button's tag is its group index.
TEST_F(BarFixture, OneButtonPerGroupDownTheBarWithItsNameAsHint) {
    for (int i = 0; i < 6; ++i) AddGroup(0, "Grupa " + std::to_string(i));
    Presenter.Groups().Items(2)->SetName("Igre i zabava \x9A\xE8\xE6\x9E\xF0");  // š č ć ž đ
    Presenter.Attach(Bar, &Window);
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 6);
    const int tops[] = {3, 54, 105, 156, 207, 258};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(buttons[i]->geometry(), QRect(5, tops[i], 48, 48)) << i;
        EXPECT_EQ(buttons[i]->Tag(), i);
        EXPECT_TRUE(buttons[i]->ShowHint());
    }
    EXPECT_EQ(buttons[0]->Hint(), QStringLiteral("Grupa 0"));
    EXPECT_EQ(buttons[2]->Hint(), QStringLiteral("Igre i zabava ščćžđ"));
}

// Attaching twice must not add buttons twice or lose the background. Rebuild after Clear removes
// every button but keeps the background on the bar.
TEST_F(BarFixture, AttachingAgainLeavesOneButtonPerGroupAndTheBackground) {
    for (int i = 0; i < 3; ++i) AddGroup(0);
    Presenter.Attach(Bar, &Window);
    Presenter.Attach(Bar, &Window);
    EXPECT_EQ(Buttons().size(), 3);
    EXPECT_EQ(Background->parentWidget(), Bar);
    Presenter.Groups().Clear();
    Presenter.Rebuild();
    EXPECT_TRUE(Buttons().empty());
    EXPECT_EQ(Background->parentWidget(), Bar);
}

TEST_F(BarFixture, PicturePixelsOfTheTopLeftColourShowTheBar) {
    const QRgb white = qRgb(255, 255, 255);
    const QRgb red = qRgb(200, 0, 0);
    // A white 48 by 48 picture with a red square from 10 to 37; the top-left pixel's colour,
    // white, becomes the transparent one.
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(white);
    for (int y = 10; y < 38; ++y)
        for (int x = 10; x < 38; ++x) image.setPixel(x, y, red);
    Bitmap picture;
    picture.SetImage(image);
    AddGroup(0).SetBitmap(picture);
    AddGroup(0).SetBitmap(picture);
    Presenter.Attach(Bar, &Window);

    const Bitmap& own = Presenter.Groups().Items(0)->Bitmap();
    EXPECT_TRUE(own.Transparent());
    // The alpha byte is ORed in so the transparent colour compares equal to opaque white.
    EXPECT_EQ(own.TransparentColor() | 0xFF000000u, white);
    const QImage shot = Bar->grab().toImage();
    for (const int top : {3, 54}) {
        // Near each button's corner the bar colour shows through; at offset 20 the red square
        // shows.
        EXPECT_EQ(shot.pixel(5 + 2, top + 2), kBarColour) << top;
        EXPECT_EQ(shot.pixel(5 + 20, top + 20), red) << top;
    }
}

TEST_F(BarFixture, EachSwitchLeavesExactlyThePagesPanelOnTheWindow) {
    TGroup& first = AddGroup(0);
    AddGroup(1);
    TGroup& third = AddGroup(0);
    // Types 0, 1 and 0: each switch puts the chosen panel at (58, 90), just right of the bar, and
    // sends the other back to Holder. Updates must be enabled again after each switch.
    Presenter.Attach(Bar, &Window);
    using Placed = std::vector<std::pair<QWidget*, QPoint>>;
    const struct {
        int Index;
        Placed OnWindow;
    } steps[] = {{0, {{CategoryPanel, {58, 90}}}}, {1, {{IndexPanel, {58, 90}}}},
                 {2, {{CategoryPanel, {58, 90}}}}, {0, {{CategoryPanel, {58, 90}}}}};
    for (const auto& step : steps) {
        Presenter.ShowGroup(step.Index);
        EXPECT_EQ(PanelsOnWindow(), step.OnWindow) << step.Index;
        EXPECT_TRUE(step.OnWindow.front().first->isVisibleTo(&Window));
        EXPECT_TRUE(Window.updatesEnabled());
    }
    // The category page saw the first and third groups in the order they were shown, so the
    // current group is set before Show.
    EXPECT_EQ(CategoryPage.ShownFor, (std::vector<const TGroup*>{&first, &third, &first}));
    EXPECT_EQ(IndexPage.ShownFor.size(), 1u);
    EXPECT_EQ(CategoryPanel->parentWidget(), &Window);
    EXPECT_EQ(IndexPanel->parentWidget(), &Holder);
}

TEST_F(BarFixture, GroupOfAnotherTypeOrPastTheEndKeepsThePageShowing) {
    AddGroup(1);
    AddGroup(2);
    Presenter.Attach(Bar, &Window);
    // Group 0 has type 1, so the index page shows. Type 2 and index 7, past the two groups, leave
    // that page as it is and call no Show.
    Presenter.ShowGroup(0);
    for (const int index : {1, 2, 7}) {
        Presenter.ShowGroup(index);
        EXPECT_EQ(PanelsOnWindow(), (std::vector<std::pair<QWidget*, QPoint>>{{IndexPanel, {58, 90}}})) << index;
    }
    EXPECT_EQ(IndexPage.ShownFor.size(), 1u);
    EXPECT_TRUE(CategoryPage.ShownFor.empty());
}

TEST_F(BarFixture, NoGroupsNoButtonsNoPage) {
    Presenter.Attach(Bar, &Window);
    Presenter.ShowGroup(0);
    EXPECT_TRUE(Buttons().empty());
    EXPECT_TRUE(PanelsOnWindow().empty());
}

TEST_F(BarFixture, ClickingAButtonShowsItsGroupsPageAgainEachTime) {
    AddGroup(0);
    AddGroup(1);
    Presenter.Attach(Bar, &Window);
    const auto buttons = Buttons();
    buttons[1]->click();
    EXPECT_EQ(PanelsOnWindow().front().first, IndexPanel);
    // Clicking the same button twice shows its page twice.
    buttons[0]->click();
    buttons[0]->click();
    EXPECT_EQ(PanelsOnWindow().front().first, CategoryPanel);
    EXPECT_EQ(CategoryPage.ShownFor.size(), 2u);
}

TEST_F(BarFixture, PageFailingToShowIsReportedAndTheWindowPaintsAgain) {
    AddGroup(0);
    Presenter.Attach(Bar, &Window);
    CategoryPage.Fails = true;
    std::vector<QString> shown;
    // The sink is swapped for the click and restored straight after, so only this click's report
    // is recorded.
    const auto previous = ErrorReport::SetSink([&](const QString&, const QString& text) { shown.push_back(text); });
    Buttons().front()->click();
    ErrorReport::SetSink(previous);
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("List index out of bounds (3)")});
    EXPECT_TRUE(Window.updatesEnabled());
}

}  // namespace
