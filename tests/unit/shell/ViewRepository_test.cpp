#include "shell/ViewRepository.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(ViewRepositoryTest, HoldsBothPagePanelsWithoutEverShowing) {
    TfrmRepository repository;
    EXPECT_EQ(repository.pnlCategory->size(), QSize(582, 390));
    EXPECT_EQ(repository.pnlIndex->size(), QSize(582, 390));
    EXPECT_EQ(repository.pnlCategory->parentWidget(), &repository);
    EXPECT_EQ(repository.pnlIndex->parentWidget(), &repository);
    EXPECT_FALSE(repository.isVisible());
}

TEST(ViewRepositoryTest, ExitButtonEndsTheProgramNormally) {
    TfrmRepository repository;
    QTimer::singleShot(0, &repository, [&] { repository.btnExitClick(repository.pnlCategory); });
    // Only a broken exit would still be running by then; it then ends with a failure status.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
}

enum class Page { Category, Index };
enum class Look { White, Column, Detail, Dark, Blue };

struct BackgroundSample {
    Page On;
    QPoint At;
    Look Shows;
};

std::ostream& operator<<(std::ostream& out, const BackgroundSample& sample) {
    return out << (sample.On == Page::Category ? "category" : "index") << " page at (" << sample.At.x() << ", "
               << sample.At.y() << ")";
}

bool Matches(Look look, QColor colour) {
    switch (look) {
        case Look::White: return colour.rgb() == 0xFFFFFFFF;
        case Look::Column: return colour.rgb() == 0xFFCDD4E3;
        case Look::Detail: return colour.rgb() == 0xFFEDEDED;
        case Look::Dark: return colour.lightness() < 100;
        case Look::Blue: return colour.blue() > colour.red() + 60 && colour.blue() > colour.green() + 40;
    }
    return false;
}

class PageBackgroundTest : public ::testing::TestWithParam<BackgroundSample> {};

// Points where the two pages differ: the category page's detail area and
// scroller column lie where the index page has its list, scroller and search panel.
TEST_P(PageBackgroundTest, EachPanelShowsItsOwnBackground) {
    const BackgroundSample& sample = GetParam();
    TfrmRepository repository;
    // The index page's controls are made the first time they are asked for.
    if (sample.On == Page::Index) repository.IndexPage();
    QWidget* page = sample.On == Page::Category ? repository.pnlCategory : repository.pnlIndex;
    const QColor seen = page->grab().toImage().pixelColor(sample.At);
    EXPECT_TRUE(Matches(sample.Shows, seen)) << seen.name().toStdString();
}

using Sample = BackgroundSample;
INSTANTIATE_TEST_SUITE_P(
    Samples, PageBackgroundTest,
    ::testing::Values(
        // Category page: tab strip, list, scroller column with its arrows, details, bottom strip.
        Sample{Page::Category, {60, 10}, Look::White},   Sample{Page::Category, {60, 200}, Look::White},
        Sample{Page::Category, {143, 200}, Look::Column}, Sample{Page::Category, {144, 28}, Look::Dark},
        Sample{Page::Category, {144, 360}, Look::Dark},   Sample{Page::Category, {450, 230}, Look::Detail},
        Sample{Page::Category, {450, 300}, Look::Detail}, Sample{Page::Category, {578, 385}, Look::Dark},
        // Index page: headings, list closed by its dark line, scroller column, search panel, bottom strip.
        Sample{Page::Index, {200, 12}, Look::White},  Sample{Page::Index, {143, 200}, Look::White},
        Sample{Page::Index, {421, 200}, Look::Dark},  Sample{Page::Index, {428, 230}, Look::Column},
        Sample{Page::Index, {428, 28}, Look::Dark},   Sample{Page::Index, {428, 359}, Look::Dark},
        Sample{Page::Index, {450, 300}, Look::Blue},  Sample{Page::Index, {578, 385}, Look::Blue}));

}  // namespace
