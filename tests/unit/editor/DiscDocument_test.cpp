/*
 * Tests the editor's document for a disc folder. The document reads the folder's files, takes each
 * edit as a whole new TDisc under a name that can be undone, and writes on Save only the files
 * whose bytes would differ. The tests snapshot every file with Files before and after a save and
 * compare them, directly or through Changed. They also cover groups whose numbered tables follow
 * them when moved or deleted, an empty folder that becomes a new disc, a file changed on disk
 * since it was read, and a broken disc whose unread bytes must survive.
 */
#include "DiscFixture.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <sstream>

#include "check/CheckReport.h"
#include "check/DiscCheck.h"
#include "editor/DiscDocument.h"
#include "editor/DiscEdits.h"
#include "editor/DiscLayout.h"
#include "model/kategorija.h"

namespace {

// A disc of two category groups and the index, each file as the editor writes it.
void WriteDisc(const TempDataDir& dir) {
    dir.Write("caption.txt", "Korvan 36\r\n");
    dir.Write("banners.tbl", TableBytes({"hint", "action", "duration"}, {{"Posjetite nas", "http://korvan.example", "5"}}));
    dir.Write("banners.img", ImageListBytes({Picture(8, 2, qRgb(1, 2, 3))}));
    // Two groups of type "0", whose tables and pictures are 0.tbl/0.img and 1.tbl/1.img by row.
    dir.Write("groups.tbl", TableBytes({"type", "name"}, {{"0", "Igre"}, {"0", "Alati"}}));
    dir.Write("groups.img", ImageListBytes({Picture(96, 48, qRgb(4, 5, 6)), Picture(96, 48, qRgb(7, 8, 9))}));
    dir.Write("0.tbl", TableBytes(ProgramKeys().Lines(), {Program("Akcijske", "Zvijezda")}));
    dir.Write("0.img", ImageListBytes({Picture(4, 3, qRgb(10, 11, 12))}));
    dir.Write("1.tbl", TableBytes(ProgramKeys().Lines(), {Program("Uslužni", "Brisač")}));
    // Group 1's only picture is a null image.
    dir.Write("1.img", ImageListBytes({QImage()}));
    dir.Write("index.tbl", TableBytes({"cd", "category", "title"}, {{"36", "Igre", "Zvijezda"}}));
}

// The names of the files whose bytes differ between two looks at a folder.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
    // Lists new or differing files in the after map's sorted order, then marks each file that is
    // only in before as removed. Equal folders give an empty list.
    std::vector<std::string> names;
    for (const auto& [name, bytes] : after)
        if (!before.contains(name) || before.at(name) != bytes) names.push_back(name);
    for (const auto& [name, bytes] : before)
        if (!after.contains(name)) names.push_back(name + " (removed)");
    return names;
}

TEST(DiscDocumentTest, ASaveWritesOnlyTheFilesWhoseContentChanged) {
    const TempDataDir dir;
    WriteDisc(dir);
    const auto before = Files(dir);
    // An unchanged disc opens unmodified, so this first save must leave every byte as it was.
    TDiscDocument document(dir.Path());
    EXPECT_FALSE(document.IsModified());
    document.Save();
    EXPECT_EQ(Files(dir), before) << "a save without a change writes nothing";

    TDisc disc = document.Disc();
    disc.Banners = SetValue(disc.Banners, 0, "hint", "Novi broj");
    document.Edit(QStringLiteral("hint"), disc);
    EXPECT_TRUE(document.IsModified());
    // Group pictures' modification time is taken before the save. An unchanged time after it shows
    // that groups.img was not rewritten even with the same bytes.
    const QFileInfo groups(QString::fromStdString(dir.Path() + "groups.img"));
    const auto groupsWritten = groups.fileTime(QFileDevice::FileModificationTime);
    document.Save();
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(Changed(before, Files(dir)), std::vector<std::string>{"banners.tbl"});
    EXPECT_EQ(BytesOf(dir.Path() + "banners.tbl"),
              TableBytes({"hint", "action", "duration"}, {{"Novi broj", "http://korvan.example", "5"}}));
    EXPECT_EQ(QFileInfo(groups.filePath()).fileTime(QFileDevice::FileModificationTime), groupsWritten);

    // Undoing after the save leaves the document differing from the files, so it counts as
    // modified again. The next save must bring back the folder's first bytes exactly.
    document.Undo().undo();
    EXPECT_TRUE(document.IsModified()) << "the files now hold the edit that was undone";
    document.Save();
    EXPECT_EQ(Files(dir), before);
}

TEST(DiscDocumentTest, AGroupsTablesAreMovedAndRemovedWithItOnSave) {
    const TempDataDir dir;
    WriteDisc(dir);
    const auto before = Files(dir);
    TDiscDocument document(dir.Path());
    // Moving group 1 to place 0 must swap the numbered tables and picture lists on save.
    document.Edit(QStringLiteral("move"), MoveGroup(document.Disc(), 1, 0));
    document.Save();
    auto after = Files(dir);
    EXPECT_EQ(after["0.tbl"], before.at("1.tbl"));
    EXPECT_EQ(after["1.tbl"], before.at("0.tbl"));
    EXPECT_EQ(after["0.img"], before.at("1.img"));
    EXPECT_EQ(after["1.img"], before.at("0.img"));

    // Group 1 is now the first group of the disc. Deleting it must remove 1.tbl and 1.img, leaving
    // the former group 1's table as 0.tbl.
    document.Edit(QStringLiteral("delete"), DeleteGroup(document.Disc(), 1));
    document.Save();
    after = Files(dir);
    EXPECT_FALSE(after.contains("1.tbl"));
    EXPECT_FALSE(after.contains("1.img"));
    EXPECT_EQ(after["0.tbl"], before.at("1.tbl"));
}

// An empty folder opens as a new disc that the menu reads without an error
// once saved, and it counts as unsaved until then.
TEST(DiscDocumentTest, AnEmptyFolderBecomesANewDiscWithEveryFileOnItsFirstSave) {
    const TempDataDir dir;
    TDiscDocument document(dir.Path());
    // A new disc is modified before anything is written, so a first save is needed to create its
    // files.
    EXPECT_TRUE(document.IsModified());
    document.Save();
    EXPECT_FALSE(document.IsModified());
    const auto files = Files(dir);
    for (const char* name : {"caption.txt", "banners.tbl", "banners.img", "groups.tbl", "groups.img", "0.tbl", "0.img",
                             "index.tbl"})
        EXPECT_TRUE(files.contains(name)) << name;
    // A new disc has a single group, of type "0", named "Programi".
    EXPECT_EQ(files.at("groups.tbl"), TableBytes({"type", "name"}, {{"0", "Programi"}}));

    // The folder is checked as the menu would read it. Below status 2, with the printed report
    // shown on failure, the new disc is accepted.
    TCheckReport report(dir.Path(), "");
    TDiscCheck(dir.Path(), report).Run();
    std::ostringstream printed;
    report.Print(printed);
    EXPECT_LT(report.Status(), 2) << printed.str();
}

TEST(DiscDocumentTest, AFileChangedOnDiskIsOverwrittenOnlyWhenAskedTo) {
    const TempDataDir dir;
    WriteDisc(dir);
    TDiscDocument document(dir.Path());
    TDisc disc = document.Disc();
    disc.Banners = SetValue(disc.Banners, 0, "hint", "Iz uređivača");
    document.Edit(QStringLiteral("hint"), disc);
    // Another writer replaces banners.tbl after the document read it and before it saves.
    dir.Write("banners.tbl", TableBytes({"hint", "action", "duration"}, {{"Netko drugi", "", "5"}, {"", "", "1"}}));

    // A plain save must refuse with EChangedOnDisk, keep the edit pending and leave the other
    // writer's bytes untouched. Save(true) then overwrites them.
    EXPECT_THROW(document.Save(), EChangedOnDisk);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(BytesOf(dir.Path() + "banners.tbl"),
              TableBytes({"hint", "action", "duration"}, {{"Netko drugi", "", "5"}, {"", "", "1"}}));
    document.Save(true);
    EXPECT_EQ(ValueOf(*ReadTableData(dir.Path() + "banners.tbl"), 0, "hint"), "Iz uređivača");
}

// A disc the menu would refuse still opens with what could be read, and a
// save of another file keeps every byte of the broken one.
TEST(DiscDocumentTest, WhatABrokenDiscHoldsIsKept) {
    const TempDataDir dir;
    WriteDisc(dir);
    // One good picture followed by bytes that do not form a picture.
    const std::string brokenPictures = ImageListBytes({Picture(4, 3, qRgb(1, 1, 1))}) + "XX not a picture";
    dir.Write("0.img", brokenPictures);
    // The third record holds a single value, fewer than the header has.
    dir.Write("0.tbl", TableBytes(ProgramKeys().Lines(), {Program("A", "prvi"), Program("A", "drugi"), {"kratki"}}));
    TDiscDocument document(dir.Path());
    // All three records are read despite the short one.
    EXPECT_EQ(document.Disc().GroupTables[0].Table->Records.size(), 3u);
    TDisc disc = document.Disc();
    disc.GroupTables[0] = SetValue(disc.GroupTables[0], 0, "title", "prvi!");
    document.Edit(QStringLiteral("title"), disc);
    document.Save();
    // Only the table was edited, so the picture file with its trailing junk is kept byte for byte,
    // and the short record stays short.
    EXPECT_EQ(BytesOf(dir.Path() + "0.img"), brokenPictures);
    EXPECT_EQ(ReadTableData(dir.Path() + "0.tbl")->Records[2].Lines(), std::vector<std::string>{"kratki"});
}

}  // namespace
