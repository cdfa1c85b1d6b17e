/*
 * Tests LoadGroups, which reads groups.tbl and groups.img for the groups and their button
 * pictures, then reads n.tbl and n.img for the group at position n. Those files give its
 * categories of programs and the programs' pictures. The fixture writes a three-group directory,
 * and Load turns an escaping Exception into its message, so each test can remove or replace one
 * file and compare the result with Loaded(n). The last tests load the tables alone and let
 * TBackgroundPictures fill the pictures later, calling Prepare, then WaitFor, Start and WaitFor
 * again.
 */
#include "fixtures/DataFileWriter.h"
#include "model/BackgroundPictures.h"
#include "model/GroupLoader.h"
#include "model/Groups.h"
#include "toolkit/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The groups table header is a numeric type followed by a display name.
const std::vector<std::string> kGroupFields{"type", "name"};

// The 19 program lines in key order; only the category and the title vary here.
std::vector<std::string> ProgramRecord(const std::string& category, const std::string& title) {
    return {"grupa", category, title, "Softpro d.o.o.", "", "opis", "10 kn", "yes", "no", "no", "no", "no",
            "no", "no", "yes", "no", "no", "no", "setup\\" + title + ".exe"};
}

// These field names come in the same order as ProgramRecord's values, so win9x and freeware are
// the only flags set to yes.
std::vector<std::string> CategoryFields() {
    return {"group", "category", "title", "vendor", "url", "description", "price", "win9x", "winMe", "winNt",
            "win2k", "winXp", "demo", "shareware", "freeware", "ostalo", "install", "uninstall", "path"};
}

// A small solid picture whose first pixel identifies it after loading.
QImage Square(QRgb colour) {
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Gives a distinct colour for each small i, for example Colour(2) = (40, 215, 14). The channels
// stay in range while i is at most 12.
QRgb Colour(int i) { return qRgb(20 * i, 255 - 20 * i, 7 * i); }

// What a group holds, flattened: category names with their programs' titles and
// the first pixel of each program's picture (0 for an empty picture).
struct Program {
    std::string Title;
    QRgb Pixel;
    bool operator==(const Program&) const = default;
};
struct Category {
    std::string Name;
    std::vector<Program> Programs;
    bool operator==(const Category&) const = default;
};

// The loop ends when Programs(p) returns null, so the category's size is never asked for.
Category Contents(TCategory& category) {
    Category seen{category.Name(), {}};
    for (int p = 0; TProgram* program = category.Programs(p); ++p) {
        const Bitmap& picture = program->Bitmap();
        seen.Programs.push_back({program->Title(), picture.Empty() ? 0u : picture.Image().pixel(0, 0)});
    }
    return seen;
}

std::vector<Category> Contents(TGroup& group) {
    std::vector<Category> contents;
    for (int c = 0; c < group.CategoryCount(); ++c) contents.push_back(Contents(group.Categories(c)));
    return contents;
}

// Lets gtest print a Category in failure messages, with the pixels in hex.
void PrintTo(const Category& category, std::ostream* out) {
    *out << category.Name << ":";
    for (const Program& program : category.Programs) *out << " " << program.Title << "#" << std::hex << program.Pixel;
}

class GroupLoaderTest : public testing::Test {
protected:
    // Three groups, types 0, 1 and 0; group n has one category "kat n" of two
    // programs "pn0" and "pn1", with pictures of colours 2n and 2n + 1.
    void WriteThreeGroups() {
        // The types are 0, 1 and 0, yet each group reads the table and picture files named by its
        // position, whatever its type.
        Dir.Write("groups.tbl", TableBytes(kGroupFields, {{"0", "Igre"}, {"1", "Indeks"}, {"0", "Alati"}}));
        Dir.Write("groups.img", ImageListBytes({Square(Colour(10)), Square(Colour(11)), Square(Colour(12))}));
        for (int n = 0; n < 3; ++n) {
            const std::string name = "kat " + std::to_string(n);
            const std::string p = "p" + std::to_string(n);
            Dir.Write(std::to_string(n) + ".tbl",
                      TableBytes(CategoryFields(), {ProgramRecord(name, p + "0"), ProgramRecord(name, p + "1")}));
            Dir.Write(std::to_string(n) + ".img", ImageListBytes({Square(Colour(2 * n)), Square(Colour(2 * n + 1))}));
        }
    }

    // The single category that group n holds when fully loaded, as WriteThreeGroups writes it.
    static std::vector<Category> Loaded(int n) {
        const std::string p = "p" + std::to_string(n);
        return {{"kat " + std::to_string(n), {{p + "0", Colour(2 * n)}, {p + "1", Colour(2 * n + 1)}}}};
    }

    // Loading must not fail; returns the message when it does.
    std::string Load() {
        try {
            LoadGroups(Groups, Dir.Path());
        } catch (const Exception& error) {
            return error.what();
        }
        return {};
    }

    // Both are fresh in each test, which starts from an empty directory and an empty TGroups.
    TempDataDir Dir;
    TGroups Groups;
};

TEST_F(GroupLoaderTest, EveryGroupGetsItsButtonPictureAndItsOwnCategoryTable) {
    WriteThreeGroups();
    EXPECT_EQ(Load(), "");
    ASSERT_EQ(Groups.Count(), 3);
    const struct {
        std::int32_t Type;
        const char* Name;
    } expected[] = {{0, "Igre"}, {1, "Indeks"}, {0, "Alati"}};
    for (int n = 0; n < 3; ++n) {
        TGroup& group = *Groups.Items(n);
        EXPECT_EQ(group.Type(), expected[n].Type);
        EXPECT_EQ(group.Name(), expected[n].Name);
        // Button pictures go to the groups in order, so group n gets Colour(10 + n).
        EXPECT_EQ(group.Bitmap().Image().pixel(0, 0), Colour(10 + n));
        EXPECT_EQ(Contents(group), Loaded(n)) << n;
    }
    // The last group's second program takes its flags and path from its own record: win9x and
    // freeware are yes, and the path holds its title p21.
    TProgram& program = *Groups.Items(2)->Categories(0).Programs(1);
    EXPECT_TRUE(program.Win9x());
    EXPECT_TRUE(program.Freeware());
    EXPECT_EQ(program.Path(), "setup\\p21.exe");
}

TEST_F(GroupLoaderTest, MissingCategoryTableLeavesThatGroupEmptyAndTheNextLoads) {
    WriteThreeGroups();
    QFile::remove(QString::fromStdString(Dir.Path() + "1.tbl"));
    // Without 1.tbl, group 1 has no categories and there is no message, while groups 0 and 2 load
    // fully.
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(Contents(*Groups.Items(0)), Loaded(0));
    EXPECT_EQ(Groups.Items(1)->CategoryCount(), 0);
    EXPECT_EQ(Contents(*Groups.Items(2)), Loaded(2));
}

// Losing one group's pictures must not lose the next groups' programs.
TEST_F(GroupLoaderTest, MissingPictureFileLeavesThoseProgramsWithoutPicturesAndTheNextGroupLoads) {
    WriteThreeGroups();
    QFile::remove(QString::fromStdString(Dir.Path() + "1.img"));
    // The error escapes only after every group has loaded: group 1 keeps its programs, each with
    // an empty picture, and group 2 is complete.
    EXPECT_EQ(Load(), "Cannot open file " + Dir.Path() + "1.img");
    EXPECT_EQ(Contents(*Groups.Items(0)), Loaded(0));
    EXPECT_EQ(Contents(*Groups.Items(1)), (std::vector<Category>{{"kat 1", {{"p10", 0}, {"p11", 0}}}}));
    EXPECT_EQ(Contents(*Groups.Items(2)), Loaded(2));
}

TEST_F(GroupLoaderTest, MissingButtonPicturesStillLoadEveryGroupsPrograms) {
    WriteThreeGroups();
    QFile::remove(QString::fromStdString(Dir.Path() + "groups.img"));
    // Even though groups.img fails to open, every group still reads its own table and pictures
    // before the message escapes.
    EXPECT_EQ(Load(), "Cannot open file " + Dir.Path() + "groups.img");
    ASSERT_EQ(Groups.Count(), 3);
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(Groups.Items(n)->Bitmap().Empty());
        EXPECT_EQ(Contents(*Groups.Items(n)), Loaded(n)) << n;
    }
}

TEST_F(GroupLoaderTest, FewerButtonPicturesThanGroupsLeaveTheLaterOnesEmpty) {
    WriteThreeGroups();
    // One button picture for three groups is not an error.
    Dir.Write("groups.img", ImageListBytes({Square(Colour(10))}));
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(Groups.Items(0)->Bitmap().Image().pixel(0, 0), Colour(10));
    EXPECT_TRUE(Groups.Items(1)->Bitmap().Empty());
    EXPECT_TRUE(Groups.Items(2)->Bitmap().Empty());
}

struct RunCase {
    const char* Name;
    std::vector<std::string> CategoryValues;
    std::vector<std::pair<std::string, int>> Categories;  // name, program count
};

class CategoryRunTest : public GroupLoaderTest, public testing::WithParamInterface<RunCase> {};

TEST_P(CategoryRunTest, OnlyNeighbouringRecordsShareACategory) {
    const RunCase& c = GetParam();
    std::vector<std::vector<std::string>> records;
    std::vector<QImage> pictures;
    std::vector<Program> programs;
    for (size_t i = 0; i < c.CategoryValues.size(); ++i) {
        const std::string title = "p" + std::to_string(i);
        records.push_back(ProgramRecord(c.CategoryValues[i], title));
        pictures.push_back(Square(Colour(static_cast<int>(i))));
        programs.push_back({title, Colour(static_cast<int>(i))});
    }
    // This is one group whose categories come from 0.tbl. Picture i goes to program i, so a
    // program keeps its picture whichever category it falls in.
    Dir.Write("groups.tbl", TableBytes(kGroupFields, {{"0", "Igre"}}));
    Dir.Write("groups.img", "");
    Dir.Write("0.tbl", TableBytes(CategoryFields(), records));
    Dir.Write("0.img", ImageListBytes(pictures));
    EXPECT_EQ(Load(), "");

    // The expected categories are built by slicing the programs in order by each case's counts, so
    // counts 2, 1, 1 give p0 p1, then p2, then p3.
    std::vector<Category> expected;
    auto next = programs.begin();
    for (const auto& [name, count] : c.Categories) {
        expected.push_back({name, {next, next + count}});
        next += count;
    }
    EXPECT_EQ(Contents(*Groups.Items(0)), expected);
}

// A category is a run of equal neighbouring values, compared case-sensitively, so a name that
// returns later opens a new category.
INSTANTIATE_TEST_SUITE_P(
    Runs, CategoryRunTest,
    testing::Values(RunCase{"ReturningValueOpensASecondCategory",
                            {"first", "first", "second", "first"},
                            {{"first", 2}, {"second", 1}, {"first", 1}}},
                    RunCase{"LetterCaseTellsCategoriesApart", {"Igre", "igre"}, {{"Igre", 1}, {"igre", 1}}},
                    // An empty name is still a category: its programs are not dropped.
                    RunCase{"EmptyFirstValueOpensAnUnnamedCategory", {"", "", "x"}, {{"", 2}, {"x", 1}}}),
    [](const testing::TestParamInfo<RunCase>& testCase) { return std::string(testCase.param.Name); });

TEST_F(GroupLoaderTest, RecordOfOneLineEndsItsGroupButNotTheNext) {
    WriteThreeGroups();
    // An empty line after the last tab line reads as one more record of a single empty line.
    Dir.Write("0.tbl", TableBytes(CategoryFields(), {ProgramRecord("kat 0", "p00"), ProgramRecord("kat 0", "p01")}) +
                           "\r\n");
    // The final one-line record has no value at position 1, where category lies, so the list error
    // for 1 is reported after the rest has loaded.
    EXPECT_EQ(Load(), "List index out of bounds (1)");
    TGroup& group0 = *Groups.Items(0);
    // The one-line record still becomes a program, in a second category with an empty name.
    ASSERT_EQ(group0.CategoryCount(), 2);
    EXPECT_EQ(Contents(group0.Categories(0)), Loaded(0)[0]);
    EXPECT_EQ(group0.Categories(1).Name(), "");
    EXPECT_EQ(group0.Categories(1).ProgramCount(), 1);
    EXPECT_EQ(Contents(*Groups.Items(2)), Loaded(2));
}

TEST_F(GroupLoaderTest, EmptyTablesAndPictureFilesGiveAGroupWithoutCategories) {
    Dir.Write("groups.tbl", TableBytes(kGroupFields, {{"0", "Prazno"}}));
    Dir.Write("groups.img", "");
    // These are empty table and picture files, not missing ones.
    Dir.Write("0.tbl", "");
    Dir.Write("0.img", "");
    EXPECT_EQ(Load(), "");
    ASSERT_EQ(Groups.Count(), 1);
    EXPECT_EQ(Groups.Items(0)->CategoryCount(), 0);
}

TEST_F(GroupLoaderTest, TypeThatIsNotAWholeNumberMakesACategoryGroup) {
    // The type reads like the banner durations: empty text or a word gives 0, $1 gives 1, and a
    // table without a type field gives 0 as well.
    const struct {
        std::vector<std::string> Fields;
        std::vector<std::string> Record;
        std::int32_t Type;
    } cases[] = {{{"type", "name"}, {"1", "a"}, 1},  {{"type", "name"}, {"2", "a"}, 2},
                 {{"type", "name"}, {"", "a"}, 0},   {{"type", "name"}, {"jedan", "a"}, 0},
                 {{"type", "name"}, {"$1", "a"}, 1}, {{"name"}, {"a"}, 0}};
    for (const auto& c : cases) {
        TempDataDir dir;
        dir.Write("groups.tbl", TableBytes(c.Fields, {c.Record}));
        dir.Write("groups.img", "");
        // Only 0.img is written. The group has no 0.tbl, which leaves it without categories and
        // does not throw.
        dir.Write("0.img", "");
        TGroups groups;
        LoadGroups(groups, dir.Path());
        ASSERT_EQ(groups.Count(), 1);
        EXPECT_EQ(groups.Items(0)->Type(), c.Type) << c.Record.front();
        EXPECT_EQ(groups.Items(0)->Name(), "a");
    }
}

TEST_F(GroupLoaderTest, NoGroupsTableNoGroups) {
    // Without groups.tbl nothing loads and nothing fails, even with groups.img present.
    Dir.Write("groups.img", "");
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(Groups.Count(), 0);
}

}  // namespace

namespace {

// The window reads the tables first and the pictures on a worker thread. A
// picture waited for is there at once, read here when the worker has not got
// to it, without reading past it; a missing picture file costs only that
// group its pictures, without a word.
TEST_F(GroupLoaderTest, PicturesReadInTheBackgroundArriveForTheProgramWaitedFor) {
    WriteThreeGroups();
    // Group 1's pictures are removed before anything is loaded.
    QFile::remove(QFile::decodeName((Dir.Path() + "1.img").c_str()));
    LoadGroupsWithoutPictures(Groups, Dir.Path());
    ASSERT_EQ(Groups.Count(), 3);
    // Only the tables are loaded, so the programs exist but every picture is still empty.
    EXPECT_EQ(Contents(*Groups.Items(0)), (std::vector<Category>{{"kat 0", {{"p00", 0}, {"p01", 0}}}}));
    const auto lastProgram = [this](int n) { return Groups.Items(n)->Categories(0).Programs(1); };

    TBackgroundPictures pictures;
    pictures.Prepare(Groups, Dir.Path());
    pictures.WaitFor(*Groups.Items(2), *Groups.Items(2)->Categories(0).Programs(0));  // the worker is not started yet
    std::vector<Category> firstOnly = Loaded(2);
    // Only p20, the program waited for, has its picture; p21 stays at 0.
    firstOnly[0].Programs[1].Pixel = 0;
    EXPECT_EQ(Contents(*Groups.Items(2)), firstOnly);

    pictures.Start();
    // The test waits on each group's last program, and the checks below expect every picture
    // before it to be in place too.
    for (int n : {0, 1, 2}) pictures.WaitFor(*Groups.Items(n), *lastProgram(n));
    EXPECT_EQ(Contents(*Groups.Items(0)), Loaded(0));
    EXPECT_EQ(Contents(*Groups.Items(2)), Loaded(2));
    // Group 1 keeps empty pictures, and waiting on it returns without raising anything.
    EXPECT_EQ(Contents(*Groups.Items(1)), (std::vector<Category>{{"kat 1", {{"p10", 0}, {"p11", 0}}}}));
}

}  // namespace

namespace {

// A record of one line cannot be given its category: the pictures before it
// still come in the background, and naming what to read raises nothing.
TEST_F(GroupLoaderTest, RecordOfOneLineKeepsThePicturesBeforeItInTheBackground) {
    WriteThreeGroups();
    Dir.Write("0.tbl", TableBytes(CategoryFields(), {ProgramRecord("kat 0", "p00"), ProgramRecord("kat 0", "p01")}) +
                           "\r\n");
    LoadGroupsWithoutPictures(Groups, Dir.Path());
    TGroup& group0 = *Groups.Items(0);
    // As with LoadGroups, the one-line record gives group 0 a second, unnamed category.
    ASSERT_EQ(group0.CategoryCount(), 2);

    TBackgroundPictures pictures;
    // Prepare must not raise the list error that the same record makes LoadGroups report.
    EXPECT_NO_THROW(pictures.Prepare(Groups, Dir.Path()));
    pictures.WaitFor(group0, *group0.Categories(0).Programs(1));
    // p00 and p01, which come before the one-line record, both get their pictures.
    EXPECT_EQ(Contents(group0.Categories(0)), Loaded(0)[0]);
}

}  // namespace
