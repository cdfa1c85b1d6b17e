#pragma once

#include "datafiles/BufferedFile.h"

#include <string>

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
    bool Eof();
    // The next line without its line end; the caller has checked Eof.
    void ReadLine(std::string& line);

private:
    // True when the current block still holds data; reads the next block when
    // this one is used up.
    bool DataLeft();
    void Consume(std::size_t count);

    TBufferedFile File;
    std::size_t DataInWindow = 0;  // bytes of the window before the end of data
    bool EndMarkSeen = false;
};
