#include "datafiles/TableBlocks.h"

#include <algorithm>
#include <cstring>

#include "toolkit/Errors.h"

bool TTableBlocks::Open(const std::string& fileName) {
    Unread = {};
    LastData = false;
    if (File.Open(fileName)) return true;
    LastData = true;
    return false;
}

void TTableBlocks::Close() {
    File.Close();
    Unread = {};
    LastData = true;
}

bool TTableBlocks::Eof() {
    if (!Unread.empty()) return false;
    if (!File.IsOpen()) throw EInOutError(kFileNotOpen);
    return !ReadMore();
}

TTableBlocks::TCut TTableBlocks::CutBlock(std::vector<std::string_view>& lines) const {
    lines.clear();
    bool closed = false;
    const char* const stop = ForEachLine(Unread, !LastData, [&](std::string_view line) {
        closed = IsTabLine(line);
        if (!closed) lines.push_back(line);
        return !closed;
    });
    return {static_cast<std::size_t>(stop - Unread.data()), closed || LastData};
}

bool TTableBlocks::ReadBlock(std::vector<std::string_view>& lines) {
    TCut cut = CutBlock(lines);
    try {
        // At most once a read buffer: the block goes on past the data read.
        while (!cut.Whole) {
            ReadMore();
            cut = CutBlock(lines);
        }
    } catch (const EInOutError&) {
        cut = CutBlock(lines);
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
