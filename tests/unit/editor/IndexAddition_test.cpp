/*
 * Checks that TIndexWithDisc, given an index read from a file, a disc and its number, drops the
 * index records carrying that number and adds one record per program. The new records stand where
 * the first dropped one stood, or after all others when none is dropped. It counts removed and
 * added records, refuses an index lacking a field the records fill, and NextNumber gives one more
 * than the highest number already in the index.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "editor/DiscEdits.h"
#include "editor/IndexAddition.h"
#include "editor/DiscLayout.h"
#include "fixtures/DataFileWriter.h"
#include "toolkit/Errors.h"

namespace {

using Lines = std::vector<std::string>;

// The header that every case's index file starts with.
const Lines kIndexFields = {"cd", "category", "title", "vendor", "description", "price",
                            "demo", "shareware", "freeware", "ostalo"};

// A disc of a category group with two programs, an index group, and another
// category group with one.
TDisc DiscOfThreeGroups() {
    TDisc disc = NewDisc();
    disc.GroupTables[0] = SetValue(disc.GroupTables[0], 0, "title", "Zvijezda");
    disc.GroupTables[0] = SetValue(disc.GroupTables[0], 0, "description", "Svemir");
    disc.GroupTables[0] = SetValue(disc.GroupTables[0], 0, "demo", "yes");
    // Gives group 0's table a second row, which the next lines fill.
    disc = AddProgram(disc, 0, 0, 1);
    disc.GroupTables[0] = SetValue(disc.GroupTables[0], 1, "title", "Munja");
    disc.GroupTables[0] = SetValue(disc.GroupTables[0], 1, "price", "99 kn");
    // The index group adds no records: the three expected ones come from the two category groups.
    disc = AddGroup(disc, 1, kIndexGroup, "Indeks");
    disc = AddGroup(disc, 2, kCategoryGroup, "Alati");
    // The record added for this group shows the category "Uslužni", not the group's name "Alati".
    disc = AddCategory(disc, 2, "Uslužni");
    disc.GroupTables[2] = SetValue(disc.GroupTables[2], 0, "title", "Brisač");
    return disc;
}

// Compares the written bytes so that line ends and closing tab lines are checked too.
std::string Written(const TIndexWithDisc& changed) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    changed.Index().Write(buffer);
    return buffer.data().toStdString();
}

TEST(IndexAdditionTest, TheDiscsOldRecordsGiveWayToItsProgramsAndTheOthersStayAsTheyWere) {
    struct Case {
        const char* Name;
        std::string Index;
        std::string Expected;
        int Removed;
    };
    // A record of disc 12, which must survive, and one of disc 36, which must be removed.
    const Lines other = {"12", "Alati", "Arhiver", "Arhivko", "Sažimanje", "", "no", "no", "yes", "no"};
    const Lines old = {"36", "Igre", "Stara", "", "", "", "", "", "", ""};
    // Expected records in group order; fields a program leaves unset are empty.
    const std::vector<Lines> added = {
        {"36", "Programi", "Zvijezda", "", "Svemir", "", "yes", "", "", ""},
        {"36", "Programi", "Munja", "", "", "99 kn", "", "", "", ""},
        {"36", "Uslužni", "Brisač", "", "", "", "", "", "", ""},
    };
    const auto blocks = [](const std::vector<Lines>& records) {
        std::string out;
        for (const Lines& record : records) out += BlockBytes(record);
        return out;
    };
    // For {other, old, other, old}, both olds go (Removed 2) and the added block replaces the
    // first, giving other, added, other.
    const Case cases[] = {
        {"a new disc goes after the others", TableBytes(kIndexFields, {other}),
         TableBytes(kIndexFields, {other}) + blocks(added), 0},
        {"its old records go, its new ones stand where the first stood",
         TableBytes(kIndexFields, {other, old, other, old}), TableBytes(kIndexFields, {other}) + blocks(added) +
         BlockBytes(other), 2},
        {"its old records at the end go as well", TableBytes(kIndexFields, {other, old, old}),
         TableBytes(kIndexFields, {other}) + blocks(added), 2},
        {"an unclosed last record of its own goes", TableBytes(kIndexFields, {other}) + "36\r\nIgre",
         TableBytes(kIndexFields, {other}) + blocks(added), 1},
        {"an index of no records", TableBytes(kIndexFields, {}), TableBytes(kIndexFields, added), 0},
        {"an index whose header the file does not close", "cd\r\ncategory\r\ntitle\r\nvendor\r\ndescription\r\nprice\r\n"
         "demo\r\nshareware\r\nfreeware\r\nostalo", TableBytes(kIndexFields, added), 0},
        // The last record lacks its closing tab line: it gets one before the new records follow.
        {"an unclosed last record", TableBytes(kIndexFields, {}) + "12\r\nAlati",
         TableBytes(kIndexFields, {{"12", "Alati"}}) + blocks(added), 0},
        {"what follows the end of data stays after it", TableBytes(kIndexFields, {old}) + "\x1A stari",
         TableBytes(kIndexFields, added) + "\x1A stari", 1},
        {"lines ended by CR alone", TableBytes(kIndexFields, {other}, TLineEnd::Cr),
         TableBytes(kIndexFields, {other}, TLineEnd::Cr) + [&] {
             std::string out;
             for (const Lines& record : added) out += BlockBytes(record, TLineEnd::Cr);
             return out;
         }(), 0},
    };
    // Each case writes its own index file in a fresh directory.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TempDataDir dir;
        dir.Write("index.tbl", c.Index);
        const TIndexWithDisc changed(ReadIndexFile(QString::fromStdString(dir.Path() + "index.tbl")),
                                     DiscOfThreeGroups(), "36");
        EXPECT_EQ(changed.Removed(), c.Removed);
        // The disc is the same in every case, so three records are always added.
        EXPECT_EQ(changed.Added(), 3);
        EXPECT_EQ(Written(changed), c.Expected);
    }
}

TEST(IndexAdditionTest, AnIndexWithoutAFieldTheRecordsFillIsRefusedByName) {
    const TempDataDir dir;
    // The header lacks both "vendor" and "freeware"; the refusal names "freeware".
    dir.Write("index.tbl", TableBytes({"cd", "category", "title", "description", "price", "demo", "shareware",
                                       "ostalo"},
                                      {}));
    try {
        TIndexWithDisc(ReadIndexFile(QString::fromStdString(dir.Path() + "index.tbl")), DiscOfThreeGroups(), "36");
        FAIL() << "an index without \"freeware\" was taken";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message().toStdString(), "the index has no field \"freeware\", which a disc's records fill");
    }
}

TEST(IndexAdditionTest, TheNextNumberIsOneMoreThanTheHighest) {
    const TempDataDir dir;
    // From "34", "101", "x" and "99", the non-number is skipped and 101 is the highest by value
    // (though "99" sorts after it as text), so the result is 102.
    dir.Write("index.tbl", TableBytes(kIndexFields, {{"34"}, {"101"}, {"x"}, {"99"}}));
    EXPECT_EQ(TIndexWithDisc::NextNumber(ReadIndexFile(QString::fromStdString(dir.Path() + "index.tbl"))), 102);
}

}  // namespace
