/*
 * Provides the edits the editor applies to a disc: each takes a disc or a table pair and returns a
 * changed copy, leaving its input as it was for undo. The record helpers copy a table and its
 * picture list together and keep them parallel, first padding the pictures to the record count. A
 * category is not stored on its own but is a run of consecutive records with the same category
 * value, as CategoryRuns finds them. Each category edit turns a run index into record positions
 * and then calls the record helpers.
 */
#include "editor/DiscEdits.h"

#include <algorithm>

#include "model/kategorija.h"

namespace {

constexpr std::string_view kCategoryField = "category";
// A new program record always gets the group name at position 0.
constexpr int kGroupKey = 0;

template <typename T>
void MoveBlock(std::vector<T>& items, int from, int count, int to) {
    // Moves `count` items starting at `from` so that they start at `to`; e.g. ABCDE with from 1,
    // count 2, to 3 rotates B..E into ADEBC, putting B at 3.
    const auto first = items.begin() + from;
    const auto last = first + count;
    if (to < from)
        std::rotate(items.begin() + to, first, last);
    else
        std::rotate(first, last, last + (to - from));
}

// A record without a picture of its own yet stands past the end of its file.
std::shared_ptr<TPictureData> PicturesFor(const TTablePair& pair, std::size_t count) {
    // The picture data is copied, so the caller's pair is untouched; the copy gets Exists set.
    auto pictures = std::make_shared<TPictureData>(*pair.Pictures);
    pictures->Exists = true;
    auto& list = pictures->List().Pictures;
    // Padding with empty pictures up to `count` keeps insert, erase and move at any record index
    // inside the list; a longer list stays longer.
    if (list.size() < count) list.resize(count, std::make_shared<const TDiscPicture>());
    return pictures;
}

std::shared_ptr<TTableData> TableFor(const TTablePair& pair) {
    auto table = std::make_shared<TTableData>(*pair.Table);
    table->Exists = true;
    return table;
}

TDisc WithGroupTable(const TDisc& disc, int group, TTablePair pair) {
    // The whole disc is copied and one group's pair replaced; operator[] does no range check, so
    // `group` must be a valid group index.
    TDisc changed = disc;
    changed.GroupTables[static_cast<std::size_t>(group)] = std::move(pair);
    return changed;
}

const TTablePair& GroupTable(const TDisc& disc, int group) { return disc.GroupTables.at(static_cast<std::size_t>(group)); }

TStringList NewProgramRecord(const TTableData& table, const std::string& groupName, const std::string& category) {
    TStringList record = TProgram().Values();
    record.SetStrings(kGroupKey, groupName);
    const int position = table.FieldIndex(kCategoryField);
    // Falls back to position 1 when the table has no category field or the field lies beyond the
    // new record's values.
    record.SetStrings(position >= 0 && position < record.Count() ? position : 1, category);
    return record;
}

}  // namespace

TTablePair InsertRecord(const TTablePair& pair, int at, TStringList record, TPictureRef picture) {
    auto table = TableFor(pair);
    auto pictures = PicturesFor(pair, table->Records.size());
    table->Records.insert(table->Records.begin() + at, std::move(record));
    pictures->List().Pictures.insert(pictures->List().Pictures.begin() + at, std::move(picture));
    return {std::move(table), std::move(pictures)};
}

TTablePair DeleteRecords(const TTablePair& pair, int at, int count) {
    auto table = TableFor(pair);
    auto pictures = PicturesFor(pair, table->Records.size());
    table->Records.erase(table->Records.begin() + at, table->Records.begin() + at + count);
    pictures->List().Pictures.erase(pictures->List().Pictures.begin() + at,
                                    pictures->List().Pictures.begin() + at + count);
    return {std::move(table), std::move(pictures)};
}

TTablePair MoveRecords(const TTablePair& pair, int from, int count, int to) {
    auto table = TableFor(pair);
    auto pictures = PicturesFor(pair, table->Records.size());
    MoveBlock(table->Records, from, count, to);
    MoveBlock(pictures->List().Pictures, from, count, to);
    return {std::move(table), std::move(pictures)};
}

TTablePair SetValue(const TTablePair& pair, int record, std::string_view field, std::string value) {
    int position = pair.Table->FieldIndex(field);
    // A field already in the header is set in place; only a missing field grows the header.
    if (position >= 0) return SetValueAt(pair, record, position, std::move(value));
    // The new field goes after every value any record has, so none of the
    // values beyond the header comes under its name.
    auto table = TableFor(pair);
    position = table->FieldNames.Count();
    // E.g. a header of 3 names and a record with 5 values: the header is padded to 5 empty names
    // and the new field lands at position 5.
    for (const TStringList& values : table->Records) position = std::max(position, values.Count());
    table->FieldNames.Lines().resize(static_cast<std::size_t>(position));
    table->FieldNames.Add(std::string(field));
    return SetValueAt({std::move(table), pair.Pictures}, record, position, std::move(value));
}

TTablePair SetValueAt(const TTablePair& pair, int record, int position, std::string value) {
    auto table = TableFor(pair);
    auto& values = table->Records.at(static_cast<std::size_t>(record)).Lines();
    // A record shorter than `position` is padded with empty values.
    if (values.size() <= static_cast<std::size_t>(position)) values.resize(static_cast<std::size_t>(position) + 1);
    values[static_cast<std::size_t>(position)] = std::move(value);
    return {std::move(table), pair.Pictures};
}

TTablePair SetPicture(const TTablePair& pair, int record, TPictureRef picture) {
    // Only the pictures are copied; the table pointer is shared unchanged.
    auto pictures = PicturesFor(pair, pair.Table->Records.size());
    pictures->List().Pictures.at(static_cast<std::size_t>(record)) = std::move(picture);
    return {pair.Table, std::move(pictures)};
}

std::string ValueOf(const TTableData& table, int record, std::string_view field) {
    return ValueAt(table, record, table.FieldIndex(field));
}

std::string ValueAt(const TTableData& table, int record, int position) {
    // An out-of-range record or a missing field (position -1) gives an empty string instead of
    // throwing.
    if (record < 0 || record >= static_cast<int>(table.Records.size()) || position < 0) return {};
    const TStringList& values = table.Records[static_cast<std::size_t>(record)];
    return position < values.Count() ? values.Strings(position) : std::string();
}

TPictureRef PictureOf(const TPictureData& pictures, int record) {
    const auto& list = pictures.List().Pictures;
    // A record past the end of the list gets a new empty picture, as PicturesFor pads with.
    if (record < 0 || record >= static_cast<int>(list.size())) return std::make_shared<const TDiscPicture>();
    return list[static_cast<std::size_t>(record)];
}

TDisc AddGroup(const TDisc& disc, int at, int type, std::string name) {
    TDisc changed = disc;
    TStringList record;
    const auto& names = disc.Groups.Table->FieldNames;
    // The new record has at least two empty values; type and name are then set by field name.
    record.Lines().resize(static_cast<std::size_t>(std::max(names.Count(), 2)));
    changed.Groups = InsertRecord(disc.Groups, at, record, NoPicture());
    changed.Groups = SetValue(changed.Groups, at, "type", std::to_string(type));
    changed.Groups = SetValue(changed.Groups, at, "name", std::move(name));
    auto table = std::make_shared<TTableData>();
    // The new group's table starts with the program keys as header and no records.
    table->FieldNames.Lines() = ProgramKeys().Lines();
    changed.GroupTables.insert(changed.GroupTables.begin() + at,
                               TTablePair{std::move(table), std::make_shared<const TPictureData>()});
    return changed;
}

TDisc DeleteGroup(const TDisc& disc, int at) {
    TDisc changed = disc;
    changed.Groups = DeleteRecords(disc.Groups, at);
    // The group record and its table go at the same index, so GroupTables stays parallel to the
    // Groups records.
    changed.GroupTables.erase(changed.GroupTables.begin() + at);
    return changed;
}

TDisc MoveGroup(const TDisc& disc, int from, int to) {
    TDisc changed = disc;
    changed.Groups = MoveRecords(disc.Groups, from, 1, to);
    MoveBlock(changed.GroupTables, from, 1, to);
    return changed;
}

std::vector<TCategoryRun> CategoryRuns(const TTableData& table) {
    std::vector<TCategoryRun> runs;
    const int position = table.FieldIndex(kCategoryField);
    for (int record = 0; record < static_cast<int>(table.Records.size()); ++record) {
        std::string name = ValueAt(table, record, position);
        // A run starts wherever the value differs from the previous record's, so a name that
        // returns after another category forms a second run: A,A,B,A gives A(0,2), B(2,1), A(3,1);
        // with no category field every value is empty and there is one run.
        if (runs.empty() || runs.back().Name != name) runs.push_back({std::move(name), record, 0});
        ++runs.back().Count;
    }
    return runs;
}

TDisc AddCategory(const TDisc& disc, int group, std::string name) {
    const TTablePair& pair = GroupTable(disc, group);
    const std::string groupName = ValueOf(*disc.Groups.Table, group, "name");
    // The new category is one program record appended at the end; if the last run already has that
    // name, the record joins that run.
    const int at = static_cast<int>(pair.Table->Records.size());
    return WithGroupTable(disc, group, InsertRecord(pair, at, NewProgramRecord(*pair.Table, groupName, name), NoPicture()));
}

TDisc RenameCategory(const TDisc& disc, int group, int category, const std::string& name) {
    const TCategoryRun run = CategoryRuns(*GroupTable(disc, group).Table).at(static_cast<std::size_t>(category));
    TTablePair pair = GroupTable(disc, group);
    // Every record of the run is renamed; if a neighbouring run already has the new name, the two
    // become one run.
    for (int record = run.First; record < run.First + run.Count; ++record)
        pair = SetValue(pair, record, kCategoryField, name);
    return WithGroupTable(disc, group, std::move(pair));
}

TDisc DeleteCategory(const TDisc& disc, int group, int category) {
    const TCategoryRun run = CategoryRuns(*GroupTable(disc, group).Table).at(static_cast<std::size_t>(category));
    return WithGroupTable(disc, group, DeleteRecords(GroupTable(disc, group), run.First, run.Count));
}

TDisc MoveCategory(const TDisc& disc, int group, int from, int to) {
    const auto runs = CategoryRuns(*GroupTable(disc, group).Table);
    const TCategoryRun& moved = runs.at(static_cast<std::size_t>(from));
    const TCategoryRun& target = runs.at(static_cast<std::size_t>(to));
    // Moving down, the run lands after the target run: its first record then
    // stands where the target's last one ends, less the moved run's length.
    const int destination = to < from ? target.First : target.First + target.Count - moved.Count;
    return WithGroupTable(disc, group, MoveRecords(GroupTable(disc, group), moved.First, moved.Count, destination));
}

TDisc AddProgram(const TDisc& disc, int group, int category, int at) {
    const TTablePair& pair = GroupTable(disc, group);
    const TCategoryRun run = CategoryRuns(*pair.Table).at(static_cast<std::size_t>(category));
    const std::string groupName = ValueOf(*disc.Groups.Table, group, "name");
    // `at` counts within the category, so an `at` equal to the run's Count places the program
    // after its last one.
    return WithGroupTable(disc, group,
                          InsertRecord(pair, run.First + at, NewProgramRecord(*pair.Table, groupName, run.Name), NoPicture()));
}

TDisc MoveProgramToCategory(const TDisc& disc, int group, int record, int category, int& movedTo) {
    const TTablePair& pair = GroupTable(disc, group);
    const TCategoryRun target = CategoryRuns(*pair.Table).at(static_cast<std::size_t>(category));
    const int end = target.First + target.Count;
    // From before the target, the target shifts up by one once the record leaves, so the last slot
    // is end - 1; from after, it lands at end. E.g. a target at 4..6: record 2 goes to 6, record 9
    // to 7.
    movedTo = record < target.First ? end - 1 : end;
    TTablePair moved = MoveRecords(pair, record, 1, movedTo);
    // The moved record then takes the target's category name, so it joins that run.
    return WithGroupTable(disc, group, SetValue(moved, movedTo, kCategoryField, target.Name));
}
