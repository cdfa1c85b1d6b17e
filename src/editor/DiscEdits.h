#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/DiscFiles.h"

// The edits of a disc, each a new version made from the one before; the
// versions share every file an edit leaves alone.

constexpr int kCategoryGroup = 0;
constexpr int kIndexGroup = 1;

// Records of a table with their pictures.
TTablePair InsertRecord(const TTablePair& pair, int at, TStringList record, TPictureRef picture);
TTablePair DeleteRecords(const TTablePair& pair, int at, int count = 1);
// Takes `count` records from `from` out and puts them back so the first is at `to`.
TTablePair MoveRecords(const TTablePair& pair, int from, int count, int to);
// A field found by name as the reader finds it; a name the header lacks is
// added to it.
TTablePair SetValue(const TTablePair& pair, int record, std::string_view field, std::string value);
TTablePair SetValueAt(const TTablePair& pair, int record, int position, std::string value);
TTablePair SetPicture(const TTablePair& pair, int record, TPictureRef picture);

// A record's value of a field by name; empty when it has none.
std::string ValueOf(const TTableData& table, int record, std::string_view field);
std::string ValueAt(const TTableData& table, int record, int position);
// The record's picture; none past the end of its file.
TPictureRef PictureOf(const TPictureData& pictures, int record);

// Groups, whose tables n.tbl and n.img go where the group goes.
TDisc AddGroup(const TDisc& disc, int at, int type, std::string name);
TDisc DeleteGroup(const TDisc& disc, int at);
TDisc MoveGroup(const TDisc& disc, int from, int to);

// The categories of a group's table: runs of neighbouring records with the
// same category, as the menu makes its tabs of them.
struct TCategoryRun {
    std::string Name;
    int First = 0;  // record
    int Count = 0;
};
std::vector<TCategoryRun> CategoryRuns(const TTableData& table);

// A category exists through its programs: a new one comes with a new program.
TDisc AddCategory(const TDisc& disc, int group, std::string name);
TDisc RenameCategory(const TDisc& disc, int group, int category, const std::string& name);
TDisc DeleteCategory(const TDisc& disc, int group, int category);
TDisc MoveCategory(const TDisc& disc, int group, int from, int to);

// A new program of the category at `at` within it (its Count appends).
TDisc AddProgram(const TDisc& disc, int group, int category, int at);
// Moves a program (a record) to the end of another category; `movedTo` is its record there.
TDisc MoveProgramToCategory(const TDisc& disc, int group, int record, int category, int& movedTo);
