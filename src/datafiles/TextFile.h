#pragma once

#include <string>
#include <string_view>

#include "datafiles/BufferedFile.h"
#include "datafiles/TableLines.h"

// A table file seen as lines (the rules are in TableLines.h), read block by
// block. The data ends at the end of the file or at the first 0x1A, and
// nothing after that byte is ever looked at.
class TTextFile {
public:
    bool Open(const std::string& fileName);
    void Close();
    bool IsOpen() const { return File.IsOpen(); }

    // No data left to read. Looks ahead without consuming; on a file that is
    // not open it raises the input/output error.
    bool Eof() {
        if (!Window.Eof()) return false;
        if (!File.IsOpen()) ThrowNotOpen();
        return !NextWindow();
    }
    // The next line without its line end; the caller has checked Eof. Valid
    // until the next read: a view into the read block when the line lies in
    // it whole, which is nearly always, else the line gathered in a buffer.
    std::string_view ReadLine() {
        const char* lineEnd = Window.LineEnd();
        if (LastWindow || Window.Limit() - lineEnd >= 2) return Window.TakeLine(lineEnd);
        return ReadLineAcrossBlocks(lineEnd);
    }

private:
    [[noreturn]] static void ThrowNotOpen();
    // Moves on to the next block once this one is used up; false when no
    // data is left.
    bool NextWindow();
    std::string_view ReadLineAcrossBlocks(const char* lineEnd);

    TBufferedFile File;
    // The unread data of the current block.
    TLineCursor Window;
    // No block follows this one: the file ended, or it held the 0x1A.
    bool LastWindow = true;
    std::string Gathered;
};
