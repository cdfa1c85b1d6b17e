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
bool TTableRecordset::ReadBlock(TStringList& list) {
    std::vector<std::string>& lines = list.Lines();
    std::size_t count = 0;
    bool lineRead = false;
    try {
        while (!File.Eof()) {
            if (count == lines.size()) lines.emplace_back();
            File.ReadLine(lines[count]);
            lineRead = true;
            if (lines[count].size() == 1 && lines[count][0] == '\t') break;
            ++count;
        }
    } catch (const EInOutError&) {
        // A failed read ends the block with the lines read before it.
    }
    lines.resize(count);
    return lineRead;
}

const TStringList* TTableRecordset::First() {
    File.Close();
    if (!File.Open(FileName)) return nullptr;
    if (!ReadBlock(Names)) return nullptr;
    if (!ReadBlock(Values)) return nullptr;
    return &Values;
}

const TStringList* TTableRecordset::Next() {
    if (Eof()) return nullptr;
    return ReadBlock(Values) ? &Values : nullptr;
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
