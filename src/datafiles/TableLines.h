#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "datafiles/ByteScan.h"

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

// Hands the lines of data in memory to `take`, front to back, until it
// returns false; returns where the next line starts. A line ends at CR, and
// one LF right after the CR belongs to the line end; a lone LF is text. When
// `moreMayFollow`, the data is not all there yet: a line whose line end may
// go on past it (its CR in the last byte, or no CR at all) is left for
// later, and reading stops at its start.
template <typename Take>
const char* ForEachLine(std::string_view data, bool moreMayFollow, Take&& take) {
    const char* start = data.data();
    const char* const end = start + data.size();
    bool taking = true;
    // The last byte is left out of the search: every CR found then has a
    // byte after it to look at for an LF, without a look at where the data
    // ends first.
    const std::size_t searched = data.empty() ? 0 : data.size() - 1;
    ForEachByte(data.substr(0, searched), '\r', [&](const char* carriageReturn) {
        const std::string_view line(start, static_cast<std::size_t>(carriageReturn - start));
        start = carriageReturn + 1 + (carriageReturn[1] == '\n');
        taking = take(line);
        return taking;
    });
    if (taking && start < end && !moreMayFollow) {
        // The last line, ended by a CR in the last byte or by the data.
        const bool lineEnd = end[-1] == '\r';
        take(std::string_view(start, static_cast<std::size_t>(end - start) - lineEnd));
        start = end;
    }
    return start;
}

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
    // the end of the data when no tab line closes it. Returns how many lines
    // it has before its tab line, counted while its bytes are at hand.
    int SkipBlock() {
        const char* const from = Cursor;
        for (const char* tab = Tabs.Next(from); tab != End; tab = Tabs.Next(tab + 1)) {
            const bool startsLine =
                tab == from || tab[-1] == '\r' || (tab[-1] == '\n' && tab - 2 >= from && tab[-2] == '\r');
            if (!startsLine || (tab + 1 != End && tab[1] != '\r')) continue;
            Cursor = tab + 1 == End ? End : PastLineEnd(tab + 1, End);
            // Each line before the tab line ends with a CR before it.
            return static_cast<int>(CountBytes(from, tab, End, '\r'));
        }
        Cursor = End;
        // The last line may end with the data instead of a line end.
        const bool endsWithLineEnd =
            End[-1] == '\r' || (End[-1] == '\n' && End - 2 >= from && End[-2] == '\r');
        return static_cast<int>(CountBytes(from, End, End, '\r')) + (endsWithLineEnd ? 0 : 1);
    }

private:
    const char* Cursor;
    const char* End;
    TByteFinder Tabs;
};

// Reads the block at the start of `data`: hands each line to `take` in file
// order, up to the tab line that closes the block or the end of the data;
// `take` returns false to stop early. Returns where reading stopped: past the
// tab line, or past the line that `take` turned down.
template <typename Take>
const char* ReadBlock(std::string_view data, Take&& take) {
    return ForEachLine(data, false, [&](std::string_view line) { return !IsTabLine(line) && take(line); });
}
