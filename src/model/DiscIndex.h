#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/FileBytes.h"
#include "datafiles/LargeMemory.h"
#include "toolkit/StringList.h"

// The index of the programs of many discs ("index.tbl"), held compactly: the
// file's bytes are kept once, and a record is only where its block starts. A
// million records of lists of strings would cost several times the file; this
// costs the file and eight bytes a record. Values are views into the bytes,
// valid as long as the index.
class TDiscIndex {
public:
    // Work that goes through every row looks for a stop once in so many
    // rows: a few milliseconds of it.
    static constexpr int RowsBetweenStops = 1 << 16;

    TDiscIndex() = default;
    // The whole file, read with the table-file rules. A missing or unreadable
    // file gives no field names and no records. Raises EStopped at the next
    // block once `stop` is set.
    static TDiscIndex Read(const std::string& fileName, std::stop_token stop = {});
    // The same from bytes in memory, which the index keeps.
    static TDiscIndex OfBytes(std::string bytes);

    const TStringList& FieldNames() const { return Names; }
    // The first field whose name equals `name` ignoring case; -1 when none.
    int FieldIndex(std::string_view name) const { return Names.IndexOf(name); }

    int RowCount() const { return static_cast<int>(RecordStarts.size()); }
    // Rows outside [0, RowCount) are a list-index error in all of these.
    int ValueCount(int row) const;
    // The record's value at position `field`; none when the record has no
    // value there (a short record, or field -1 for a name the header lacks).
    std::optional<std::string_view> FindValue(int row, int field) const;
    // The same with a missing value read as empty.
    std::string_view Value(int row, int field) const {
        return FindValue(row, field).value_or(std::string_view());
    }
    // The record's first values.size() values in one pass, missing ones
    // empty; returns how many of them the record has.
    int RowValues(int row, std::span<std::string_view> values) const;
    // The record as the file holds it: its values with their line ends, up
    // to the next record. Inline: a search asks for every record's.
    std::string_view RowBytes(int row) const {
        const std::string_view record = RecordData(row);
        if (row + 1 == RowCount()) return record;
        const auto start = static_cast<std::size_t>(row);
        return record.substr(0, RecordStarts[start + 1] - RecordStarts[start]);
    }
    // The header block as the file holds it, its line ends included, and
    // the bytes after the end of the data, which are never read.
    std::string_view HeaderBytes() const {
        return RecordStarts.empty() ? Data : Data.substr(0, RecordStarts.front());
    }
    std::string_view UnreadBytes() const;
    // Asks the processor to bring in the records of these rows: taken in a
    // sorted order, as good as random, each record is otherwise a wait for
    // memory of its own.
    void Prefetch(std::span<const int> rows) const;
    // The first row with fewer than `count` values; -1 when none. Known from
    // the read, without a look at any record.
    int FirstRowShorterThan(int count) const;

private:
    std::string_view RecordData(int row) const {
        if (row < 0 || row >= RowCount()) ThrowNoRow(row);
        return Data.substr(RecordStarts[static_cast<std::size_t>(row)]);
    }
    [[noreturn]] static void ThrowNoRow(int row);
    void FindRecords(std::string_view bytes, const std::stop_token& stop);

    std::unique_ptr<TFileBytes> File;
    std::unique_ptr<const std::string> Memory;
    std::string_view Bytes;  // the whole file's, from either
    std::string_view Data;  // the file's bytes up to the end of the data
    TStringList Names;
    std::vector<std::size_t, TLargeAllocator<std::size_t>> RecordStarts;  // offsets into Data
    // Each row with fewer values than every row before it: the first row
    // shorter than any count is one of these, and they are few.
    struct TShortRow {
        int Row;
        int Values;
    };
    std::vector<TShortRow> ShortRows;
};
