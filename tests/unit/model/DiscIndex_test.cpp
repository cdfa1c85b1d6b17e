/*
 * Tests TDiscIndex, which holds a whole table file in memory and answers by row and field
 * position. The layout cases shared with the record-set tests check that it reads every file shape
 * the same way. The other tests cover field lookup by name, values a record lacks, a row's raw
 * bytes, where a large file's data ends, and rows outside the index. ReadAll turns an index into
 * comparable TableContents, and ReadIndex writes a file and then reads it.
 */
#include "model/DiscIndex.h"

#include <gtest/gtest.h>

#include "fixtures/DataFileWriter.h"
#include "toolkit/Errors.h"
#include "unit/datafiles/TableLayouts.h"

namespace {

// Copies the header names and, for each row, only the values that row has, so short records stay
// short in the comparison.
TableContents ReadAll(const TDiscIndex& index) {
    TableContents table;
    table.FieldNames = index.FieldNames().Lines();
    for (int row = 0; row < index.RowCount(); ++row) {
        Lines& record = table.Records.emplace_back();
        for (int field = 0; field < index.ValueCount(row); ++field)
            record.emplace_back(index.Value(row, field));
    }
    return table;
}

// Each call overwrites index.tbl in dir before reading it.
TDiscIndex ReadIndex(const TempDataDir& dir, const std::string& bytes) {
    dir.Write("index.tbl", bytes);
    return TDiscIndex::Read(dir.Path() + "index.tbl");
}

class DiscIndexLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// The index keeps the whole file in memory yet must read it exactly as the
// streaming record set does.
TEST_P(DiscIndexLayoutTest, HoldsWhatTheRecordSetDelivers) {
    TempDataDir dir;
    EXPECT_EQ(ReadAll(ReadIndex(dir, GetParam().Bytes)), GetParam().Expected);
}

// Told by the read, it must be the row a look at every record would find.
TEST_P(DiscIndexLayoutTest, FirstRowShorterThanIsTheFirstWithFewerValues) {
    TempDataDir dir;
    const TDiscIndex index = ReadIndex(dir, GetParam().Bytes);
    // The expected row comes from scanning every row. No row can have fewer than 0 values, so a
    // count of 0 must give -1.
    for (int count = 0; count <= 12; ++count) {
        int expected = -1;
        for (int row = 0; row < index.RowCount() && expected < 0; ++row)
            if (index.ValueCount(row) < count) expected = row;
        EXPECT_EQ(index.FirstRowShorterThan(count), expected) << "fewer than " << count;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DiscIndexLayoutTest, ::testing::ValuesIn(kTableLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& param) { return param.param.Name; });

TEST(DiscIndexTest, MissingFileHasNoFieldsAndNoRows) {
    TempDataDir dir;
    // A path to a file that does not exist and the directory itself both read as an empty index
    // without an error.
    for (const std::string& path : {dir.Path() + "index.tbl", dir.Path()}) {
        const TDiscIndex index = TDiscIndex::Read(path);
        EXPECT_EQ(index.FieldNames().Count(), 0) << path;
        EXPECT_EQ(index.RowCount(), 0) << path;
    }
}

TEST(DiscIndexTest, FieldIndexIsTheFirstNameEqualIgnoringCase) {
    TempDataDir dir;
    const TDiscIndex index = ReadIndex(dir, TableBytes({"Title", "cd", "title", "CATEGORY"}, {}));
    struct Case {
        const char* Name;
        int Expected;
    };
    // Lookup ignores case but not length. Title at 0 wins over title at 2, while titl, a trailing
    // space or an empty name give -1.
    for (const Case& c : {Case{"title", 0}, Case{"TITLE", 0}, Case{"cd", 1}, Case{"Category", 3},
                          Case{"titl", -1}, Case{"title ", -1}, Case{"", -1}})
        EXPECT_EQ(index.FieldIndex(c.Name), c.Expected) << c.Name;
}

TEST(DiscIndexTest, AValueTheRecordLacksReadsAsEmpty) {
    TempDataDir dir;
    const TDiscIndex index = ReadIndex(
        dir, TableBytes({"cd", "category", "title"}, {{"34", "Igre", "Doom", "extra"}, {"35"}, {}}));
    ASSERT_EQ(index.RowCount(), 3);
    EXPECT_EQ(index.Value(0, 3), "extra");  // beyond the header, reachable by position
    EXPECT_EQ(index.FindValue(1, 0), std::optional<std::string_view>("35"));
    // Positions a record lacks, whether too far right or negative, give nullopt from FindValue and
    // empty text from Value. Row 2 has no values at all.
    for (const auto& [row, field] : {std::pair{1, 1}, {1, 2}, {2, 0}, {0, 4}, {0, -1}}) {
        EXPECT_EQ(index.FindValue(row, field), std::nullopt) << row << ", " << field;
        EXPECT_EQ(index.Value(row, field), "") << row << ", " << field;
    }
}

TEST(DiscIndexTest, RowValuesReadsTheFirstValuesAndCountsThoseTheRecordHas) {
    TempDataDir dir;
    const TDiscIndex index =
        ReadIndex(dir, TableBytes({"cd", "category", "title"}, {{"34", "", "Doom"}, {"35"}}));
    // The buffer starts with stale entries to show that every slot handed in is overwritten.
    std::vector<std::string_view> values(4, "stale");
    // The result is 3, the number of values row 0 has, and the fourth slot is set to empty.
    EXPECT_EQ(index.RowValues(0, values), 3);
    EXPECT_EQ(values, (std::vector<std::string_view>{"34", "", "Doom", ""}));
    // Only the first two slots are handed in, so 35 and empty are written and the count is 1. The
    // later slots keep Doom and empty from the previous call.
    EXPECT_EQ(index.RowValues(1, std::span(values).first(2)), 1);
    EXPECT_EQ(values, (std::vector<std::string_view>{"35", "", "Doom", ""}));
}

TEST(DiscIndexTest, RowBytesAreTheRecordAsTheFileHoldsIt) {
    TempDataDir dir;
    // Each row's bytes run up to and including the line that ends it, so row 0 keeps its closing
    // tab line. Row 1 is just a tab and a bare CR. Row 2 stops at the end-of-data byte, and the
    // bytes after it belong to no row.
    const TDiscIndex index = ReadIndex(dir, "a\r\n\t\r\n1\r\n2\r\n\t\r\n\t\r3\r\nxy\x1Azz\r\n");
    ASSERT_EQ(index.RowCount(), 3);
    EXPECT_EQ(index.RowBytes(0), "1\r\n2\r\n\t\r\n");
    EXPECT_EQ(index.RowBytes(1), "\t\r");
    EXPECT_EQ(index.RowBytes(2), "3\r\nxy");
}

// A large file's end of data is looked for in two halves at once; a byte in
// either ends the data where it stands, one in the first half also before
// the whole second half.
TEST(DiscIndexTest, ALargeFileEndsAtItsFirstEndOfDataByteInEitherHalf) {
    constexpr int kRecords = 50'000;  // of 105 bytes each: above 4 MB
    // The same length for each, so where each record starts is known.
    const auto title = [](int record) {
        const std::string number = std::to_string(record);
        // The five-digit zero-padded number plus 95 x characters makes 100 characters, so every
        // record has the same length.
        return std::string(5 - number.size(), '0') + number + std::string(95, 'x');
    };
    std::vector<std::vector<std::string>> records;
    for (int i = 0; i < kRecords; ++i) records.push_back({title(i)});
    const std::string whole = TableBytes({"title"}, records);
    const std::size_t headerBytes = TableBytes({"title"}, {}).size();
    // The bytes per record come from dividing the record bytes by the count, which is exact
    // because all records are the same length.
    const std::size_t recordBytes = (whole.size() - headerBytes) / kRecords;
    // The byte replaces the first byte of a record: the records before it are whole.
    const auto endingAt = [&](int record) {
        std::string bytes = whole;
        bytes[headerBytes + recordBytes * static_cast<std::size_t>(record)] = '\x1A';
        // Each endingAt case also gets a second end-of-data byte near the end of the file, so the
        // earlier byte must be the one that wins.
        bytes[bytes.size() - 10] = '\x1A';
        return bytes;
    };
    struct Case {
        const char* Name;
        std::string Bytes;
        int Rows;
    };
    // Each case keeps as many rows as the number of the record whose first byte was replaced, for
    // example 40,000 rows for record 40,000. The none case keeps all 50,000.
    for (const Case& c :
         {Case{"in the first half", endingAt(1'000), 1'000},
          Case{"just before the middle", endingAt(kRecords / 2 - 1), kRecords / 2 - 1},
          Case{"in the second half", endingAt(40'000), 40'000}, Case{"none", whole, kRecords}}) {
        TempDataDir dir;
        const TDiscIndex index = ReadIndex(dir, c.Bytes);
        ASSERT_EQ(index.RowCount(), c.Rows) << c.Name;
        // The last kept row must be whole, which shows the data ends exactly at the byte and not
        // inside a record.
        EXPECT_EQ(index.Value(c.Rows - 1, 0), title(c.Rows - 1)) << c.Name;
    }
}

TEST(DiscIndexTest, ARowOutsideTheIndexIsAListIndexError) {
    TempDataDir dir;
    const TDiscIndex index = ReadIndex(dir, TableBytes({"cd"}, {{"1"}}));
    // A negative row and a row equal to RowCount both throw, unlike a field out of range, which
    // reads as empty.
    for (int row : {-1, 1}) {
        try {
            index.Value(row, 0);
            ADD_FAILURE() << "row " << row << " was read";
        } catch (const EListError& error) {
            EXPECT_EQ(error.what(), "List index out of bounds (" + std::to_string(row) + ")");
        }
    }
}

}  // namespace
