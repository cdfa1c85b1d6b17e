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

// Writes runs of neighbouring records in one piece: a million small writes
// cost far more than the bytes they carry.
class TRunWriter {
public:
    explicit TRunWriter(QIODevice& out) : Out(out) {}
    ~TRunWriter() { Flush(); }
    void Add(std::string_view bytes) {
        if (Run.data() + Run.size() != bytes.data()) {
            Flush();
            Run = bytes;
        } else {
            Run = {Run.data(), Run.size() + bytes.size()};
        }
    }
    void Flush() {
        if (!Run.empty()) Out.write(Run.data(), static_cast<qint64>(Run.size()));
        Run = {};
    }

private:
    QIODevice& Out;
    std::string_view Run;
};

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
    for (int row = 0; row < index.RowCount(); ++row) RemovedCount += OfTheDisc(row) ? 1 : 0;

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

void TIndexWithDisc::Write(QIODevice& out) const {
    const std::string_view header = Index.HeaderBytes();
    const TLineEnd lineEnd = LineEndOf(header);
    bool added = false;
    const auto addRecords = [&] {
        std::string block;
        for (const auto& record : Records) block += BlockBytes(record, lineEnd);
        out.write(block.data(), static_cast<qint64>(block.size()));
        added = true;
    };
    const int rows = Index.RowCount();
    // A header or last record that the file ends without closing is closed
    // before anything follows it, or the next record would run into it.
    const auto closed = [&](std::string_view bytes, const std::vector<std::string>& lines) {
        return EndsWithTabLine(bytes) ? std::string(bytes) : BlockBytes(lines, lineEnd);
    };
    if (rows == 0) {
        const std::string bytes = Records.empty() ? std::string(header) : closed(header, Index.FieldNames().Lines());
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    } else {
        TRunWriter runs(out);
        runs.Add(header);
        for (int row = 0; row < rows; ++row) {
            if (OfTheDisc(row)) {
                if (!added) {
                    runs.Flush();
                    addRecords();
                }
                continue;
            }
            const std::string_view bytes = Index.RowBytes(row);
            if (row + 1 < rows || (added || Records.empty())) {
                runs.Add(bytes);
                continue;
            }
            runs.Flush();
            std::vector<std::string> values(static_cast<std::size_t>(Index.ValueCount(row)));
            for (std::size_t i = 0; i < values.size(); ++i) values[i] = std::string(Index.Value(row, static_cast<int>(i)));
            const std::string last = closed(bytes, values);
            out.write(last.data(), static_cast<qint64>(last.size()));
        }
    }
    if (!added && !Records.empty()) addRecords();
    const std::string_view unread = Index.UnreadBytes();
    out.write(unread.data(), static_cast<qint64>(unread.size()));
}

int TIndexWithDisc::NextNumber(const TDiscIndex& index) {
    const int field = index.FieldIndex(kNumberField);
    int highest = 0;
    for (int row = 0; row < index.RowCount(); ++row)
        highest = std::max(highest, ParseWholeNumber(index.Value(row, field)).value_or(0));
    return highest + 1;
}
