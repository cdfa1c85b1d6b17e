#include "model/DiscIndex.h"

#include <algorithm>

#include "datafiles/TableLines.h"
#include "toolkit/BothAtOnce.h"
#include "toolkit/Errors.h"
#include "toolkit/Stop.h"

namespace {

// From so many bytes on, the end of the data is looked for on two threads.
constexpr std::size_t kBytesOnTwoThreads = std::size_t{4} << 20;

// The data of a whole file's bytes. This first look at every byte costs
// most of a large index's read where the system maps each page of a mapped
// file on its first touch, as some virtual machines do: two threads, each
// looking at one half, take about two thirds of the time of one.
std::string_view DataOfFile(std::string_view bytes) {
    if (bytes.size() < kBytesOnTwoThreads) return DataOf(bytes);
    const std::size_t half = bytes.size() / 2;
    std::string_view firstHalf;
    std::string_view secondHalf;
    BothAtOnce([&] { firstHalf = DataOf(bytes.substr(0, half)); },
               [&] { secondHalf = DataOf(bytes.substr(half)); });
    // An end-of-data byte in the first half ends the data there, whatever follows.
    return firstHalf.size() < half ? firstHalf : bytes.substr(0, half + secondHalf.size());
}

}  // namespace

TDiscIndex TDiscIndex::Read(const std::string& fileName, std::stop_token stop) {
    TDiscIndex index;
    index.File = std::make_unique<TFileBytes>();
    if (index.File->Open(fileName, stop)) index.FindRecords(index.File->Bytes(), stop);
    return index;
}

TDiscIndex TDiscIndex::OfBytes(std::string bytes) {
    TDiscIndex index;
    index.Memory = std::make_unique<const std::string>(std::move(bytes));
    index.FindRecords(*index.Memory, {});
    return index;
}

void TDiscIndex::FindRecords(std::string_view bytes, const std::stop_token& stop) {
    Bytes = bytes;
    Data = DataOfFile(bytes);
    const char* const firstRecord = ReadBlock(Data, [&](std::string_view name) {
        Names.Add(std::string(name));
        return true;
    });
    // Only where each record starts is kept; its values are found when asked for.
    // Room for records of kFewestRecordBytes each is set aside at once: the
    // pages past the last record are never written and so cost no memory,
    // while growing the list would copy it and hold two copies at once.
    constexpr std::size_t kFewestRecordBytes = 64;
    RecordStarts.reserve(static_cast<std::size_t>(Data.end() - firstRecord) / kFewestRecordBytes);
    for (TBlockCursor records(Data, firstRecord); !records.Eof();) {
        const int row = RowCount();
        if (row % RowsBetweenStops == 0) StopIfAsked(stop);
        RecordStarts.push_back(static_cast<std::size_t>(records.Position() - Data.data()));
        const int values = records.SkipBlock();
        if (ShortRows.empty() || values < ShortRows.back().Values) ShortRows.push_back({row, values});
    }
}

std::string_view TDiscIndex::UnreadBytes() const { return Bytes.substr(Data.size()); }

void TDiscIndex::Prefetch(std::span<const int> rows) const {
    // Where the records start first, then their bytes: the waits overlap
    // rather than follow one another.
    for (const int row : rows) __builtin_prefetch(&RecordStarts[static_cast<std::size_t>(row)]);
    for (const int row : rows) __builtin_prefetch(Data.data() + RecordStarts[static_cast<std::size_t>(row)]);
}

int TDiscIndex::FirstRowShorterThan(int count) const {
    const auto found = std::find_if(ShortRows.begin(), ShortRows.end(),
                                    [&](const TShortRow& shortRow) { return shortRow.Values < count; });
    return found == ShortRows.end() ? -1 : found->Row;
}

void TDiscIndex::ThrowNoRow(int row) { throw EListError(row); }

int TDiscIndex::ValueCount(int row) const {
    int count = 0;
    ReadBlock(RecordData(row), [&](std::string_view) {
        ++count;
        return true;
    });
    return count;
}

std::optional<std::string_view> TDiscIndex::FindValue(int row, int field) const {
    const std::string_view record = RecordData(row);
    if (field < 0) return std::nullopt;
    std::optional<std::string_view> found;
    int position = 0;
    ReadBlock(record, [&](std::string_view line) {
        if (position++ < field) return true;
        found = line;
        return false;
    });
    return found;
}

int TDiscIndex::RowValues(int row, std::span<std::string_view> values) const {
    const std::string_view record = RecordData(row);
    std::size_t count = 0;
    if (!values.empty()) {
        ReadBlock(record, [&](std::string_view line) {
            values[count++] = line;
            return count < values.size();
        });
    }
    std::fill(values.begin() + static_cast<std::ptrdiff_t>(count), values.end(), std::string_view());
    return static_cast<int>(count);
}
