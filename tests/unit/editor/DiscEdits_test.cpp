/*
 * Tests the disc edit functions. Each takes a TDisc and returns a new one, so the disc it was
 * given stays as it was. Within a group's table, a category is a run of adjacent records sharing
 * one category value. Moving, renaming and deleting a category, or moving a program between
 * categories, must carry the records' pictures along with them. DiscWith builds such a group
 * record by record, and Records flattens it while checking that each picture stayed with its
 * record.
 */
#include <gtest/gtest.h>

#include "editor/DiscEdits.h"
#include "editor/DiscLayout.h"

namespace {

// A group's table with programs of the given categories, in record order,
// each titled by its position, and each with a picture as wide as its position + 1.
TDisc DiscWith(const std::vector<std::string>& categories) {
    TDisc disc = NewDisc();
    // NewDisc's own category is deleted, so the group's table starts empty.
    disc = DeleteCategory(disc, 0, 0);
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const auto runs = CategoryRuns(*disc.GroupTables[0].Table);
        // A new category starts a run, and a repeat adds a program at the end of the last run,
        // position Count. For {"A", "A", "B"}, the first A adds category A, the second adds a
        // program at run 0 position 1, and B adds category B. The record just added is taken to be
        // record i.
        if (runs.empty() || runs.back().Name != categories[i])
            disc = AddCategory(disc, 0, categories[i]);
        else
            disc = AddProgram(disc, 0, static_cast<int>(runs.size()) - 1, runs.back().Count);
        disc.GroupTables[0] = SetValue(disc.GroupTables[0], static_cast<int>(i), "title", std::to_string(i));
        // A width of i + 1 ties each picture to its title, so Records can tell which picture
        // travelled where.
        disc.GroupTables[0] = SetPicture(disc.GroupTables[0], static_cast<int>(i),
                                         NewPicture(QImage(static_cast<int>(i) + 1, 1, QImage::Format_RGB32)));
    }
    return disc;
}

// Each record as "category:title", with its picture's width checked to travel with it.
std::vector<std::string> Records(const TDisc& disc) {
    std::vector<std::string> records;
    const TTablePair& pair = disc.GroupTables[0];
    for (int i = 0; i < static_cast<int>(pair.Table->Records.size()); ++i) {
        const std::string title = ValueOf(*pair.Table, i, "title");
        // A picture left behind by a move shows as a width that does not match title + 1.
        EXPECT_EQ(PictureOf(*pair.Pictures, i)->Image.width(), std::stoi(title) + 1) << title;
        records.push_back(ValueOf(*pair.Table, i, "category") + ":" + title);
    }
    return records;
}

TEST(DiscEditsTest, CategoriesAreRunsOfRecordsAndMoveWithTheirProgramsAndPictures) {
    using Records_ = std::vector<std::string>;
    struct Case {
        const char* Name;
        std::function<TDisc(const TDisc&)> Edit;
        Records_ Expected;
    };
    // Runs are numbered 0 for A (records 0–1), 1 for B (record 2) and 2 for C (records 3–4).
    const TDisc disc = DiscWith({"A", "A", "B", "C", "C"});
    const Case cases[] = {
        {"first down", [](const TDisc& d) { return MoveCategory(d, 0, 0, 1); }, {"B:2", "A:0", "A:1", "C:3", "C:4"}},
        {"last up", [](const TDisc& d) { return MoveCategory(d, 0, 2, 1); }, {"A:0", "A:1", "C:3", "C:4", "B:2"}},
        {"first to last", [](const TDisc& d) { return MoveCategory(d, 0, 0, 2); }, {"B:2", "C:3", "C:4", "A:0", "A:1"}},
        {"renamed", [](const TDisc& d) { return RenameCategory(d, 0, 2, "D"); }, {"A:0", "A:1", "B:2", "D:3", "D:4"}},
        {"deleted", [](const TDisc& d) { return DeleteCategory(d, 0, 0); }, {"B:2", "C:3", "C:4"}},
        {"program to a later category", [](const TDisc& d) {
             int to = 0;
             // Program 0 joins run 2 and lands after C's last record. The out value in to is not
             // checked here.
             return MoveProgramToCategory(d, 0, 0, 2, to);
         }, {"A:1", "B:2", "C:3", "C:4", "C:0"}},
        {"program to an earlier category", [](const TDisc& d) {
             int to = 0;
             return MoveProgramToCategory(d, 0, 4, 0, to);
         }, {"A:0", "A:1", "A:4", "B:2", "C:3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Records(c.Edit(disc)), c.Expected);
    }
    // Every case started from this disc, so it must still read as it did before them.
    EXPECT_EQ(Records(disc), (Records_{"A:0", "A:1", "B:2", "C:3", "C:4"})) << "an edit makes a new version";
}

TEST(DiscEditsTest, ANewProgramTakesTheDefaultsItsCategoryAndItsGroup) {
    // A program is inserted at position 0 of run A.
    const TDisc disc = AddProgram(DiscWith({"A", "B"}), 0, 0, 0);
    const TTableData& table = *disc.GroupTables[0].Table;
    // The first value is the group's name and the second the category. The rest are the defaults
    // for the other fields.
    EXPECT_EQ(table.Records[0].Lines(),
              (std::vector<std::string>{"Programi", "A", "", "", "", "", "", "no", "no", "no", "no", "no", "", "", "",
                                        "", "no", "no", ""}));
    EXPECT_EQ(CategoryRuns(table).front().Count, 2);
}

// A group's tables are its by place: moving or deleting the group moves or
// drops them with it.
TEST(DiscEditsTest, AGroupsTablesGoWhereTheGroupGoes) {
    // An index group is inserted at place 1 and a category group "Alati" at place 2, and Alati
    // gets one category of its own.
    TDisc disc = AddGroup(DiscWith({"A"}), 1, kIndexGroup, "Indeks");
    disc = AddGroup(disc, 2, kCategoryGroup, "Alati");
    disc = AddCategory(disc, 2, "Uslužni");
    // Field 1 of record 0 holds the category of a group's first program.
    const auto categoryOf = [](const TDisc& d, int group) { return ValueAt(*d.GroupTables[group].Table, 0, 1); };

    // Moving Alati to place 0 must move its table with it. The former group 0 becomes group 1, and
    // the index group's empty table is now at place 2.
    const TDisc moved = MoveGroup(disc, 2, 0);
    EXPECT_EQ(ValueOf(*moved.Groups.Table, 0, "name"), "Alati");
    EXPECT_EQ(categoryOf(moved, 0), "Uslužni");
    EXPECT_EQ(categoryOf(moved, 1), "A");
    EXPECT_TRUE(moved.GroupTables[2].Table->Records.empty());

    // After group 0 is deleted, the index group's row comes first, with its type read as "1", and
    // Alati's table becomes table 1.
    const TDisc deleted = DeleteGroup(disc, 0);
    ASSERT_EQ(deleted.GroupTables.size(), 2u);
    EXPECT_EQ(ValueOf(*deleted.Groups.Table, 0, "type"), "1");
    EXPECT_EQ(categoryOf(deleted, 1), "Uslužni");
}

// A value for a field the header lacks adds the field after every value a
// record has; values beyond the header stay where they are.
TEST(DiscEditsTest, SettingAValueKeepsEveryOtherValueOfTheRecord) {
    auto table = std::make_shared<TTableData>();
    table->FieldNames = {"hint", "action"};
    table->Records = {{"A", "a", "extra"}};
    const TTablePair pair{table, std::make_shared<const TPictureData>()};
    // "HINT" matches "hint" without regard to case, so only the first value changes.
    const TTablePair edited = SetValue(pair, 0, "HINT", "B");
    EXPECT_EQ(edited.Table->Records[0].Lines(), (std::vector<std::string>{"B", "a", "extra"}));
    // "duration" is not in the header, so the header is padded with an empty name up to the
    // record's three values. The new name and value then both sit at index 3.
    const TTablePair added = SetValue(pair, 0, "duration", "5");
    EXPECT_EQ(added.Table->FieldNames.Lines(), (std::vector<std::string>{"hint", "action", "", "duration"}));
    EXPECT_EQ(added.Table->Records[0].Lines(), (std::vector<std::string>{"A", "a", "extra", "5"}));
}

}  // namespace
