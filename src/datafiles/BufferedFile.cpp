#include "datafiles/BufferedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "toolkit/Errors.h"
#include "toolkit/Stop.h"

namespace {

// The run-time library's code for a failed read, when the system gives none.
constexpr int kDiskReadError = 100;

// A read straight into its destination takes at most this much at a time: an
// eighth of a second from a CD drive, and so the longest a stop waits.
constexpr std::size_t kLargestRead = 16 * TBufferedFile::BlockSize;

}  // namespace

bool TBufferedFile::Open(const std::string& fileName) {
    Close();
    std::error_code error;
    const std::filesystem::path path(fileName);
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return false;
    Handle.reset(std::fopen(fileName.c_str(), "rb"));
    if (!Handle) return false;
    // Our blocks are large already; a second buffer inside stdio would only copy.
    std::setvbuf(Handle.get(), nullptr, _IONBF, 0);
    if (!Block) Block = std::make_unique_for_overwrite<char[]>(BlockSize);
    FileSize = size;
    Position = Filled = 0;
    Consumed = 0;
    return true;
}

void TBufferedFile::Close() {
    Handle.reset();
    Position = Filled = 0;
    Consumed = FileSize = 0;
}

bool TBufferedFile::Fill() {
    if (Position < Filled) return true;
    Consumed += Filled;
    Position = Filled = 0;
    Filled = ReadFromFile(Block.get(), BlockSize);
    return Filled > 0;
}

std::size_t TBufferedFile::ReadFromFile(char* destination, std::size_t count) {
    if (!Handle) return 0;
    StopIfAsked(Stop);
    const std::size_t read = std::fread(destination, 1, count, Handle.get());
    if (read == 0 && std::ferror(Handle.get())) throw EInOutError(errno != 0 ? errno : kDiskReadError);
    // A file that grew since it was opened is read only up to the size it had then.
    return static_cast<std::size_t>(std::min<std::uint64_t>(read, FileSize - Consumed));
}

std::size_t TBufferedFile::ReadUpTo(char* destination, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        if (Position == Filled && count - done >= BlockSize) {
            // A read of a block or more goes straight to its destination
            // rather than through the block.
            Consumed += Filled;
            Position = Filled = 0;
            const std::size_t read = ReadFromFile(destination + done, std::min(count - done, kLargestRead));
            if (read == 0) break;
            Consumed += read;
            done += read;
            continue;
        }
        if (!Fill()) break;
        const std::string_view window = Window();
        const std::size_t part = std::min(count - done, window.size());
        std::memcpy(destination + done, window.data(), part);
        Consume(part);
        done += part;
    }
    return done;
}

std::string_view TBufferedFile::Take(std::size_t count, std::string& scratch) {
    if (Fill() && Window().size() >= count) {
        const std::string_view taken = Window().substr(0, count);
        Consume(count);
        return taken;
    }
    scratch.resize(static_cast<std::size_t>(std::min<std::uint64_t>(count, Remaining())));
    scratch.resize(ReadUpTo(scratch.data(), scratch.size()));
    return scratch;
}

void TBufferedFile::Read(char* destination, std::size_t count) {
    if (ReadUpTo(destination, count) != count) throw EReadError();
}

void TBufferedFile::Skip(std::uint64_t count) {
    if (count > Remaining()) throw EReadError();
    while (count > 0 && Fill()) {
        const std::size_t part = static_cast<std::size_t>(std::min<std::uint64_t>(count, Window().size()));
        Consume(part);
        count -= part;
    }
    if (count > 0) throw EReadError();
}
