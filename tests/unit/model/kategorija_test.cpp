/*
 * Checks TProgram, a record of 19 text lines keyed in ProgramKeys order, and TCategory, which owns
 * programs. Text accessors return the line at their key's position. Flags read as on only for the
 * exact bytes "yes" and write "yes" or "no". A record too short for a key throws EListError naming
 * that position, and extra lines stay in the values. A program reports the name of the category it
 * sits in rather than its own category line.
 */
#include "model/kategorija.h"
#include "toolkit/Errors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TextReader = const std::string& (TProgram::*)() const;
using FlagReader = bool (TProgram::*)() const;

// Pairs a text accessor with the record position its line must come from.
struct TextKey {
    const char* Name;
    TextReader Read;
    int Position;
};

// Pairs a flag's reader and writer with its record position.
struct FlagKey {
    const char* Name;
    FlagReader Read;
    void (TProgram::*Write)(bool);
    int Position;
};

// Positions follow the ProgramKeys order. group (0) and install (16) are in neither table and are
// checked through their setters in the accessor test.
const TextKey kTextKeys[] = {
    {"category", &TProgram::Category, 1},       {"title", &TProgram::Title, 2},
    {"vendor", &TProgram::Vendor, 3},           {"url", &TProgram::Url, 4},
    {"description", &TProgram::Description, 5}, {"price", &TProgram::Price, 6},
    {"path", &TProgram::Path, 18},
};

const FlagKey kFlagKeys[] = {
    {"win9x", &TProgram::Win9x, &TProgram::SetWin9x, 7},
    {"winMe", &TProgram::WinMe, &TProgram::SetWinMe, 8},
    {"winNt", &TProgram::WinNt, &TProgram::SetWinNt, 9},
    {"win2k", &TProgram::Win2k, &TProgram::SetWin2k, 10},
    {"winXp", &TProgram::WinXp, &TProgram::SetWinXp, 11},
    {"demo", &TProgram::Demo, &TProgram::SetDemo, 12},
    {"shareware", &TProgram::Shareware, &TProgram::SetShareware, 13},
    {"freeware", &TProgram::Freeware, &TProgram::SetFreeware, 14},
    {"ostalo", &TProgram::Ostalo, &TProgram::SetOstalo, 15},
    {"uninstall", &TProgram::Uninstall, &TProgram::SetUninstall, 17},
};

// A record whose every line names its own position.
TStringList NumberedRecord(int lines) {
    // Line i reads "line i", so a value read back tells which position it came from.
    TStringList record;
    for (int i = 0; i < lines; ++i) record.Add("line " + std::to_string(i));
    return record;
}

TEST(ProgramKeysTest, HoldsTheNineteenKeysInRecordOrder) {
    EXPECT_EQ(ProgramKeys(), (TStringList{"group", "category", "title", "vendor", "url", "description", "price",
                                          "win9x", "winMe", "winNt", "win2k", "winXp", "demo", "shareware",
                                          "freeware", "ostalo", "install", "uninstall", "path"}));
}

TEST(ProgramTest, NewEntryReadsEmptyAndOff) {
    TProgram program;
    EXPECT_EQ(program.Values(), (TStringList{"", "", "", "", "", "", "", "no", "no", "no", "no", "no", "", "", "",
                                             "", "no", "no", ""}));
    for (const TextKey& key : kTextKeys) EXPECT_EQ((program.*key.Read)(), "") << key.Name;
    for (const FlagKey& key : kFlagKeys) EXPECT_FALSE((program.*key.Read)()) << key.Name;
    EXPECT_TRUE(program.Bitmap().Empty());
}

TEST(ProgramTest, EveryAccessorReadsTheLineAtItsKeysPosition) {
    TProgram program;
    program.Values().Assign(NumberedRecord(19));
    for (const TextKey& key : kTextKeys)
        EXPECT_EQ((program.*key.Read)(), "line " + std::to_string(key.Position)) << key.Name;
    program.SetGroup("g");
    program.SetInstall(true);
    // SetGroup writes position 0, and SetInstall(true) writes "yes" at position 16.
    EXPECT_EQ(program.Values().Strings(0), "g");
    EXPECT_EQ(program.Values().Strings(16), "yes");
}

TEST(ProgramTest, FlagIsOnOnlyForTheExactBytesYes) {
    const struct {
        const char* Line;
        bool On;
    } cases[] = {{"yes", true}, {"Yes", false}, {"YES", false}, {"yes ", false}, {"", false}, {"no", false}};
    for (const FlagKey& key : kFlagKeys) {
        for (const auto& c : cases) {
            TProgram program;
            // A fresh program already has 19 lines, so SetStrings can reach every flag position up
            // to 17.
            program.Values().SetStrings(key.Position, c.Line);
            EXPECT_EQ((program.*key.Read)(), c.On) << key.Name << " '" << c.Line << "'";
        }
    }
}

TEST(ProgramTest, FlagWritesYesOrNoAtItsPosition) {
    for (const FlagKey& key : kFlagKeys) {
        TProgram program;
        (program.*key.Write)(true);
        EXPECT_EQ(program.Values().Strings(key.Position), "yes") << key.Name;
        (program.*key.Write)(false);
        EXPECT_EQ(program.Values().Strings(key.Position), "no") << key.Name;
    }
}

TEST(ProgramTest, ShortRecordFailsOnTheKeysItLacksNamingThePosition) {
    TProgram program;
    // 17 lines cover positions 0 to 16. Title at 2 reads, but Path at 18 and Uninstall at 17 throw
    // with their own position in the message.
    program.Values().Assign(NumberedRecord(17));
    EXPECT_EQ(program.Title(), "line 2");
    try {
        program.Path();
        FAIL();
    } catch (const EListError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (18)");
    }
    try {
        program.Uninstall();
        FAIL();
    } catch (const EListError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (17)");
    }
}

TEST(ProgramTest, ExtraLineOfALongRecordStaysInTheValues) {
    TProgram program;
    // The 20th line is neither dropped nor shifted: Path still reads position 18.
    program.Values().Assign(NumberedRecord(20));
    EXPECT_EQ(program.Values().Count(), 20);
    EXPECT_EQ(program.Values().Strings(19), "line 19");
    EXPECT_EQ(program.Path(), "line 18");
}

TEST(CategoryTest, ProgramReportsTheCategoryItSitsIn) {
    TCategory category;
    category.SetName("Igre");
    TProgram& program = category.AddNewProgram();
    EXPECT_EQ(program.Category(), "Igre");

    // Even after its own line is changed and the category is renamed, the program reports the
    // category's current name, "Alati".
    program.SetCategory("Uslu\x9Ani programi");
    category.SetName("Alati");
    ASSERT_EQ(category.Programs(0), &program);
    EXPECT_EQ(program.Category(), "Alati");
}

TEST(CategoryTest, AddedProgramTakesTheCategoryName) {
    TCategory category;
    category.SetName("Igre");
    auto program = std::make_unique<TProgram>();
    program->SetCategory("drugo");
    TProgram* added = program.get();
    // AddProgram overrides the category the program came with, here "drugo".
    category.AddProgram(std::move(program));
    EXPECT_EQ(added->Category(), "Igre");
    EXPECT_EQ(category.ProgramCount(), 1);
}

TEST(CategoryTest, ReadingPastTheEndGivesNoneAndANegativeIndexFails) {
    TCategory category;
    for (int i = 0; i < 3; ++i) category.AddNewProgram();
    // With three programs, index 3 gives nullptr and 2 does not. Only a negative index throws.
    EXPECT_EQ(category.Programs(3), nullptr);
    EXPECT_NE(category.Programs(2), nullptr);
    EXPECT_THROW(category.Programs(-1), EListError);
}

TEST(CategoryTest, FetchingAProgramWithoutACategoryLineFails) {
    TCategory category;
    TProgram& program = category.AddNewProgram();
    // A one-line record has no position 1. Fetching the program touches that position, so the
    // fetch itself throws and names 1.
    program.Values().Assign(TStringList{""});
    try {
        category.Programs(0);
        FAIL();
    } catch (const EListError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (1)");
    }
}

}  // namespace
