#include "datafiles/TextFile.h"

#include "toolkit/Errors.h"

#include <cstring>

namespace {

constexpr char kEndOfData = 0x1A;

}  // namespace

bool TTextFile::Open(const std::string& fileName) {
    DataInWindow = 0;
    EndMarkSeen = false;
    return File.Open(fileName);
}

void TTextFile::Close() { File.Close(); }

bool TTextFile::DataLeft() {
    if (DataInWindow > 0) return true;
    if (EndMarkSeen || !File.Fill()) return false;
    // Looked for once per block, so the line scan below stays a plain search for CR.
    const std::string_view window = File.Window();
    const void* mark = std::memchr(window.data(), kEndOfData, window.size());
    EndMarkSeen = mark != nullptr;
    DataInWindow = EndMarkSeen ? static_cast<std::size_t>(static_cast<const char*>(mark) - window.data())
                               : window.size();
    return DataInWindow > 0;
}

void TTextFile::Consume(std::size_t count) {
    File.Consume(count);
    DataInWindow -= count;
}

bool TTextFile::Eof() {
    if (!File.IsOpen()) throw EInOutError(kFileNotOpen);
    return !DataLeft();
}

void TTextFile::ReadLine(std::string& line) {
    line.clear();
    while (DataLeft()) {
        const char* data = File.Window().data();
        const void* cr = std::memchr(data, '\r', DataInWindow);
        if (cr == nullptr) {
            line.append(data, DataInWindow);
            Consume(DataInWindow);
            continue;
        }
        const auto length = static_cast<std::size_t>(static_cast<const char*>(cr) - data);
        line.append(data, length);
        Consume(length + 1);
        if (DataLeft() && File.Window().front() == '\n') Consume(1);
        return;
    }
}
