#include "datafiles/TableBlocks.h"

#include <algorithm>
#include <cstring>

#include "toolkit/Errors.h"

bool TTableBlocks::Open(const std::string& fileName) {
    Close();
    LastData = false;
    if (File.Open(fileName)) return true;
    LastData = true;
    return false;
}

void TTableBlocks::Close() {
    File.Close();
    Unread = {};
    LineCount = 0;
    LastData = true;
}

bool TTableBlocks::Eof() {
    if (!Unread.empty()) return false;
    if (!File.IsOpen()) throw EInOutError(kFileNotOpen);
    return !ReadMore();
}

TTableBlocks::TCut TTableBlocks::CutBlock() {
    // The lines go in through pointers of our own, which stay in registers.
    // A push_back reloads the vector's end after every line, since storing
    // the line's pointer might have changed it, and each line then waits for
    // the store of the one before.
    std::string_view* out = BlockLines.data();
    std::string_view* limit = out + BlockLines.size();
    bool closed = false;
    const char* const stop = ForEachLine(Unread, !LastData, [&](std::string_view line) {
        closed = IsTabLine(line);
        if (closed) return false;
        if (out == limit) {
            const auto used = static_cast<std::size_t>(out - BlockLines.data());
            BlockLines.resize(std::max<std::size_t>(16, 2 * BlockLines.size()));
            out = BlockLines.data() + used;
            limit = BlockLines.data() + BlockLines.size();
        }
        *out++ = line;
        return true;
    });
    LineCount = static_cast<std::size_t>(out - BlockLines.data());
    return {static_cast<std::size_t>(stop - Unread.data()), closed || LastData};
}

bool TTableBlocks::ReadBlock() {
    TCut cut = CutBlock();
    try {
        // At most once a read buffer: the block goes on past the data read.
        while (!cut.Whole) {
            ReadMore();
            cut = CutBlock();
        }
    } catch (const EInOutError&) {
        cut = CutBlock();
    }
    Unread.remove_prefix(cut.Bytes);
    return cut.Bytes > 0;
}

bool TTableBlocks::ReadMore() {
    if (LastData) return false;
    TBuffer& next = Buffers[1 - Current];
    const std::size_t kept = Unread.size();
    if (next.Capacity < kept + TBufferedFile::BlockSize) {
        // Only a block longer than a read buffer grows it, by doubling, so
        // that reading it costs a copy of it a few times at most.
        next.Capacity = std::max(kept + TBufferedFile::BlockSize, 2 * next.Capacity);
        next.Bytes = std::make_unique_for_overwrite<char[]>(next.Capacity);
    }
    if (kept > 0) std::memcpy(next.Bytes.get(), Unread.data(), kept);
    Current = 1 - Current;
    Unread = {next.Bytes.get(), kept};
    // A read of a whole block goes straight into the buffer.
    const std::size_t read = File.ReadUpTo(next.Bytes.get() + kept, TBufferedFile::BlockSize);
    // Looked for once per read, so the line scan stays a plain search for CR.
    const std::string_view data = DataOf({next.Bytes.get() + kept, read});
    LastData = data.size() < TBufferedFile::BlockSize;
    Unread = {next.Bytes.get(), kept + data.size()};
    return !data.empty();
}
