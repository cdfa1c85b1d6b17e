#include "model/DiscIndex.h"

#include <algorithm>

#include "datafiles/BufferedFile.h"
#include "datafiles/TableLines.h"
#include "toolkit/Errors.h"

namespace {

// Read a piece at a time, so that a read failure keeps the data before it,
// as the streaming reader keeps the lines read before one.
constexpr std::size_t kReadPiece = 16 * TBufferedFile::BlockSize;

}  // namespace

TDiscIndex TDiscIndex::Read(const std::string& fileName) {
    TDiscIndex index;
    TBufferedFile file;
    if (!file.Open(fileName)) return index;
    const auto size = static_cast<std::size_t>(file.Remaining());
    index.Bytes = std::make_unique_for_overwrite<char[]>(size);
    std::size_t done = 0;
    try {
        while (done < size) {
            const std::size_t read =
                file.ReadUpTo(index.Bytes.get() + done, std::min(kReadPiece, size - done));
            if (read == 0) break;
            done += read;
        }
    } catch (const EInOutError&) {
        // What was read before the failure still counts.
    }
    file.Close();
    index.Data = DataOf(std::string_view(index.Bytes.get(), done));

    TLineCursor lines(index.Data);
    ReadBlock(lines, [&](std::string_view name) {
        index.Names.Add(std::string(name));
        return true;
    });
    while (!lines.Eof()) {
        index.RecordStarts.push_back(static_cast<std::size_t>(lines.Position() - index.Data.data()));
        ReadBlock(lines, [](std::string_view) { return true; });
    }
    return index;
}

std::string_view TDiscIndex::RecordData(int row) const {
    if (row < 0 || row >= RowCount()) throw EListError(row);
    return Data.substr(RecordStarts[static_cast<std::size_t>(row)]);
}

int TDiscIndex::ValueCount(int row) const {
    TLineCursor lines(RecordData(row));
    int count = 0;
    ReadBlock(lines, [&](std::string_view) {
        ++count;
        return true;
    });
    return count;
}

std::optional<std::string_view> TDiscIndex::FindValue(int row, int field) const {
    TLineCursor lines(RecordData(row));
    if (field < 0) return std::nullopt;
    std::optional<std::string_view> found;
    int position = 0;
    ReadBlock(lines, [&](std::string_view line) {
        if (position++ < field) return true;
        found = line;
        return false;
    });
    return found;
}

int TDiscIndex::RowValues(int row, std::span<std::string_view> values) const {
    TLineCursor lines(RecordData(row));
    std::size_t count = 0;
    if (!values.empty()) {
        ReadBlock(lines, [&](std::string_view line) {
            values[count++] = line;
            return count < values.size();
        });
    }
    std::fill(values.begin() + static_cast<std::ptrdiff_t>(count), values.end(), std::string_view());
    return static_cast<int>(count);
}
