#pragma once

#include <string>

#include "datafiles/BufferedFile.h"

// A table file seen as lines: a line ends at CR, with one LF right after it
// swallowed too; a lone LF is text. The data ends at the end of the file or at
// the first 0x1A, and nothing after that byte is ever looked at.
class TTextFile {
public:
    bool Open(const std::string& fileName);
    void Close();
    bool IsOpen() const { return File.IsOpen(); }

    // No data left to read. Looks ahead without consuming; on a file that is
    // not open it raises the input/output error.
    bool Eof() {
        if (Cursor < Limit) return false;
        if (!File.IsOpen()) ThrowNotOpen();
        return !DataLeft();
    }
    // The next line without its line end; the caller has checked Eof.
    void ReadLine(std::string& line);

private:
    [[noreturn]] static void ThrowNotOpen();
    // True while data is left; moves on to the next block once this one is
    // used up.
    bool DataLeft() { return Cursor < Limit || NextBlock(); }
    bool NextBlock();

    TBufferedFile File;
    // The unread data of the current block. Lines are cut straight out of it,
    // so a line costs one search for CR and one copy.
    const char* Cursor = nullptr;
    const char* Limit = nullptr;
    bool EndMarkSeen = false;
};
