#include "model/IndexSearch.h"

#include <gtest/gtest.h>

#include "fixtures/DataFileWriter.h"
#include "model/DiscIndex.h"

namespace {

using Lines = std::vector<std::string>;

TEST(ContainsTextTest, OnlyTheLettersAToZMatchEitherCase) {
    struct Case {
        const char* Needle;
        const char* Text;
        bool Expected;
    };
    const Case cases[] = {
        {"igr", "Igre", true},
        {"igr", "IGRE", true},
        {"IGR", "igre", true},
        {"igr", "Zabavne igre", true},
        {"igre", "Igr", false},
        {"\xE8",
         "\xC8"
         "ovjek",
         false},  // č does not find Č
        {"\xC8",
         "\xC8"
         "ovjek",
         true},
        {"\xE8",
         "\xE8"
         "ovjek",
         true},
        {"\xE8ovj", "\xE8OVJEK", true},  // čovj finds čOVJEK: only the ASCII letters change case
        {"igre ", "Igre", false},        // a trailing space must be there
        {"igre ", "Igre za djecu", true},
        {"@", "`", false},  // bytes next to the letters keep their own case
        {"[", "{", false},
        {"a", "", false},
        {"JEK", "\xE8ovjek", true},
        {"ovjek!", "\xE8ovjek", false},
        {"aab", "aaab", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContainsText(c.Needle, c.Text), c.Expected) << c.Needle << " in " << c.Text;
}

// Candidates are tried many starts at a time: a match must be found wherever
// it lies, in short and long texts, and a near miss nowhere.
TEST(ContainsTextTest, FindsTheNeedleAtEveryPlace) {
    for (std::size_t length = 3; length <= 70; ++length) {
        for (std::size_t at = 0; at + 3 <= length; ++at) {
            std::string text(length, 'x');
            text.replace(at, 3, "IgR");
            EXPECT_TRUE(ContainsText("igr", text)) << text;
            text.replace(at, 3, "IxR");
            EXPECT_FALSE(ContainsText("igr", text)) << text;
        }
    }
}

const Lines kFields = {"cd",   "category",  "title",    "description", "price",
                       "demo", "shareware", "freeware", "ostalo"};

class IndexSearchTest : public ::testing::Test {
protected:
    void Write(const Lines& fields, const std::vector<Lines>& records) {
        Dir.Write("index.tbl", TableBytes(fields, records));
        Index = TDiscIndex::Read(Dir.Path() + "index.tbl");
    }
    // The titles of the rows found, in order.
    Lines Titles(const TIndexQuery& query) const {
        Lines titles;
        for (const int row : SearchIndex(Index, query))
            titles.emplace_back(Index.Value(row, Index.FieldIndex("title")));
        return titles;
    }

    TempDataDir Dir;
    TDiscIndex Index;
};

TEST_F(IndexSearchTest, FiltersByDiscKeywordCategoryAndLicence) {
    Write(kFields, {
                       {"34", "Igre", "Doom", "Pucanje", "10", "yes", "no", "no", "no"},
                       {"33", "Igre", "Tetris", "Za igre i zabavu", "0", "no", "no", "yes", "no"},
                       {"34", "igre", "Pasijans", "Karte", "0", "Yes", "no", "yes", "no"},
                       {"34", "Alati", "Zip", "Sa\x9Eimanje IGRE", "5", "no", "yes", "no", "no"},
                       {"34 ", "Igre", "Quake", "", "20", "yes", "no", "no", "no"},
                   });
    struct Case {
        const char* Name;
        TIndexQuery Query;
        Lines Expected;
    };
    const Case cases[] = {
        {"NoFilter", {.SortField = "title"}, {"Doom", "Pasijans", "Quake", "Tetris", "Zip"}},
        {"DiscExactly", {.Disc = "34", .SortField = "title"}, {"Doom", "Pasijans", "Zip"}},
        {"CategorySameCase", {.Category = "Igre", .SortField = "title"}, {"Doom", "Quake", "Tetris"}},
        {"DiscAndCategory", {.Disc = "34", .Category = "Igre", .SortField = "title"}, {"Doom"}},
        {"KeywordInTitleOrDescription", {.Keyword = "igr", .SortField = "title"}, {"Tetris", "Zip"}},
        {"KeywordWithTrailingSpace", {.Keyword = "igre ", .SortField = "title"}, {"Tetris"}},
        {"LicenceIsExactlyYes", {.Licence = "demo", .SortField = "title"}, {"Doom", "Quake"}},
        {"OtherLicence", {.Licence = "freeware", .SortField = "title"}, {"Pasijans", "Tetris"}},
        {"NothingMatches", {.Disc = "99"}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Titles(c.Query), c.Expected) << c.Name;
}

TEST_F(IndexSearchTest, SortsAsTextIgnoringCaseAndKeepsFileOrderForEqualTexts) {
    Write(kFields, {
                       {"99", "igre", "b", "", "5"},
                       {"100", "Alati", "C", "", "20"},
                       {"34", "Igre", "a", "", ""},
                       {"100", "IGRE", "B", "", "100"},
                       {"9", "alati", "c", "", "20"},
                   });
    struct Case {
        const char* SortField;
        Lines Expected;
    };
    const Case cases[] = {
        {"cd", {"C", "B", "a", "c", "b"}},        // 100, 100, 34, 9, 99: numbers compare as text
        {"category", {"C", "c", "b", "a", "B"}},  // Alati, alati, igre, Igre, IGRE in file order
        {"title", {"a", "b", "B", "C", "c"}},    {"price", {"a", "B", "C", "c", "b"}},  // "", 100, 20, 20, 5
        {"vendor", {"b", "C", "a", "B", "c"}},  // a field the header lacks: all equal, file order
    };
    for (const Case& c : cases) EXPECT_EQ(Titles({.SortField = c.SortField}), c.Expected) << c.SortField;
}

// A value a record lacks reads as empty: the search neither stops nor skips
// the records after a short one.
TEST_F(IndexSearchTest, ShortRecordsReadAsEmptyValues) {
    Write(kFields, {
                       {"1", "Igre", "Doom", "", "", "yes"},
                       {"1"},
                       {"1", "Igre", "Quake"},
                       {},
                       {"1", "Igre", "Zork", "", "", "yes"},
                   });
    EXPECT_EQ(Titles({.Disc = "1", .SortField = "title"}), (Lines{"", "Doom", "Quake", "Zork"}));
    EXPECT_EQ(Titles({.Licence = "demo", .SortField = "title"}), (Lines{"Doom", "Zork"}));
    EXPECT_EQ(Titles({.Keyword = "o", .SortField = "price"}), (Lines{"Doom", "Zork"}));
    EXPECT_EQ(Titles({.Category = "Igre", .SortField = "cd"}), (Lines{"Doom", "Quake", "Zork"}));
    EXPECT_EQ(Titles({.SortField = "description"}), (Lines{"Doom", "", "Quake", "", "Zork"}));
}

TEST_F(IndexSearchTest, HeaderWithoutTheFilteredFieldFindsNothing) {
    Write({"title", "category"}, {{"Doom", "Igre"}});
    EXPECT_EQ(Titles({.Disc = "1"}), Lines{});
    EXPECT_EQ(Titles({.Licence = "demo"}), Lines{});
    EXPECT_EQ(Titles({.Keyword = "doom"}), Lines{"Doom"});
    EXPECT_EQ(Titles({.Keyword = "igre"}), Lines{});
}

// The keyword is looked for in the bytes of all records at once: whatever the
// records around a row hold, and wherever else in it the keyword is, the row
// is found exactly when its title or description holds the keyword.
TEST_F(IndexSearchTest, KeywordFindsExactlyTheRowsWhoseTitleOrDescriptionHoldsIt) {
    std::uint32_t state = 12345;
    const auto text = [&] {
        static const char kLetters[] = "iIgGrR x";
        std::string made(state % 23, ' ');
        for (char& c : made) {
            state = state * 1103515245 + 12345;
            c = kLetters[state >> 16 & 7];
        }
        state = state * 1103515245 + 12345;
        return made;
    };
    std::vector<Lines> records;
    for (int row = 0; row < 400; ++row) {
        char disc[8];
        std::snprintf(disc, sizeof disc, "%04d", row);
        // Some records end before their description, some hold the keyword only in their price.
        records.push_back({disc, text(), text(), text(), text()});
        records.back().resize(2 + state % 4);
    }
    Write(kFields, records);
    for (const std::string keyword : {"igr", "g", "IGR X", "rri", "igrigrigrigrigrigr", " "}) {
        Lines expected;
        for (const Lines& record : records) {
            const std::string title = record.size() > 2 ? record[2] : "";
            const std::string description = record.size() > 3 ? record[3] : "";
            if (ContainsText(keyword, title) || ContainsText(keyword, description)) expected.push_back(title);
        }
        EXPECT_EQ(Titles({.Keyword = keyword, .SortField = "cd"}), expected) << keyword;
    }
}

TEST_F(IndexSearchTest, EmptyIndexFindsNothing) {
    EXPECT_EQ(SearchIndex(Index, {}), std::vector<int>{});
    Write(kFields, {});
    EXPECT_EQ(SearchIndex(Index, {.Keyword = "a"}), std::vector<int>{});
}

}  // namespace
