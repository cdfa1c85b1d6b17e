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

// Lines of data that lies in memory, front to back. A line ends at CR, and
// one LF right after the CR belongs to the line end; a lone LF is text.
//
// The CRs are found 64 bytes at a time as one bit each, so that the lines in
// those bytes are then taken without a search, and without the mispredicted
// branch that ends a search within a dozen bytes.
class TLineCursor {
public:
    TLineCursor() = default;
    explicit TLineCursor(std::string_view data)
        : Cursor(data.data()), End(data.data() + data.size()), Block(data.data()), Ends(EndsInBlock()) {}

    bool Eof() const { return Cursor == End; }
    const char* Position() const { return Cursor; }
    const char* Limit() const { return End; }

    // Where the next line's text ends: its CR, or the end of the data.
    const char* LineEnd() {
        while (Ends == 0) {
            if (End - Block <= kBlockBytes) return End;
            Block += kBlockBytes;
            Ends = EndsInBlock();
            // An LF after a CR at the end of the last block may have moved the cursor in.
            if (Cursor > Block) Ends &= ~std::uint64_t{0} << (Cursor - Block);
        }
        return Block + std::countr_zero(Ends);
    }
    // The text up to `lineEnd`, which LineEnd just gave, moving past the line end.
    std::string_view TakeLine(const char* lineEnd) {
        const std::string_view line(Cursor, static_cast<std::size_t>(lineEnd - Cursor));
        Cursor = lineEnd;
        if (Cursor < End) {
            Ends &= Ends - 1;
            ++Cursor;
            SkipLineFeed();
        }
        return line;
    }
    std::string_view ReadLine() { return TakeLine(LineEnd()); }
    // Past an LF right at the cursor: the rest of a line end whose CR came
    // just before this data began.
    void SkipLineFeed() {
        if (Cursor < End && *Cursor == '\n') ++Cursor;
    }

private:
    static constexpr std::ptrdiff_t kBlockBytes = 64;

    std::uint64_t EndsInBlock() const {
        if (End - Block >= kBlockBytes) return ByteBits64(Block, '\r');
        std::uint64_t ends = 0;
        for (std::ptrdiff_t i = 0; i < End - Block; ++i) ends |= std::uint64_t{Block[i] == '\r'} << i;
        return ends;
    }

    const char* Cursor = nullptr;
    const char* End = nullptr;
    const char* Block = nullptr;  // the 64 bytes that Ends describes
    std::uint64_t Ends = 0;       // the CRs from the cursor to the end of the block
};

// Just past the block that starts at `from`: past the line end of its tab
// line, or at `end` when no tab line closes it. This is the block rule for a
// reader that wants where blocks lie and not their lines: it looks at the tabs
// only, and a tab is a tab line when a line starts at it (at `from`, after a
// CR, or after the LF of a CR LF) and a CR or the end follows it.
inline const char* SkipBlock(const char* from, const char* end) {
    for (const char* tab = from;; ++tab) {
        tab = static_cast<const char*>(std::memchr(tab, '\t', static_cast<std::size_t>(end - tab)));
        if (tab == nullptr) return end;
        const bool startsLine =
            tab == from || tab[-1] == '\r' || (tab[-1] == '\n' && tab - 2 >= from && tab[-2] == '\r');
        if (!startsLine || (tab + 1 != end && tab[1] != '\r')) continue;
        TLineCursor rest(std::string_view(tab, static_cast<std::size_t>(end - tab)));
        rest.ReadLine();
        return rest.Position();
    }
}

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
