#pragma once

#include <cstring>
#include <string_view>

#include "datafiles/ByteScan.h"
#include "toolkit/Errors.h"

// The line and block rules of a table file. The streaming reader behind the
// record set and the disc index, which keeps a whole file in memory, both cut
// lines and blocks with these, so a table reads the same through either.

constexpr char kEndOfData = 0x1A;

// The data of these bytes: everything before the first end-of-data byte.
inline std::string_view DataOf(std::string_view bytes) {
    const void* mark = std::memchr(bytes.data(), kEndOfData, bytes.size());
    if (mark == nullptr) return bytes;
    return bytes.substr(0, static_cast<std::size_t>(static_cast<const char*>(mark) - bytes.data()));
}

// A line holding exactly one tab closes a block; it is never a value.
inline bool IsTabLine(std::string_view line) { return line.size() == 1 && line[0] == '\t'; }

// Lines of data that lies in memory, front to back. A line ends at CR, and
// one LF right after the CR belongs to the line end; a lone LF is text.
class TLineCursor {
public:
    TLineCursor() = default;
    explicit TLineCursor(std::string_view data) : Cursor(data.data()), End(data.data() + data.size()) {}

    bool Eof() const { return Cursor == End; }
    const char* Position() const { return Cursor; }
    const char* Limit() const { return End; }

    // Where the next line's text ends: its CR, or the end of the data.
    const char* LineEnd() const { return FindByte(Cursor, End, '\r'); }
    // The text up to `lineEnd` (from LineEnd), moving past the line end.
    std::string_view TakeLine(const char* lineEnd) {
        const std::string_view line(Cursor, static_cast<std::size_t>(lineEnd - Cursor));
        Cursor = lineEnd;
        if (Cursor < End) {
            ++Cursor;
            SkipLineFeed();
        }
        return line;
    }
    // Past an LF right at the cursor: the rest of a line end whose CR came
    // just before this data began.
    void SkipLineFeed() {
        if (Cursor < End && *Cursor == '\n') ++Cursor;
    }
    std::string_view ReadLine() { return TakeLine(LineEnd()); }

private:
    const char* Cursor = nullptr;
    const char* End = nullptr;
};

// Reads one block from `lines` (anything with Eof and ReadLine): hands each
// line to `take` in file order, up to the tab line that closes the block or
// the end of the data; `take` returns false to stop early. The result is true
// when at least one line was consumed, the tab line included. A failed read
// ends the block with the lines taken before it.
template <typename Lines, typename Take>
bool ReadBlock(Lines& lines, Take&& take) {
    bool lineRead = false;
    try {
        while (!lines.Eof()) {
            const std::string_view line = lines.ReadLine();
            lineRead = true;
            if (IsTabLine(line) || !take(line)) break;
        }
    } catch (const EInOutError&) {
        // The lines taken so far stay; the caller sees a shorter block.
    }
    return lineRead;
}
