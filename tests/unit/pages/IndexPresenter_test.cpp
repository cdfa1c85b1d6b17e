#include "fixtures/DataFileWriter.h"
#include "pages/IndexPage.h"
#include "pages/IndexPresenter.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/FlatPictureButton.h"
#include "toolkit/PictureControl.h"
#include "toolkit/SortedDropDown.h"
#include "unit/toolkit/SendMouse.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const QRgb kList = 0xFFE0E3FF;
const QRgb kColumn = 0xFFCDD4E3;
const std::vector<std::string> kFields{"cd", "category", "title", "description", "price",
                                       "demo", "shareware", "freeware", "ostalo"};

// A record of the index: disc, category, title, description, price, then the demo flag.
std::vector<std::string> Record(std::string disc, std::string category, std::string title,
                                std::string description = "", std::string price = "", std::string demo = "no") {
    return {std::move(disc), std::move(category), std::move(title), std::move(description), std::move(price),
            std::move(demo), "no", "no", "no"};
}

std::vector<std::string> Entries(const QComboBox& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.count(); ++i) entries.push_back(list.itemText(i).toStdString());
    return entries;
}

// The index page on its own panel, its index read from a file of the test's.
class IndexPageTest : public ::testing::Test {
protected:
    IndexPageTest() : Page(Panel), Presenter(Page) {
        Panel.resize(582, 390);
        PreviousSink = ErrorReport::SetSink([this](const QString&, const QString& text) { Reports << text; });
    }
    ~IndexPageTest() override { ErrorReport::SetSink(PreviousSink); }

    void Load(const std::vector<std::string>& fields, const std::vector<std::vector<std::string>>& records) {
        Disc.Write("index.tbl", TableBytes(fields, records));
        Presenter.LoadIndex(Disc.Path() + "index.tbl");
        Presenter.WaitForIndex();
    }

    // The titles of the results, in the page's order.
    std::vector<std::string> Titles() {
        const TDiscIndex& index = Presenter.Index();
        std::vector<std::string> titles;
        for (int row : Presenter.Results()) titles.emplace_back(index.Value(row, index.FieldIndex("title")));
        return titles;
    }

    void Choose(QComboBox& list, const QString& entry) {
        const int at = list.findText(entry);
        ASSERT_GE(at, 0) << entry.toStdString();
        list.setCurrentIndex(at);
    }

    void ClickScroller(int y) { Press(*Page.imgIndBack, Qt::LeftButton, {428, y}); }
    QRgb At(int x, int y) const { return Page.imgIndBack->Picture().pixel(x, y); }
    // The first row of the column where the thumb's outline is drawn.
    int ThumbTop() const {
        for (int y = 26; y < 363; ++y)
            if (At(423, y) != kColumn) return y;
        return -1;
    }
    bool RowShows(int row) const {
        for (int x = 2; x < 200; ++x)
            if (At(x, 25 + 26 * row + 8) != kList) return true;
        return false;
    }

    TempDataDir Disc;
    QWidget Panel;
    TIndexPage Page;
    TIndexPresenter Presenter;
    QStringList Reports;
    ErrorReport::Sink PreviousSink;
};

TEST_F(IndexPageTest, TheListsOfferEveryDiscAndCategoryOnceInTextOrder) {
    Load(kFields, {Record("34", "Igre", "a"), Record("33", "igre", "b"), Record("34", "Alati", "c"),
                   Record("100", "", "d"), Record("99", "Grafika", "e")});
    EXPECT_EQ(Entries(*Page.cbCDBr), (std::vector<std::string>{"", "100", "33", "34", "99"}));
    EXPECT_EQ(Entries(*Page.cbGrupa), (std::vector<std::string>{"", "Alati", "Grafika", "Igre"}));
    EXPECT_FALSE(Page.cbCDBr->isEditable());
    EXPECT_TRUE(Reports.isEmpty());
}

TEST_F(IndexPageTest, ShowingThePageResetsTheFiltersAndSearchesAgainWithTheKeyword) {
    Load(kFields, {Record("35", "Igre", "Igre na ploči"), Record("34", "Igre", "Šah"), Record("33", "Alati", "IGRE"),
                   Record("34", "Alati", "Zip", "opis igre")});
    Presenter.Show();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"IGRE", "Šah", "Zip", "Igre na ploči"}));
    Choose(*Page.cbCDBr, QStringLiteral("34"));
    Choose(*Page.cbGrupa, QStringLiteral("Alati"));
    Page.btnSearch->click();
    EXPECT_EQ(Titles(), std::vector<std::string>{"Zip"});

    Page.edKljuc->setText(QStringLiteral("igr"));
    Choose(*Page.cbOrderby, QStringLiteral("Naziv"));
    Choose(*Page.cbLicenca, QStringLiteral("demo"));
    Presenter.Show();
    for (TDropDown* list : {static_cast<TDropDown*>(Page.cbCDBr), static_cast<TDropDown*>(Page.cbGrupa),
                            Page.cbLicenca, Page.cbOrderby})
        EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(Page.edKljuc->text(), QStringLiteral("igr"));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"IGRE", "Zip", "Igre na ploči"}));
}

TEST_F(IndexPageTest, PricesSortAsTextAndTheLicenceMustBeExactlyYes) {
    Load(kFields, {Record("1", "", "pet", "", "5", "yes"), Record("1", "", "sto", "", "100", "Yes"),
                   Record("1", "", "bez", "", "", "yes"), Record("1", "", "dvadeset", "", "20", "yes")});
    Presenter.Show();
    Choose(*Page.cbOrderby, QStringLiteral("Cijena"));
    Page.btnSearch->click();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"bez", "sto", "dvadeset", "pet"}));
    Choose(*Page.cbLicenca, QStringLiteral("demo"));
    Page.btnSearch->click();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"bez", "dvadeset", "pet"}));
}

TEST_F(IndexPageTest, TheScrollerPagesThroughTheResults) {
    std::vector<std::vector<std::string>> records;
    for (int i = 0; i < 25; ++i) records.push_back(Record(std::to_string(10 + i), "Igre", "program"));
    Load(kFields, records);
    Presenter.Show();
    EXPECT_EQ(ThumbTop(), 39);
    EXPECT_TRUE(RowShows(12));

    ClickScroller(300);
    EXPECT_EQ(Presenter.TopRow, 12);
    EXPECT_EQ(ThumbTop(), 39 + 115);
    ClickScroller(300);
    EXPECT_EQ(Presenter.TopRow, 24);
    EXPECT_EQ(ThumbTop(), 39 + 231);
    EXPECT_TRUE(RowShows(0));
    EXPECT_FALSE(RowShows(1));

    // The up arrow steps one result; a press on the thumb does nothing.
    ClickScroller(30);
    EXPECT_EQ(Presenter.TopRow, 23);
    ClickScroller(ThumbTop() + 40);
    EXPECT_EQ(Presenter.TopRow, 23);
    Press(*Page.imgIndBack, Qt::LeftButton, {300, 100});
    Press(*Page.imgIndBack, Qt::RightButton, {428, 30});
    EXPECT_EQ(Presenter.TopRow, 23);
}

TEST_F(IndexPageTest, AnEmptyIndexFindsNothingAndTheScrollerStays) {
    Presenter.LoadIndex(Disc.Path() + "index.tbl");
    Presenter.Show();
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
    Load({"cd", "title", "category"}, {{"34", "Prvi", "Igre"}, {"33", "Drugi"}, {"34", "Treći", "Igre"}});
    // A message ending in ")" gets no full stop.
    EXPECT_EQ(Reports, QStringList{QStringLiteral("List index out of bounds (2)")});
    EXPECT_EQ(Entries(*Page.cbGrupa), (std::vector<std::string>{"", "Igre"}));
    Presenter.Show();
    Choose(*Page.cbOrderby, QStringLiteral("Kategorija"));
    Page.btnSearch->click();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Drugi", "Prvi", "Treći"}));
    EXPECT_EQ(Reports.size(), 1);
}

}  // namespace
