#include "editor/IndexData.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include "datafiles/TableWriter.h"
#include "model/DiscIndex.h"
#include "model/IndexSearch.h"

namespace {

using Lines = std::vector<std::string>;

const Lines kFields = {"cd", "category", "title", "description", "demo"};

TIndexData IndexOf(std::string bytes) {
    return {std::make_shared<const TDiscIndex>(TDiscIndex::OfBytes(std::move(bytes))), true};
}

std::string Written(const TIndexData& index) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    index.Write(buffer);
    return buffer.data().toStdString();
}

// Records of rows in file order, as the table shows them.
std::vector<Lines> RecordsOf(const TIndexData& index) {
    std::vector<Lines> records;
    for (int row = 0; row < index.RowCount(); ++row) records.push_back(index.Values(row));
    return records;
}

const Lines kA = {"35", "Igre", "Zvijezda", "Svemir", "no"};
const Lines kB = {"36", "Alati", "Brisac", "Diskovi", "yes"};
const Lines kC = {"35", "Alati", "Arhivar", "", "no"};
const Lines kNew = {"37", "Igre", "Nova", "", ""};

TEST(IndexDataTest, EachEditShowsAndWritesTheRecordsItMade) {
    struct Case {
        const char* Name;
        std::function<TIndexData(const TIndexData&)> Edit;
        std::vector<Lines> Expected;
    };
    const Case cases[] = {
        {"a value changed", [](const TIndexData& i) { return i.WithValue(1, 2, "Gumica"); },
         {kA, {"36", "Alati", "Gumica", "Diskovi", "yes"}, kC, {"36", "Igre"}}},
        {"a value past the end of a short record", [](const TIndexData& i) { return i.WithValue(3, 4, "yes"); },
         {kA, kB, kC, {"36", "Igre", "", "", "yes"}}},
        {"records inserted", [](const TIndexData& i) { return i.WithRecords(1, {kNew, kNew}); },
         {kA, kNew, kNew, kB, kC, {"36", "Igre"}}},
        {"records added after the last", [](const TIndexData& i) { return i.WithRecords(4, {kNew}); },
         {kA, kB, kC, {"36", "Igre"}, kNew}},
        {"rows deleted in any order", [](const TIndexData& i) { return i.WithoutRows({3, 0, 1}); }, {kC}},
        {"edits on edits",
         [](const TIndexData& i) {
             return i.WithRecords(2, {kNew}).WithValue(2, 0, "38").WithoutRows({1}).WithValue(0, 2, "Z");
         },
         {{"35", "Igre", "Z", "Svemir", "no"}, {"38", "Igre", "Nova", "", ""}, kC, {"36", "Igre"}}},
        {"rows replaced across records of edits and the file",
         [](const TIndexData& i) { return i.WithRecords(1, {kNew}).WithReplaced(1, 3, {kB}); },
         {kA, kB, {"36", "Igre"}}},
    };
    // The last record, with fewer values than the header, lacks its closing
    // tab line; something after the end of data stays after it.
    const std::string file = TableBytes(kFields, {kA, kB, kC}) + "36\r\nIgre";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TIndexData index = IndexOf(file + "\x1A" "kraj");
        const TIndexData edited = c.Edit(index);
        EXPECT_EQ(RecordsOf(edited), c.Expected);
        // The file's own records keep their bytes; an unclosed one is closed
        // only when a record follows it.
        std::string expected = TableBytes(kFields, c.Expected);
        if (c.Expected.back() == Lines{"36", "Igre"}) expected = expected.substr(0, expected.size() - 5);
        EXPECT_EQ(Written(edited), expected + "\x1A" "kraj");
        // The edit made a new index: the one it was made from is as it was.
        EXPECT_EQ(Written(index), file + "\x1A" "kraj");
    }
}

// The index page's search over the rows of an edited index finds what it
// finds in the file the edits write.
TEST(IndexDataTest, TheSearchOverEditedRowsFindsWhatItFindsInTheWrittenFile) {
    const TIndexData edited = IndexOf(TableBytes(kFields, {kA, kB, kC, kA, kB}))
                                  .WithRecords(2, {kNew, kB})
                                  .WithValue(0, 2, "Zora")
                                  .WithoutRows({4});
    const TDiscIndex written = TDiscIndex::OfBytes(Written(edited));
    TIndexQuery byTitle;
    byTitle.SortField = "title";
    TIndexQuery keyword;
    keyword.Keyword = "i";
    keyword.SortField.clear();
    TIndexQuery discAndLicence;
    discAndLicence.Disc = "36";
    discAndLicence.Licence = "demo";
    for (const TIndexQuery& query : {byTitle, keyword, discAndLicence}) {
        SCOPED_TRACE(query.SortField + "/" + query.Keyword + "/" + query.Disc);
        const std::vector<int> found = SearchIndex(edited.Runs(), query);
        EXPECT_FALSE(found.empty());
        EXPECT_EQ(found, SearchIndex(written, query));
    }
}

// A million records, one value changed and changed back: the file's bytes
// but for that value, then the file itself.
TEST(IndexDataTest, AMillionRecordsRoundTripThroughAOneValueChange) {
    constexpr int kRecords = 1'000'000;
    std::string file = BlockBytes({"cd", "title"});
    // Disc numbers of three digits: every record has the same length.
    const auto disc = [](int record) { return std::to_string(100 + record % 400); };
    for (int record = 0; record < kRecords; ++record) file += BlockBytes({disc(record), "T"});
    const QString path = QString::fromStdString(testing::TempDir() + "index-round-trip.tbl");
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.data(), static_cast<qint64>(file.size()));
    }
    const TIndexData index(std::make_shared<const TDiscIndex>(TDiscIndex::Read(QFile::encodeName(path).toStdString())),
                           true);
    ASSERT_EQ(index.RowCount(), kRecords);
    const int row = 654'321;
    const TIndexData changed = index.WithValue(row, 1, "Promijenjen");

    std::string expected = file;
    const std::string record = BlockBytes({disc(row), "T"});
    const std::size_t at = BlockBytes({"cd", "title"}).size() + static_cast<std::size_t>(row) * record.size();
    ASSERT_EQ(expected.compare(at, record.size(), record), 0);
    expected.replace(at, record.size(), BlockBytes({disc(row), "Promijenjen"}));
    EXPECT_TRUE(Written(changed) == expected);
    EXPECT_TRUE(Written(changed.WithValue(row, 1, "T")) == file);
    QFile::remove(path);
}

}  // namespace
