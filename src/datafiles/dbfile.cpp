#include "datafiles/dbfile.h"

#include "toolkit/Errors.h"

namespace {

constexpr std::uint16_t kOpenRead = 0;

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

TTableRecordset::TTableRecordset(std::string fileName, std::uint16_t mode) : FileName(std::move(fileName)) {
    if (mode != kOpenRead) throw Exception("Invalid mode for open. Only fmOpenRead is supported.");
    First();
}

// Lines go straight into the list's existing strings, so a table of many
// records of the same shape reads without allocating once it is under way.
bool TTableRecordset::ReadList(TStringList& list) {
    std::vector<std::string>& lines = list.Lines();
    std::size_t count = 0;
    const bool lineRead = ReadBlock(File, [&](std::string_view line) {
        if (count == lines.size()) lines.emplace_back();
        lines[count++].assign(line);
        return true;
    });
    lines.resize(count);
    return lineRead;
}

const TStringList* TTableRecordset::First() {
    File.Close();
    if (!File.Open(FileName)) return nullptr;
    if (!ReadList(Names)) return nullptr;
    if (!ReadList(Values)) return nullptr;
    return &Values;
}

const TStringList* TTableRecordset::Next() {
    if (Eof()) return nullptr;
    return ReadList(Values) ? &Values : nullptr;
}

bool TTableRecordset::Eof() { return File.Eof(); }

const std::string& TTableRecordset::FieldValue(std::string_view name) const {
    return ValueAt(Names.IndexOf(name));
}

const std::string& TTableRecordset::ValueAt(int index) const {
    if (index < 0 || index >= Values.Count()) return EmptyText();
    return Values.Lines()[static_cast<std::size_t>(index)];
}

std::unique_ptr<TTableRecordset> TTableFile::OpenRecordset(std::uint16_t mode) const {
    return std::make_unique<TTableRecordset>(FileName, mode);
}
