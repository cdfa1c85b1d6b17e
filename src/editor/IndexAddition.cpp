#include "editor/IndexAddition.h"

#include <algorithm>

#include "datafiles/TableWriter.h"
#include "editor/DiscEdits.h"
#include "model/DiscIndex.h"
#include "model/kategorija.h"
#include "toolkit/Errors.h"
#include "toolkit/WholeNumber.h"

namespace {

constexpr std::string_view kNumberField = "cd";

// Whether the bytes end with a tab line, which closes their block: a tab
// alone on a line, the line before it ended by CR or CR LF.
bool EndsWithTabLine(std::string_view bytes) {
    for (const std::string_view end : {std::string_view("\r\n"), std::string_view("\r")}) {
        if (!bytes.ends_with(end)) continue;
        const std::string_view line = bytes.substr(0, bytes.size() - end.size());
        if (!line.ends_with('\t')) return false;
        const std::string_view before = line.substr(0, line.size() - 1);
        return before.empty() || before.ends_with('\r') || before.ends_with("\r\n");
    }
    return false;
}

}  // namespace

const std::vector<std::string>& TIndexWithDisc::FilledFields() {
    static const std::vector<std::string> fields = {"cd",   "category",  "title",    "description", "price",
                                                    "demo", "shareware", "freeware", "ostalo"};
    return fields;
}

TIndexWithDisc::TIndexWithDisc(const TDiscIndex& index, const TDisc& disc, const std::string& number)
    : Index(index), Number(number), NumberField(index.FieldIndex(kNumberField)) {
    for (const std::string& field : FilledFields())
        if (index.FieldIndex(field) < 0)
            throw Exception("the index has no field \"" + field + "\", which a disc's records fill");
    for (int row = 0; row < index.RowCount(); ++row)
        if (OfTheDisc(row)) DiscRows.push_back(row);

    // A program's values are taken by their place in its record, as the menu takes them.
    const TStringList& names = index.FieldNames();
    for (std::size_t group = 0; group < disc.GroupTables.size(); ++group) {
        if (ParseWholeNumber(ValueOf(*disc.Groups.Table, static_cast<int>(group), "type")).value_or(0) !=
            kCategoryGroup)
            continue;
        const TTableData& programs = *disc.GroupTables[group].Table;
        for (const TCategoryRun& run : CategoryRuns(programs))
            for (int program = run.First; program < run.First + run.Count; ++program) {
                std::vector<std::string> record(static_cast<std::size_t>(names.Count()));
                for (const std::string& field : FilledFields()) {
                    std::string& value = record[static_cast<std::size_t>(index.FieldIndex(field))];
                    if (field == kNumberField)
                        value = number;
                    else if (field == "category")
                        value = run.Name;
                    else
                        value = ValueAt(programs, program, ProgramKeys().IndexOf(field));
                }
                Records.push_back(std::move(record));
            }
    }
}

bool TIndexWithDisc::OfTheDisc(int row) const { return Index.Value(row, NumberField) == Number; }

// The bytes between the disc's old records go out as they are, in one write
// each: a write for each of a million records would cost far more than the
// bytes they carry.
void TIndexWithDisc::Write(QIODevice& out) const {
    const auto put = [&out](std::string_view bytes) {
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    };
    const std::string_view header = Index.HeaderBytes();
    const TLineEnd lineEnd = LineEndOf(header);
    std::string added;
    for (const auto& record : Records) added += BlockBytes(record, lineEnd);
    const int rows = Index.RowCount();
    // The last block, the header when there are no records, ends the data.
    const std::string_view last = rows == 0 ? header : Index.RowBytes(rows - 1);
    const char* const end = last.data() + last.size();
    if (!DiscRows.empty()) {
        const char* from = header.data();
        for (const int row : DiscRows) {
            const std::string_view bytes = Index.RowBytes(row);
            put(std::string_view(from, bytes.data()));
            if (row == DiscRows.front()) put(added);
            from = bytes.data() + bytes.size();
        }
        put(std::string_view(from, end));
    } else if (added.empty() || EndsWithTabLine(last)) {
        put(std::string_view(header.data(), end));
        put(added);
    } else {
        // A block that the file ends without closing is closed before the new
        // records follow it, or the first of them would run into it.
        put(std::string_view(header.data(), last.data()));
        std::vector<std::string> values;
        if (rows == 0)
            values = Index.FieldNames().Lines();
        else
            for (int field = 0; field < Index.ValueCount(rows - 1); ++field)
                values.emplace_back(Index.Value(rows - 1, field));
        put(BlockBytes(values, lineEnd));
        put(added);
    }
    put(Index.UnreadBytes());
}

int TIndexWithDisc::NextNumber(const TDiscIndex& index) {
    const int field = index.FieldIndex(kNumberField);
    int highest = 0;
    for (int row = 0; row < index.RowCount(); ++row)
        highest = std::max(highest, ParseWholeNumber(index.Value(row, field)).value_or(0));
    return highest + 1;
}
