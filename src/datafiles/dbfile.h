#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "datafiles/TableBlocks.h"
#include "toolkit/StringList.h"

// One record as the record set delivers it: its values, views into the
// record set's read buffer.
using TTableRecord = std::span<const std::string_view>;

// The values as strings of their own, for a caller that keeps a record.
TStringList CopyOfRecord(std::span<const std::string_view> values);

// Forward-only reader of a table file: the first block of lines names the
// fields, every later block is one record. A missing file reads as a table
// without records.
class TTableRecordset {
public:
    // Only mode 0 (read) exists; anything else is refused before a record set is made.
    TTableRecordset(std::string fileName, std::uint16_t mode);

    // Both return the record set's own current record, valid until the next
    // call of either. nullptr: no record.
    const TTableRecord* First();
    const TTableRecord* Next();
    bool Eof();

    const TStringList& FieldNames() const { return Names; }
    // The first field whose name equals `name` ignoring case; "" when there is none.
    std::string_view FieldValue(std::string_view name) const;
    std::string_view ValueAt(int index) const;

private:
    // The next block as the current record; nullptr when none was read.
    const TTableRecord* ReadRecord();

    std::string FileName;
    TTableBlocks File;
    TStringList Names;
    TTableRecord Values;
};

// Names one table file; opens nothing until asked for a record set.
class TTableFile {
public:
    explicit TTableFile(std::string fileName) : FileName(std::move(fileName)) {}

    std::unique_ptr<TTableRecordset> OpenRecordset(std::uint16_t mode) const;

private:
    std::string FileName;
};
