/*
 * Tests for the index page and its presenter. Each test writes an index table into a temporary
 * data folder, loads it through the presenter and drives the page's widgets. It then reads back
 * the results, the painted picture of the result list and scroller, the keyboard focus and what
 * screen readers are given. Loading and searching end on a worker thread, so every check first
 * waits through WaitForIndex or WaitForSearch. For its lifetime the fixture swaps in an error
 * sink, so a test can assert on the exact reports.
 */
#include "fixtures/DataFileWriter.h"
#include "pages/IndexPage.h"
#include "pages/IndexPresenter.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/FlatPictureButton.h"
#include "toolkit/PaintedList.h"
#include "toolkit/PictureControl.h"
#include "toolkit/SortedDropDown.h"
#include "unit/toolkit/ActiveWindow.h"
#include "unit/toolkit/SendMouse.h"

#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Background colour of the list area in the page's picture: RowShows takes any other colour on a
// row as something drawn there.
const QRgb kList = 0xFFE0E3FF;
// Background colour of the scroller column; ThumbTop finds the thumb as the first pixel down the
// column that differs from it.
const QRgb kColumn = 0xFFCDD4E3;
// Field names of the index table, in the order Record fills them.
const std::vector<std::string> kFields{"cd", "category", "title", "description", "price",
                                       "demo", "shareware", "freeware", "ostalo"};

// A record of the index: disc, category, title, description, price, then the demo flag.
std::vector<std::string> Record(std::string disc, std::string category, std::string title,
                                std::string description = "", std::string price = "", std::string demo = "no") {
    // Nine values, one per kFields name; the last three flags are always "no".
    return {std::move(disc), std::move(category), std::move(title), std::move(description), std::move(price),
            std::move(demo), "no", "no", "no"};
}

// Reads a drop-down's entries top to bottom, including its empty first entry, so a test can
// compare the whole list and its order.
std::vector<std::string> Entries(const QComboBox& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.count(); ++i) entries.push_back(list.itemText(i).toStdString());
    return entries;
}

// The index page on its own panel, its index read from a file of the test's.
class IndexPageTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so Panel exists before Page is placed on it and Page
    // before Presenter is bound to it; they are destroyed in reverse.
    IndexPageTest() : Page(Panel), Presenter(Page) {
        Panel.resize(582, 390);
        // Collects the text of every report and keeps the sink that was set before, for the
        // destructor to restore.
        PreviousSink = ErrorReport::SetSink([this](const QString&, const QString& text) { Reports << text; });
    }
    ~IndexPageTest() override { ErrorReport::SetSink(PreviousSink); }

    // Writes the table as index.tbl, loads it and blocks until the worker thread has read it, so
    // the drop-downs are filled when this returns.
    void Load(const std::vector<std::string>& fields, const std::vector<std::vector<std::string>>& records) {
        Disc.Write("index.tbl", TableBytes(fields, records));
        Presenter.LoadIndex(Disc.Path() + "index.tbl");
        Presenter.WaitForIndex();
    }

    // The titles of the results, in the page's order, once the search has ended.
    std::vector<std::string> Titles() {
        Presenter.WaitForSearch();
        const TDiscIndex& index = Presenter.Index();
        std::vector<std::string> titles;
        // Results are row numbers into the index; the title column is looked up by name, so this
        // also works for a table with fewer fields.
        for (int row : Presenter.Results()) titles.emplace_back(index.Value(row, index.FieldIndex("title")));
        return titles;
    }

    // A missing entry fails the test and returns before setCurrentIndex could be handed -1.
    void Choose(QComboBox& list, const QString& entry) {
        const int at = list.findText(entry);
        ASSERT_GE(at, 0) << entry.toStdString();
        list.setCurrentIndex(at);
    }

    // The searches end on a worker thread: what follows looks at their results.
    void ClickScroller(int y) {
        Presenter.WaitForSearch();
        // x = 428 falls inside the scroller column.
        Press(*Page.imgIndBack, Qt::LeftButton, {428, y});
    }
    QRgb At(int x, int y) {
        Presenter.WaitForSearch();
        return Page.imgIndBack->Picture().pixel(x, y);
    }
    // The first row of the column where the thumb's outline is drawn.
    int ThumbTop() {
        // Scans y from 26 to 362 at x = 423; -1 means no thumb outline was found.
        for (int y = 26; y < 363; ++y)
            if (At(423, y) != kColumn) return y;
        return -1;
    }
    bool RowShows(int row) {
        // Rows are taken as 26 pixels tall from y = 25 and probed 8 pixels in, so row 12 is probed
        // at y = 345 across x from 2 to 199.
        for (int x = 2; x < 200; ++x)
            if (At(x, 25 + 26 * row + 8) != kList) return true;
        return false;
    }

    // Temporary data folder that each test writes its files into.
    TempDataDir Disc;
    QWidget Panel;
    TIndexPage Page;
    TIndexPresenter Presenter;
    // Report texts caught by the sink, in the order they arrived.
    QStringList Reports;
    ErrorReport::Sink PreviousSink;
};

TEST_F(IndexPageTest, TheListsOfferEveryDiscAndCategoryOnceInTextOrder) {
    Load(kFields, {Record("34", "Igre", "a"), Record("33", "igre", "b"), Record("34", "Alati", "c"),
                   Record("100", "", "d"), Record("99", "Grafika", "e")});
    // Discs "34", "33", "34", "100", "99" sort as text, so "100" comes before "33", and the second
    // "34" gives no second entry.
    EXPECT_EQ(Entries(*Page.cbCDBr), (std::vector<std::string>{"", "100", "33", "34", "99"}));
    // "igre" adds no entry beside the earlier "Igre", and the record with no category adds no
    // second empty entry.
    EXPECT_EQ(Entries(*Page.cbGrupa), (std::vector<std::string>{"", "Alati", "Grafika", "Igre"}));
    EXPECT_FALSE(Page.cbCDBr->isEditable());
    EXPECT_TRUE(Reports.isEmpty());
}

TEST_F(IndexPageTest, ShowingThePageResetsTheFiltersAndSearchesAgainWithTheKeyword) {
    Load(kFields, {Record("35", "Igre", "Igre na ploči"), Record("34", "Igre", "Šah"), Record("33", "Alati", "IGRE"),
                   Record("34", "Alati", "Zip", "opis igre")});
    Presenter.Show();
    // With no order chosen, results run by disc, 33 then 34 then 35; the two disc-34 records keep
    // their index order.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"IGRE", "Šah", "Zip", "Igre na ploči"}));
    Choose(*Page.cbCDBr, QStringLiteral("34"));
    Choose(*Page.cbGrupa, QStringLiteral("Alati"));
    Page.btnSearch->click();
    // Disc 34 and category Alati together leave only Zip, so both filters apply at once.
    EXPECT_EQ(Titles(), std::vector<std::string>{"Zip"});

    Page.edKljuc->setText(QStringLiteral("igr"));
    Choose(*Page.cbOrderby, QStringLiteral("Naziv"));
    Choose(*Page.cbLicenca, QStringLiteral("demo"));
    // Show puts all four drop-downs back on their first entry but keeps the keyword, and the
    // search it starts uses that keyword.
    Presenter.Show();
    for (TDropDown* list : {static_cast<TDropDown*>(Page.cbCDBr), static_cast<TDropDown*>(Page.cbGrupa),
                            Page.cbLicenca, Page.cbOrderby})
        EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(Page.edKljuc->text(), QStringLiteral("igr"));
    // "igr" matches the title or the description regardless of case: Zip is found through its
    // description "opis igre", while Šah, whose only "Igre" is its category, is left out.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"IGRE", "Zip", "Igre na ploči"}));
}

TEST_F(IndexPageTest, PricesSortAsTextAndTheLicenceMustBeExactlyYes) {
    Load(kFields, {Record("1", "", "pet", "", "5", "yes"), Record("1", "", "sto", "", "100", "Yes"),
                   Record("1", "", "bez", "", "", "yes"), Record("1", "", "dvadeset", "", "20", "yes")});
    Presenter.Show();
    Choose(*Page.cbOrderby, QStringLiteral("Cijena"));
    Page.btnSearch->click();
    // Prices compare as text, so "", "100", "20" and "5" give bez, sto, dvadeset, pet.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"bez", "sto", "dvadeset", "pet"}));
    Choose(*Page.cbLicenca, QStringLiteral("demo"));
    Page.btnSearch->click();
    // Only the exact "yes" counts as demo, so sto with "Yes" drops out.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"bez", "dvadeset", "pet"}));
}

TEST_F(IndexPageTest, TheScrollerPagesThroughTheResults) {
    std::vector<std::vector<std::string>> records;
    for (int i = 0; i < 25; ++i) records.push_back(Record(std::to_string(10 + i), "Igre", "program"));
    Load(kFields, records);
    Presenter.Show();
    // With 25 results, rows 0 to 12 are drawn at once and the thumb starts at y = 39.
    EXPECT_EQ(ThumbTop(), 39);
    EXPECT_TRUE(RowShows(12));

    // A press in the track below the thumb pages by 12 results and moves the thumb down 115
    // pixels.
    ClickScroller(300);
    EXPECT_EQ(Presenter.TopRow, 12);
    EXPECT_EQ(ThumbTop(), 39 + 115);
    ClickScroller(300);
    // The second page stops at 24, the last result, which then sits alone in row 0.
    EXPECT_EQ(Presenter.TopRow, 24);
    EXPECT_EQ(ThumbTop(), 39 + 231);
    EXPECT_TRUE(RowShows(0));
    EXPECT_FALSE(RowShows(1));

    // The up arrow steps one result; a press on the thumb does nothing.
    ClickScroller(30);
    EXPECT_EQ(Presenter.TopRow, 23);
    // Forty pixels below the thumb's top edge lands on the thumb itself.
    ClickScroller(ThumbTop() + 40);
    EXPECT_EQ(Presenter.TopRow, 23);
    // Presses outside the scroller column, or with the right button, leave the top row alone.
    Press(*Page.imgIndBack, Qt::LeftButton, {300, 100});
    Press(*Page.imgIndBack, Qt::RightButton, {428, 30});
    EXPECT_EQ(Presenter.TopRow, 23);
}

// No index.tbl is written before LoadIndex, so the search finds nothing, and neither the track nor
// the down arrow moves the top row or the thumb.
TEST_F(IndexPageTest, AnEmptyIndexFindsNothingAndTheScrollerStays) {
    Presenter.LoadIndex(Disc.Path() + "index.tbl");
    Presenter.Show();
    Presenter.WaitForSearch();
    EXPECT_TRUE(Presenter.Results().empty());
    EXPECT_EQ(Entries(*Page.cbCDBr), std::vector<std::string>{""});
    ClickScroller(300);
    ClickScroller(355);
    EXPECT_EQ(Presenter.TopRow, 0);
    EXPECT_EQ(ThumbTop(), 39);
    EXPECT_FALSE(RowShows(0));
    EXPECT_TRUE(Reports.isEmpty());
}

// A record too short for the disc or the category is reported once, when the
// index is in; every record still loads and every search runs to the end.
TEST_F(IndexPageTest, AShortRecordIsReportedOnceAndSearchesStillFindEverything) {
    // Only three fields, and the second record has two values, so it stops before the category at
    // field index 2, the number the report gives.
    Load({"cd", "title", "category"}, {{"34", "Prvi", "Igre"}, {"33", "Drugi"}, {"34", "Treći", "Igre"}});
    // A message ending in ")" gets no full stop.
    EXPECT_EQ(Reports, QStringList{QStringLiteral("List index out of bounds (2)")});
    EXPECT_EQ(Entries(*Page.cbGrupa), (std::vector<std::string>{"", "Igre"}));
    Presenter.Show();
    Choose(*Page.cbOrderby, QStringLiteral("Kategorija"));
    Page.btnSearch->click();
    // Sorted by category, the record without one comes ahead of the two "Igre" records, and this
    // search adds no further report.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Drugi", "Prvi", "Treći"}));
    EXPECT_EQ(Reports.size(), 1);
}

// One keyboard case: the keys pressed on the result list, the scroller presses that should reach
// the same place, and the top row both must end on.
struct ResultKeys {
    const char* Name;
    std::vector<Qt::Key> Keys;
    // Presses in the scroller column to the same end.
    std::vector<int> Presses;
    int TopRow;
};

// Lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& out, const ResultKeys& c) { return out << c.Name; }

class IndexKeyTest : public IndexPageTest, public ::testing::WithParamInterface<ResultKeys> {
protected:
    // Thirty results on discs 10 to 39, shown and searched before each case.
    void SetUp() override {
        std::vector<std::vector<std::string>> records;
        for (int i = 0; i < 30; ++i) records.push_back(Record(std::to_string(10 + i), "Igre", "program"));
        Load(kFields, records);
        Presenter.Show();
        Presenter.WaitForSearch();
    }
};

TEST_P(IndexKeyTest, KeysScrollTheResultsAsTheScrollerDoes) {
    for (const Qt::Key key : GetParam().Keys) QTest::keyClick(Page.resultList, key);
    EXPECT_EQ(Presenter.TopRow, GetParam().TopRow);
    const int thumb = ThumbTop();
    const QImage keyed = Page.imgIndBack->Picture().copy();

    // Show sets the top row back to 0, so the presses start where the keys did; without that,
    // DownStepsOne would end on 4.
    Presenter.Show();
    // y = 355 is the down arrow and 30 the up arrow; 300 and 340 fall in the track below the
    // thumb, and 100 in the track above it.
    for (const int y : GetParam().Presses) ClickScroller(y);
    EXPECT_EQ(Presenter.TopRow, GetParam().TopRow);
    EXPECT_EQ(ThumbTop(), thumb);
    // Besides the top row, the painted picture must match pixel for pixel.
    EXPECT_TRUE(Page.imgIndBack->Picture() == keyed);
}

// With 30 results and 13 rows drawn, End puts the top row on 17 = 30 - 13, while PageDown goes on
// until the last result is the top row: 12, 24, then 29.
INSTANTIATE_TEST_SUITE_P(
    Keys, IndexKeyTest,
    ::testing::Values(ResultKeys{"DownStepsOne", {Qt::Key_Down, Qt::Key_Down}, {355, 355}, 2},
                      ResultKeys{"UpStepsBack", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, {355, 355, 30}, 1},
                      ResultKeys{"UpAtTheTopStays", {Qt::Key_Up}, {}, 0},
                      ResultKeys{"PageDownPages", {Qt::Key_PageDown, Qt::Key_PageDown}, {300, 300}, 24},
                      ResultKeys{"PageDownStopsAtTheLastResult", {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown},
                                 {300, 300, 340}, 29},
                      ResultKeys{"PageUpPagesBack", {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp},
                                 {300, 300, 100}, 12},
                      ResultKeys{"EndShowsTheLastThirteen", {Qt::Key_End}, std::vector<int>(17, 355), 17},
                      ResultKeys{"HomeGoesBackToTheTop", {Qt::Key_End, Qt::Key_Home}, {}, 0}),
    [](const ::testing::TestParamInfo<ResultKeys>& testCase) { return std::string(testCase.param.Name); });

TEST_F(IndexPageTest, EnterInTheKeywordOrOnAListRunsTheSearch) {
    Load(kFields, {Record("34", "Igre", "Šah"), Record("33", "Alati", "Zip"), Record("34", "Alati", "Arj")});
    Presenter.Show();
    Page.edKljuc->setText(QStringLiteral("z"));
    // Setting the keyword alone starts no search, so the three results from Show remain.
    EXPECT_EQ(Titles().size(), 3u);
    QTest::keyClick(Page.edKljuc, Qt::Key_Return);
    // Return in the keyword field runs the search, and only Zip contains "z".
    EXPECT_EQ(Titles(), std::vector<std::string>{"Zip"});
    Page.edKljuc->clear();
    Choose(*Page.cbCDBr, QStringLiteral("34"));
    // The keypad's Enter on the disc list searches too; the two disc-34 records keep their index
    // order.
    QTest::keyClick(Page.cbCDBr, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Šah", "Arj"}));
    Choose(*Page.cbOrderby, QStringLiteral("Naziv"));
    QTest::keyClick(Page.cbOrderby, Qt::Key_Return);
    // Return on the order list runs the search again, now sorted by title.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Arj", "Šah"}));
}

// Showing the page puts the focus on the disc list; Tab goes through the form, then the results, then the buttons.
TEST_F(IndexPageTest, TabGoesThroughTheFormThenTheResults) {
    Load(kFields, {Record("34", "Igre", "Šah")});
    ASSERT_TRUE(ShowActive(Panel));
    // The focus is first put on the exit button, so the check below shows that Show itself moves
    // it to the disc list.
    Page.btnExit2->setFocus();
    Presenter.Show();
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    // Nine widgets for eight presses: Tab wraps from the exit button back to the disc list.
    EXPECT_EQ(visited, (std::vector<QWidget*>{Page.cbCDBr, Page.cbGrupa, Page.edKljuc, Page.cbLicenca, Page.cbOrderby,
                                              Page.resultList, Page.btnSearch, Page.btnExit2, Page.cbCDBr}));
}

TEST_F(IndexPageTest, ScreenReadersReadTheResultsAsATableAndTheFieldsByTheirHeadings) {
    Load(kFields, {Record("34", "Igre", "\x8A" "ah"), Record("33", "Alati", "Zip")});
    Presenter.Show();
    Presenter.WaitForSearch();
    QAccessibleInterface* results = QAccessible::queryAccessibleInterface(Page.resultList);
    EXPECT_EQ(results->role(), QAccessible::Table);
    EXPECT_EQ(results->text(QAccessible::Name), QStringLiteral("Rezultati"));
    QAccessibleTableInterface* table = results->tableInterface();
    ASSERT_NE(table, nullptr);
    // One table row per result.
    EXPECT_EQ(table->rowCount(), 2);
    QStringList headings;
    QStringList firstRow;
    for (int column = 0; column < table->columnCount(); ++column) {
        headings << table->columnDescription(column);
        firstRow << table->cellAt(0, column)->text(QAccessible::Name);
    }
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Naziv"), QStringLiteral("Kategorija"), QStringLiteral("CD Br")}));
    // Row 0 is Zip because disc 33 sorts before 34; the columns run title, category, disc.
    EXPECT_EQ(firstRow, (QStringList{QStringLiteral("Zip"), QStringLiteral("Alati"), QStringLiteral("33")}));
    // No row is highlighted on this page.
    EXPECT_EQ(table->selectedRowCount(), 0);

    // Returns the name of the first widget that labels the field, or an empty text if none does.
    const auto labelOf = [](QWidget* field) {
        const auto labels = QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    };
    EXPECT_EQ(labelOf(Page.cbCDBr), QStringLiteral("CD Br:"));
    EXPECT_EQ(labelOf(Page.cbGrupa), QStringLiteral("Kategorija:"));
    EXPECT_EQ(labelOf(Page.edKljuc), QStringLiteral("Naziv/Opis:"));
    EXPECT_EQ(labelOf(Page.cbLicenca), QStringLiteral("Licenca:"));
    EXPECT_EQ(labelOf(Page.cbOrderby), QStringLiteral("Sortiraj:"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Page.btnSearch)->text(QAccessible::Name), QStringLiteral("Traži"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Page.btnExit2)->text(QAccessible::Name), QStringLiteral("Izlaz"));
}

}  // namespace
