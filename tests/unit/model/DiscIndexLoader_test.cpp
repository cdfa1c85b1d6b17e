/*
 * Tests LoadDiscIndex, which reads index.tbl into a TDiscIndex and gathers the distinct disc
 * numbers and category names from its cd and category fields. Load overwrites the same file name
 * before each read, so one directory can serve several loads. A problem is reported as text in the
 * result instead of being thrown, and only the first one is kept. Every record is read even after
 * a problem.
 */
#include "model/DiscIndexLoader.h"

#include <gtest/gtest.h>

#include "fixtures/DataFileWriter.h"

namespace {

using Lines = std::vector<std::string>;

// This header is used for the uniqueness cases: cd is field 0 and category is field 1.
const Lines kIndexFields = {"cd", "category", "title", "description", "price", "demo"};

TDiscIndexLoad Load(const TempDataDir& dir, const std::string& bytes) {
    dir.Write("index.tbl", bytes);
    return LoadDiscIndex(dir.Path() + "index.tbl");
}

TEST(DiscIndexLoaderTest, ListsEveryDiscAndCategoryOnceIgnoringCaseAsFirstSpelled) {
    struct Case {
        const char* Name;
        Lines Values;
        Lines Expected;
    };
    // Duplicates are found ignoring letter case, accented capitals included, and the first
    // spelling is kept. Beyond case, values are compared as exact text, so accents, trailing
    // spaces and leading zeros keep them apart. Empty values are skipped.
    const Case cases[] = {
        {"RepeatedDisc", {"34", "33", "34"}, {"34", "33"}},
        {"CaseVariants", {"Igre", "igre", "IGRE"}, {"Igre"}},
        {"AccentedCaseVariants",
         {"\x8Akola \xE8", "\x9Akola \xC8", "\x9Akola \xE8"},
         {"\x8Akola \xE8"}},  // Škola č
        {"AccentsAreNotCase", {"Skola", "\x8Akola"}, {"Skola", "\x8Akola"}},
        {"EmptyAddsNothing", {"", "Igre", ""}, {"Igre"}},
        {"SpacesCount", {"Igre", "Igre "}, {"Igre", "Igre "}},
        {"NumbersAsText", {"100", "99", "0100"}, {"100", "99", "0100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<Lines> discRecords;
        std::vector<Lines> categoryRecords;
        // Each value is run once as a disc number and once as a category, with the other field
        // fixed, to show that both lists follow the same rule.
        for (const std::string& value : c.Values) {
            discRecords.push_back({value, "Igre", "t", "d", "5", "yes"});
            categoryRecords.push_back({"1", value, "t", "d", "5", "yes"});
        }
        TempDataDir dir;
        // The same directory is used twice, and the second Load overwrites index.tbl.
        EXPECT_EQ(Load(dir, TableBytes(kIndexFields, discRecords)).Discs.Lines(), c.Expected);
        EXPECT_EQ(Load(dir, TableBytes(kIndexFields, categoryRecords)).Categories.Lines(), c.Expected);
    }
}

TEST(DiscIndexLoaderTest, MissingFileGivesAnEmptyIndexAndNoProblem) {
    TempDataDir dir;
    const TDiscIndexLoad load = LoadDiscIndex(dir.Path() + "index.tbl");
    // A missing file gives no header fields either, and Problem stays empty instead of naming the
    // file.
    EXPECT_EQ(load.Index.RowCount(), 0);
    EXPECT_EQ(load.Index.FieldNames().Count(), 0);
    EXPECT_EQ(load.Discs.Count(), 0);
    EXPECT_EQ(load.Categories.Count(), 0);
    EXPECT_EQ(load.Problem, "");
}

// A bad record no longer costs the records after it: all of them load, the
// missing value reads as empty, and the first problem is kept for one report.
TEST(DiscIndexLoaderTest, ReadsEveryRecordAndKeepsTheFirstProblem) {
    struct Case {
        const char* Name;
        Lines Fields;
        std::vector<Lines> Records;
        const char* Problem;
        Lines Discs;
        Lines Categories;
    };
    // The problem is the text of the failed lookup's list error: -1 when the header lacks the
    // field, or the field's position when a record is too short. In RecordTooShortForCategory, the
    // empty record also fails, but only the first error is kept.
    const Case cases[] = {
        {"HeaderWithoutCd",
         {"category", "title"},
         {{"Igre", "a"}, {"Alati", "b"}},
         "List index out of bounds (-1)",
         {},
         {"Igre", "Alati"}},
        {"HeaderWithoutCategory",
         {"cd", "title"},
         {{"1", "a"}, {"2", "b"}},
         "List index out of bounds (-1)",
         {"1", "2"},
         {}},
        {"RecordTooShortForCategory",
         {"cd", "category"},
         {{"1", "Igre"}, {"2"}, {}, {"3", "Alati"}},
         "List index out of bounds (1)",
         {"1", "2", "3"},
         {"Igre", "Alati"}},
        {"RecordTooShortForCd",
         {"title", "category", "cd"},
         {{"a", "Igre"}, {"b", "Alati", "7"}},
         "List index out of bounds (2)",
         {"7"},
         {"Igre", "Alati"}},
        // The first record's "cd" is read before the missing "category" is.
        {"HeaderWithoutCategoryRecordTooShortForCd",
         {"title", "cd"},
         {{"a"}, {"b", "2"}},
         "List index out of bounds (1)",
         {"2"},
         {}},
        {"HeaderOnly", {"title"}, {}, "", {}, {}},
        {"Sound", {"cd", "category"}, {{"1", "Igre"}}, "", {"1"}, {"Igre"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDataDir dir;
        const TDiscIndexLoad load = Load(dir, TableBytes(c.Fields, c.Records));
        EXPECT_EQ(load.Problem, c.Problem);
        // RowCount counts every record, the failing ones too, so nothing after a problem is
        // dropped.
        EXPECT_EQ(load.Index.RowCount(), static_cast<int>(c.Records.size()));
        EXPECT_EQ(load.Index.FieldNames().Lines(), c.Fields);
        EXPECT_EQ(load.Discs.Lines(), c.Discs);
        EXPECT_EQ(load.Categories.Lines(), c.Categories);
    }
}

}  // namespace
