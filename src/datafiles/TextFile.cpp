#include "datafiles/TextFile.h"

#include <cstring>

#include "toolkit/Errors.h"

namespace {

constexpr char kEndOfData = 0x1A;

}  // namespace

bool TTextFile::Open(const std::string& fileName) {
    Cursor = Limit = nullptr;
    EndMarkSeen = false;
    return File.Open(fileName);
}

void TTextFile::Close() {
    File.Close();
    Cursor = Limit = nullptr;
}

void TTextFile::ThrowNotOpen() { throw EInOutError(kFileNotOpen); }

bool TTextFile::NextBlock() {
    if (EndMarkSeen) return false;
    File.Consume(File.Window().size());
    if (!File.Fill()) return false;
    // Looked for once per block, so the line scan stays a plain search for CR.
    const std::string_view window = File.Window();
    Cursor = window.data();
    const void* mark = std::memchr(Cursor, kEndOfData, window.size());
    EndMarkSeen = mark != nullptr;
    Limit = EndMarkSeen ? static_cast<const char*>(mark) : Cursor + window.size();
    return Cursor < Limit;
}

void TTextFile::ReadLine(std::string& line) {
    line.clear();
    while (DataLeft()) {
        const auto* cr =
            static_cast<const char*>(std::memchr(Cursor, '\r', static_cast<std::size_t>(Limit - Cursor)));
        if (cr == nullptr) {
            line.append(Cursor, Limit);
            Cursor = Limit;
            continue;
        }
        line.append(Cursor, cr);
        Cursor = cr + 1;
        if (DataLeft() && *Cursor == '\n') ++Cursor;
        return;
    }
}
