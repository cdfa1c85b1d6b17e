/*
 * Tests RunSearch against an index file written into a temporary directory. Each run passes a
 * TIndexQuery, captures the normal output and the problem output in separate string streams, and
 * checks the status and both texts. Records are written in the index's code page and expected back
 * as UTF-8 lines of disc, category and title separated by tabs.
 */
#include "app/SearchCommand.h"

#include <gtest/gtest.h>

#include <sstream>

#include "fixtures/DataFileWriter.h"

namespace {

using Lines = std::vector<std::string>;

const Lines kFields = {"cd", "category", "title", "description", "price", "demo"};

struct Printed {
    int Status;
    std::string Out;
    std::string Problems;
};

class SearchCommandTest : public ::testing::Test {
protected:
    Printed Run(const TIndexQuery& query) const {
        std::ostringstream out;
        std::ostringstream problems;
        // Problems go to their own stream, apart from out, so a test can see that a broken index
        // still lists its records.
        const int status = RunSearch(query, IndexFile(), out, problems);
        return {status, out.str(), problems.str()};
    }
    std::string IndexFile() const { return Dir.Path() + "index.tbl"; }

    TempDataDir Dir;
};

TEST_F(SearchCommandTest, PrintsDiscCategoryAndTitleOfEachRecordInUtf8InThePageOrder) {
    Dir.Write("index.tbl",
              TableBytes(kFields, {
                                      {"34", "Igre",
                                       "\x8A"
                                       "ah \xE8\xE6\xF0\x9A\x9E",
                                       "igre na plo\x9Ai", "5", "yes"},
                                      {"12", "Uslu\x9Ene", "Arhiver", "Sa\x9Eimanje", "20", "no"},
                                      {"100", "Igre", "Tetris", "Slagalica", "", "yes"},
                                  }));
    struct Case {
        const char* Name;
        TIndexQuery Query;
        std::string Expected;
    };
    // With no sort field the expected order 100, 12, 34 shows that discs compare as text. IGR
    // finds only disc 34, whose description holds igre, and not disc 100 whose category is Igre,
    // so the keyword ignores letter case and is not matched against the category. Sorting by price
    // puts Tetris's empty price before 5.
    const Case cases[] = {
        {"AllByDisc", {}, "100\tIgre\tTetris\n12\tUslužne\tArhiver\n34\tIgre\tŠah čćđšž\n"},
        {"Keyword", {.Keyword = "IGR", .SortField = "title"}, "34\tIgre\tŠah čćđšž\n"},
        {"Licence", {.Licence = "demo", .SortField = "price"}, "100\tIgre\tTetris\n34\tIgre\tŠah čćđšž\n"},
        {"NothingMatches", {.Disc = "7"}, ""},
    };
    for (const Case& c : cases) {
        const Printed printed = Run(c.Query);
        EXPECT_EQ(printed.Status, 0) << c.Name;
        EXPECT_EQ(printed.Out, c.Expected) << c.Name;
        EXPECT_EQ(printed.Problems, "") << c.Name;
    }
}

TEST_F(SearchCommandTest, MissingIndexPrintsNothingAndSucceeds) {
    const Printed printed = Run({.Keyword = "a"});
    EXPECT_EQ(printed.Status, 0);
    EXPECT_EQ(printed.Out, "");
    EXPECT_EQ(printed.Problems, "");
}

TEST_F(SearchCommandTest, ReportsTheIndexProblemOnceAndStillListsEveryRecord) {
    // Two records are short, {2} and the empty one, yet the problem is printed once; the empty
    // record sorts first by its empty disc and prints as two tabs.
    Dir.Write("index.tbl", TableBytes({"cd", "category", "title"},
                                      {{"1", "Igre", "Doom"}, {"2"}, {}, {"3", "Alati", "Zip"}}));
    const Printed printed = Run({});
    EXPECT_EQ(printed.Status, 0);
    EXPECT_EQ(printed.Out, "\t\t\n1\tIgre\tDoom\n2\t\t\n3\tAlati\tZip\n");
    EXPECT_EQ(printed.Problems, "covermenu: " + IndexFile() + ": List index out of bounds (1)\n");
}

// A value may hold a tab or a lone LF; the output keeps one record a line
// and three columns.
TEST_F(SearchCommandTest, TabsAndLineFeedsInValuesPrintAsSpaces) {
    Dir.Write("index.tbl", TableBytes(kFields, {{"1", "\t ", "Two\nlines\tand a tab"}}));
    EXPECT_EQ(Run({}).Out, "1\t  \tTwo lines and a tab\n");
}

TEST_F(SearchCommandTest, ManyResultsAllArrive) {
    std::vector<Lines> records;
    for (int i = 0; i < 5000; ++i)
        records.push_back({"7", "Igre", "Program \xE8 " + std::to_string(10000 + i)});
    Dir.Write("index.tbl", TableBytes(kFields, records));
    const std::string out = Run({.SortField = "title"}).Out;
    std::string expected;
    for (int i = 0; i < 5000; ++i) expected += "7\tIgre\tProgram č " + std::to_string(10000 + i) + "\n";
    EXPECT_EQ(out, expected);
}

}  // namespace
