/*
 * Holds the disc index as a list of pieces. Each piece is a row range of a shared parsed index:
 * the file's own, or a small index built from edited records. Starts maps a row to its piece by
 * binary search. Every With method goes through WithReplaced, which builds a new piece list that
 * shares the untouched pieces. Write emits the header and each piece straight from its buffer in
 * as few writes as it can. It rebuilds a header or a piece's last record only when it lacks its
 * closing tab line, then appends whatever followed the file's data.
 */
#include "editor/IndexData.h"

#include <algorithm>
#include <optional>

#include "datafiles/TableWriter.h"
#include "model/DiscIndex.h"

namespace {

// Whether the bytes end with a tab line, which closes their block: a tab
// alone on a line, the line before it ended by CR or CR LF.
bool EndsWithTabLine(std::string_view bytes) {
    // CR LF is tried before a lone CR, and only the first ending that matches is judged. For
    // example, "a\r\t\r\n" leaves "a\r\t", which ends in a tab with "a\r" before it, so the result
    // is true. "a\t\r\n" leaves "a" before the tab, so the result is false.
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
    // Writes the last run when the writer goes away.
    ~TRunWriter() { Flush(); }
    void Add(std::string_view bytes) {
        // Bytes that start exactly where the run ends extend it; anything else flushes the run
        // first. Two rows at offsets 0–9 and 10–19 of one buffer become a single 20-byte write.
        // Only views are held, so the bytes must outlive the writer.
        if (Run.data() + Run.size() != bytes.data()) {
            Flush();
            Run = bytes;
        } else {
            Run = {Run.data(), Run.size() + bytes.size()};
        }
    }
    // Bytes that live no longer than this call.
    void AddNow(std::string_view bytes) {
        // Flushing first keeps the output in order.
        Flush();
        Out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    void Flush() {
        if (!Run.empty()) Out.write(Run.data(), static_cast<qint64>(Run.size()));
        Run = {};
    }

private:
    QIODevice& Out;
    std::string_view Run;
};

std::vector<std::string> ValuesOf(const TDiscIndex& index, int row) {
    // Sized by the record's own value count, so values past the header's fields are kept.
    std::vector<std::string> values(static_cast<std::size_t>(index.ValueCount(row)));
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = std::string(index.Value(row, static_cast<int>(i)));
    return values;
}

}  // namespace

const std::vector<std::string>& DiscRecordFields() {
    static const std::vector<std::string> fields = {"cd",   "category",  "title",    "description", "price",
                                                    "demo", "shareware", "freeware", "ostalo"};
    return fields;
}

TIndexData::TIndexData(std::shared_ptr<const TDiscIndex> file, bool exists)
    : File(std::move(file)), FileExists(exists) {
    // The whole file starts as one piece, which SetPieces drops when the file has no rows.
    SetPieces({{File, 0, File->RowCount()}});
}

TIndexData TIndexData::New() {
    return {std::make_shared<const TDiscIndex>(TDiscIndex::OfBytes(BlockBytes(DiscRecordFields()))), true};
}

const TStringList& TIndexData::FieldNames() const { return File->FieldNames(); }

void TIndexData::SetPieces(std::vector<TPiece> pieces) {
    Pieces.clear();
    Starts = {0};
    for (TPiece& piece : pieces) {
        // Empty pieces are dropped, so every piece has at least one row; Write reads its first and
        // last row.
        if (piece.Count == 0) continue;
        Starts.push_back(Starts.back() + piece.Count);
        Pieces.push_back(std::move(piece));
    }
}

std::pair<const TIndexData::TPiece*, int> TIndexData::Locate(int row) const {
    if (row < 0 || row >= RowCount()) return {nullptr, row};
    // upper_bound finds the first start past the row, and the piece before it holds the row. With
    // Starts {0, 5, 8}, row 5 gives index 2 and so piece 1, at record First + 0.
    const auto at = static_cast<std::size_t>(std::upper_bound(Starts.begin(), Starts.end(), row) - Starts.begin() - 1);
    return {&Pieces[at], Pieces[at].First + row - Starts[at]};
}

std::string_view TIndexData::Value(int row, int field) const {
    const auto [piece, record] = Locate(row);
    // The file's index raises the list-index error for a row it lacks.
    return piece ? piece->Records->Value(record, field) : File->Value(-1, field);
}

TIndexData::TRecord TIndexData::Values(int row) const {
    const auto [piece, record] = Locate(row);
    return piece ? ValuesOf(*piece->Records, record) : ValuesOf(*File, -1);
}

std::vector<TIndexRun> TIndexData::Runs() const {
    std::vector<TIndexRun> runs;
    for (const TPiece& piece : Pieces) runs.push_back({piece.Records.get(), piece.First, piece.Count});
    return runs;
}

std::shared_ptr<const TDiscIndex> TIndexData::RecordsIndex(const std::vector<TRecord>& records) const {
    // Edited records take the header's line ending and are preceded by the header, so the small
    // index parses them with the same fields.
    const TLineEnd lineEnd = LineEndOf(File->HeaderBytes());
    std::string bytes = BlockBytes(FieldNames().Lines(), lineEnd);
    for (const TRecord& record : records) bytes += BlockBytes(record, lineEnd);
    return std::make_shared<const TDiscIndex>(TDiscIndex::OfBytes(std::move(bytes)));
}

TIndexData TIndexData::WithReplaced(int from, int count, const std::vector<TRecord>& records) const {
    std::optional<TPiece> added;
    // An empty replacement, as in WithoutRows, adds no piece.
    if (!records.empty()) added = TPiece{RecordsIndex(records), 0, static_cast<int>(records.size())};
    std::vector<TPiece> pieces;
    for (std::size_t at = 0; at < Pieces.size(); ++at) {
        const TPiece& piece = Pieces[at];
        const int start = Starts[at];
        const int end = Starts[at + 1];
        // The part before the replaced rows, then, after the piece that
        // holds their start, the records, then the part after them.
        if (start < from) pieces.push_back({piece.Records, piece.First, std::min(end, from) - start});
        if (from >= start && from < end && added) pieces.push_back(*added);
        // For example, one piece of rows 0–9, with from 3, count 2 and one record, gives three
        // pieces: rows 0–2, the new piece, then rows 5–9.
        if (end > from + count) {
            const int first = std::max(start, from + count);
            pieces.push_back({piece.Records, piece.First + first - start, end - first});
        }
    }
    // An insertion at RowCount falls inside no piece, so its records go last here; this also
    // covers an index with no rows.
    if (from >= RowCount() && added) pieces.push_back(*added);
    TIndexData edited = *this;
    // Edited makes Exists true even when the file was missing.
    edited.Edited = true;
    edited.SetPieces(std::move(pieces));
    return edited;
}

TIndexData TIndexData::WithValue(int row, int field, const std::string& value) const {
    TRecord record = Values(row);
    // A record shorter than the field is padded with empty values up to it.
    if (record.size() <= static_cast<std::size_t>(field)) record.resize(static_cast<std::size_t>(field) + 1);
    record[static_cast<std::size_t>(field)] = value;
    return WithReplaced(row, 1, {record});
}

TIndexData TIndexData::WithRecords(int at, const std::vector<TRecord>& records) const {
    return WithReplaced(at, 0, records);
}

TIndexData TIndexData::WithoutRows(std::vector<int> rows) const {
    std::sort(rows.begin(), rows.end());
    TIndexData edited = *this;
    // Last first, a run of neighbouring rows at once: the rows before stay where they are.
    for (auto end = rows.end(); end != rows.begin();) {
        auto start = std::prev(end);
        while (start != rows.begin() && *std::prev(start) == *start - 1) --start;
        edited = edited.WithReplaced(*start, static_cast<int>(end - start), {});
        end = start;
    }
    return edited;
}

void TIndexData::Write(QIODevice& out) const {
    const std::string_view header = File->HeaderBytes();
    TRunWriter runs(out);
    // A header or last record that the file ends without closing is closed
    // before anything follows it, or the next record would run into it.
    if (Pieces.empty() || EndsWithTabLine(header))
        runs.Add(header);
    else
        runs.AddNow(BlockBytes(FieldNames().Lines(), LineEndOf(header)));
    for (std::size_t at = 0; at < Pieces.size(); ++at) {
        const TPiece& piece = Pieces[at];
        const TDiscIndex& records = *piece.Records;
        const int last = piece.First + piece.Count - 1;
        const std::string_view lastBytes = records.RowBytes(last);
        const char* const first = records.RowBytes(piece.First).data();
        // All but the last row go out as one range, from the start of the first row up to the
        // start of the last one.
        runs.Add({first, static_cast<std::size_t>(lastBytes.data() - first)});
        if (at + 1 == Pieces.size() || EndsWithTabLine(lastBytes))
            runs.Add(lastBytes);
        else
            runs.AddNow(BlockBytes(ValuesOf(records, last), LineEndOf(header)));
    }
    // Whatever the file held after the end of its data, unchanged.
    runs.Add(File->UnreadBytes());
}
