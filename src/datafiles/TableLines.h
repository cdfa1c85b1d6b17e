#pragma once

#include <bit>
#include <cstdint>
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

// Past the line end whose CR is at `carriageReturn`: the CR, and one LF right
// after it if the data has one.
inline const char* PastLineEnd(const char* carriageReturn, const char* end) {
    const char* next = carriageReturn + 1;
    return next < end && *next == '\n' ? next + 1 : next;
}

// Lines of data that lies in memory, front to back. A line ends at CR, and
// one LF right after the CR belongs to the line end; a lone LF is text.
class TLineCursor {
public:
    TLineCursor() = default;
    explicit TLineCursor(std::string_view data)
        : Cursor(data.data()), End(data.data() + data.size()), CarriageReturns(data, '\r') {}

    bool Eof() const { return Cursor == End; }
    const char* Position() const { return Cursor; }
    const char* Limit() const { return End; }

    // Where the next line's text ends: its CR, or the end of the data.
    const char* LineEnd() { return CarriageReturns.Next(Cursor); }
    // The text up to `lineEnd`, from LineEnd, moving past the line end.
    std::string_view TakeLine(const char* lineEnd) {
        const std::string_view line(Cursor, static_cast<std::size_t>(lineEnd - Cursor));
        Cursor = lineEnd < End ? PastLineEnd(lineEnd, End) : End;
        return line;
    }
    std::string_view ReadLine() { return TakeLine(LineEnd()); }
    // Past an LF right at the cursor: the rest of a line end whose CR came
    // just before this data began.
    void SkipLineFeed() {
        if (Cursor < End && *Cursor == '\n') ++Cursor;
    }

private:
    const char* Cursor = nullptr;
    const char* End = nullptr;
    TByteFinder CarriageReturns;
};

// Where the blocks of data in memory lie, for a reader that wants that and not
// their lines. This is the block rule applied to the tabs alone: a tab is a
// tab line when a line starts at it (at the block's start, after a CR, or
// after the LF of a CR LF) and a CR or the end of the data follows it.
class TBlockCursor {
public:
    TBlockCursor(std::string_view data, const char* position)
        : Cursor(position), End(data.data() + data.size()), Tabs(data, '\t') {}

    bool Eof() const { return Cursor == End; }
    const char* Position() const { return Cursor; }

    // Past the block at the cursor: past the line end of its tab line, or to
    // the end of the data when no tab line closes it.
    void SkipBlock() {
        const char* const from = Cursor;
        for (const char* tab = Tabs.Next(from); tab != End; tab = Tabs.Next(tab + 1)) {
            const bool startsLine =
                tab == from || tab[-1] == '\r' || (tab[-1] == '\n' && tab - 2 >= from && tab[-2] == '\r');
            if (!startsLine || (tab + 1 != End && tab[1] != '\r')) continue;
            Cursor = tab + 1 == End ? End : PastLineEnd(tab + 1, End);
            return;
        }
        Cursor = End;
    }

private:
    const char* Cursor;
    const char* End;
    TByteFinder Tabs;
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
