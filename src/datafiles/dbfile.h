#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "datafiles/TextFile.h"
#include "toolkit/StringList.h"

// Forward-only reader of a table file: the first block of lines names the
// fields, every later block is one record. A missing file reads as a table
// without records.
class TTableRecordset {
public:
    // Only mode 0 (read) exists; anything else is refused before a record set is made.
    TTableRecordset(std::string fileName, std::uint16_t mode);

    // Both return the record set's own current-record list, refilled by the
    // next call: a caller that keeps a record copies it. nullptr: no record.
    const TStringList* First();
    const TStringList* Next();
    bool Eof();

    const TStringList& FieldNames() const { return Names; }
    // The first field whose name equals `name` ignoring case; "" when there is none.
    const std::string& FieldValue(std::string_view name) const;
    const std::string& ValueAt(int index) const;

private:
    bool ReadList(TStringList& list);

    std::string FileName;
    TTextFile File;
    TStringList Names;
    TStringList Values;
};

// Names one table file; opens nothing until asked for a record set.
class TTableFile {
public:
    explicit TTableFile(std::string fileName) : FileName(std::move(fileName)) {}

    std::unique_ptr<TTableRecordset> OpenRecordset(std::uint16_t mode) const;

private:
    std::string FileName;
};
