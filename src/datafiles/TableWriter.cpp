#include "datafiles/TableWriter.h"

#include <algorithm>

namespace {

// A value that begins with a line feed, written after a line ended by CR
// alone, would be read as the second half of a CR LF: such a table is written
// with CR LF, which keeps the line feed the value's own.
bool NeedsCrLf(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with('\n'); });
}

void AppendBlock(std::string& out, const std::vector<std::string>& lines, std::string_view lineEnd) {
    for (const std::string& line : lines) {
        out += line;
        out += lineEnd;
    }
    out += '\t';
    out += lineEnd;
}

std::string_view Ending(TLineEnd lineEnd) { return lineEnd == TLineEnd::Cr ? "\r" : "\r\n"; }

}  // namespace

TLineEnd LineEndOf(std::string_view bytes) {
    const std::size_t cr = bytes.find('\r');
    if (cr == std::string_view::npos || cr + 1 == bytes.size() || bytes[cr + 1] == '\n') return TLineEnd::CrLf;
    return TLineEnd::Cr;
}

std::string BlockBytes(const std::vector<std::string>& lines, TLineEnd lineEnd) {
    std::string out;
    AppendBlock(out, lines, Ending(NeedsCrLf(lines) ? TLineEnd::CrLf : lineEnd));
    return out;
}

std::string TableBytes(const std::vector<std::string>& fieldNames,
                       const std::vector<std::vector<std::string>>& records, TLineEnd lineEnd) {
    const bool crLf = NeedsCrLf(fieldNames) ||
                      std::any_of(records.begin(), records.end(), [](const auto& record) { return NeedsCrLf(record); });
    const std::string_view ending = Ending(crLf ? TLineEnd::CrLf : lineEnd);
    std::string out;
    AppendBlock(out, fieldNames, ending);
    for (const auto& record : records) AppendBlock(out, record, ending);
    return out;
}
