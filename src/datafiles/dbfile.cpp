/*
 * Reads a table file forward through TTableBlocks. First reopens the file, copies the header
 * block's lines into Names as owned strings, then reads the first record; Next reads each later
 * block. The current record is a span of views into the block reader's buffer and is replaced by
 * every read, so only Names outlives the next call.
 */
#include "datafiles/dbfile.h"

#include "toolkit/Errors.h"

namespace {

constexpr std::uint16_t kOpenRead = 0;

}  // namespace

TStringList CopyOfRecord(std::span<const std::string_view> values) {
    TStringList copy;
    for (const std::string_view value : values) copy.Add(std::string(value));
    return copy;
}

TTableRecordset::TTableRecordset(std::string fileName, std::uint16_t mode) : FileName(std::move(fileName)) {
    if (mode != kOpenRead) throw Exception("Invalid mode for open. Only fmOpenRead is supported.");
    First();
}

const TTableRecord* TTableRecordset::First() {
    // The values point into the buffers of the file about to be read again.
    Values = {};
    File.Close();
    if (!File.Open(FileName)) return nullptr;
    const bool headerRead = File.ReadBlock();
    // The header is copied whatever ReadBlock returned: when no block was read, the span is empty
    // and Names ends up empty.
    Names = CopyOfRecord(File.Lines());
    if (!headerRead) return nullptr;
    return ReadRecord();
}

const TTableRecord* TTableRecordset::Next() {
    // Eof reads ahead once the buffer is used up, so ReadRecord is reached only while data is
    // left.
    if (Eof()) return nullptr;
    return ReadRecord();
}

const TTableRecord* TTableRecordset::ReadRecord() {
    const bool read = File.ReadBlock();
    // Values is replaced even when nothing was read; the span is then empty, so ValueAt gives ""
    // instead of views into an old block.
    Values = File.Lines();
    return read ? &Values : nullptr;
}

bool TTableRecordset::Eof() { return File.Eof(); }

std::string_view TTableRecordset::FieldValue(std::string_view name) const {
    return ValueAt(Names.IndexOf(name));
}

std::string_view TTableRecordset::ValueAt(int index) const {
    // Any index outside the current values, negative included, gives an empty view rather than
    // failing.
    if (index < 0 || index >= static_cast<int>(Values.size())) return {};
    return Values[static_cast<std::size_t>(index)];
}

std::unique_ptr<TTableRecordset> TTableFile::OpenRecordset(std::uint16_t mode) const {
    return std::make_unique<TTableRecordset>(FileName, mode);
}
