/*
 * Builds the index with one disc's records replaced, and reads and saves the index file.
 * TIndexWithDisc starts from the loaded index, or from a new one when none exists. It finds the
 * disc's old rows by searching for its number and builds one record per program of the disc's
 * category groups. It then removes the old rows and inserts the new records where the first old
 * row stood, counting both. NextNumber proposes the next disc number.
 */
#include "editor/IndexAddition.h"

#include <QFileInfo>
#include <algorithm>

#include "editor/DiscEdits.h"
#include "editor/DiscSave.h"
#include "model/DiscIndex.h"
#include "model/kategorija.h"
#include "toolkit/Errors.h"
#include "toolkit/WholeNumber.h"

namespace {

constexpr char kNumberField[] = "cd";

// Refuses an index whose header lacks a disc field, naming the first one missing. A missing index
// becomes a new one, which has them all.
TIndexData Begun(const TIndexData& index) {
    const TIndexData begun = index.Exists() ? index : TIndexData::New();
    for (const std::string& field : DiscRecordFields())
        if (begun.FieldIndex(field) < 0)
            throw Exception("the index has no field \"" + field + "\", which a disc's records fill");
    return begun;
}

// A record for each program of the disc's category groups, its values put
// where the index's header has their fields. A program's values are taken
// by their place in its record, as the menu takes them.
std::vector<TIndexData::TRecord> RecordsOfDisc(const TIndexData& index, const TDisc& disc, const std::string& number) {
    std::vector<TIndexData::TRecord> records;
    for (std::size_t group = 0; group < disc.GroupTables.size(); ++group) {
        // Only groups of the category type give records; a type that does not parse counts as 0.
        if (ParseWholeNumber(ValueOf(*disc.Groups.Table, static_cast<int>(group), "type")).value_or(0) !=
            kCategoryGroup)
            continue;
        const TTableData& programs = *disc.GroupTables[group].Table;
        for (const TCategoryRun& run : CategoryRuns(programs))
            for (int program = run.First; program < run.First + run.Count; ++program) {
                // The record is sized to the header, so fields the disc does not fill stay empty.
                TIndexData::TRecord record(static_cast<std::size_t>(index.FieldNames().Count()));
                for (const std::string& field : DiscRecordFields()) {
                    std::string& value = record[static_cast<std::size_t>(index.FieldIndex(field))];
                    if (field == kNumberField)
                        value = number;
                    else if (field == "category")
                        value = run.Name;
                    else
                        value = ValueAt(programs, program, ProgramKeys().IndexOf(field));
                }
                records.push_back(std::move(record));
            }
    }
    return records;
}

}  // namespace

TIndexWithDisc::TIndexWithDisc(const TIndexData& index, const TDisc& disc, const std::string& number)
    : Changed(Begun(index)) {
    TIndexQuery ofTheDisc;
    ofTheDisc.Disc = number;
    ofTheDisc.SortField.clear();
    // The disc's old rows are the ones the index search finds for its number.
    const std::vector<int> old = SearchIndex(Changed.Runs(), ofTheDisc);
    const std::vector<TIndexData::TRecord> records = RecordsOfDisc(Changed, disc, number);
    RemovedCount = static_cast<int>(old.size());
    AddedCount = static_cast<int>(records.size());
    // For example, with old rows 7, 8 and 20, all three are removed and the records are inserted
    // at 7, the row where 7 stood, since no earlier row moves. With no old rows, they go after the
    // last row.
    const int at = old.empty() ? Changed.RowCount() : old.front();
    Changed = Changed.WithoutRows(old).WithRecords(at, records);
}

int TIndexWithDisc::NextNumber(const TIndexData& index) {
    const int field = index.FieldIndex(kNumberField);
    // Disc numbers that do not parse count as 0. Numbers 3, 12 and "x" give 13, and an empty index
    // gives 1.
    int highest = 0;
    for (int row = 0; row < index.RowCount(); ++row)
        highest = std::max(highest, ParseWholeNumber(index.Value(row, field)).value_or(0));
    return highest + 1;
}

TIndexData ReadIndexFile(const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    // Whether the path named an actual file becomes the index's exists flag.
    return {std::make_shared<const TDiscIndex>(TDiscIndex::Read(name)), QFileInfo(path).isFile()};
}

void SaveIndexFile(const QString& path, const TIndexData& index) {
    // The index writes its own bytes into the device that SaveWhereItLies opens for the path.
    SaveWhereItLies(path, {{}, [&index](QIODevice& device) { index.Write(device); }, StampOf(path)});
}
