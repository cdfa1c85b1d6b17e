#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/BufferedFile.h"
#include "datafiles/TableLines.h"

// A table file read block by block (the rules are in TableLines.h), each
// block's lines handed out as views into the read buffer: a million records
// read without copying a value. The data ends at the end of the file or at
// the first 0x1A, and nothing after that byte is ever looked at.
class TTableBlocks {
public:
    bool Open(const std::string& fileName);
    void Close();

    // No data left to read. Looks ahead without consuming, and without
    // moving the lines of the block read last; on a file that is not open it
    // raises the input/output error.
    bool Eof();
    // Reads the next block, up to the tab line that closes it or the end of
    // the data. True when at least one line was consumed, the tab line
    // included. A failed read ends the block with the lines whole before it.
    bool ReadBlock();
    // The lines of the block read last, as views into the read buffer: both
    // stay valid until the next block is read.
    std::span<const std::string_view> Lines() const { return {BlockLines.data(), LineCount}; }

private:
    // The part of the next block that lies whole in the unread data, its
    // lines cut into BlockLines.
    struct TCut {
        std::size_t Bytes;  // its lines with their line ends
        bool Whole;         // the block ends there
    };
    TCut CutBlock();
    // More data after the unread bytes; false when none is left.
    bool ReadMore();

    // A read buffer that takes the unread bytes of the other and what follows
    // them: the block handed out last stays in the other, untouched.
    struct TBuffer {
        std::unique_ptr<char[]> Bytes;
        std::size_t Capacity = 0;
    };

    TBufferedFile File;
    // Room for the lines of a block, grown by doubling; the first LineCount
    // of them are the block read last.
    std::vector<std::string_view> BlockLines;
    std::size_t LineCount = 0;
    TBuffer Buffers[2];
    int Current = 0;
    // The unread data, from the start of the next block.
    std::string_view Unread;
    // Nothing follows the unread data: the file ended, or it held the 0x1A.
    bool LastData = true;
};
