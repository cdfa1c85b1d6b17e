#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

// A read-only file read forward in large blocks: the readers scan and copy
// straight out of the current block instead of paying a call per byte.
class TBufferedFile {
public:
    // Small enough to stay in the processor's cache while the system copies a
    // block in and the reader goes through it: a quarter of a megabyte spent
    // twice the system time of this size on the million-record index.
    static constexpr std::size_t BlockSize = 64 * 1024;

    // False when the file is missing, unreadable or not a regular file.
    bool Open(const std::string& fileName);
    // From now on every read first looks at `stop` and raises EStopped when
    // it is set, so a file is left at its next block however large a read.
    void StopOn(std::stop_token stop) { Stop = std::move(stop); }
    void Close();
    bool IsOpen() const { return Handle != nullptr; }

    // The bytes of the current block not consumed yet.
    std::string_view Window() const { return {Block.get() + Position, Filled - Position}; }
    void Consume(std::size_t count) { Position += count; }
    // Reads the next block once the window is used up; false at the end of the
    // file. A failed read raises the input/output error.
    bool Fill();

    // Bytes from the read position to the end of the file.
    std::uint64_t Remaining() const { return FileSize - Consumed - Position; }
    // As many of `count` bytes as the file still has; returns how many.
    std::size_t ReadUpTo(char* destination, std::size_t count);
    // The next `count` bytes, fewer only where the file ends: a view into the
    // current block when they lie there whole, else gathered into `scratch`.
    // Valid until the next read.
    std::string_view Take(std::size_t count, std::string& scratch);
    // Exactly `count` bytes, or the read error when the file ends first.
    void Read(char* destination, std::size_t count);
    void Skip(std::uint64_t count);

private:
    // Up to `count` bytes from the file itself, none at its end; a failed
    // read raises the input/output error.
    std::size_t ReadFromFile(char* destination, std::size_t count);

    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<std::FILE, CloseFile> Handle;
    std::stop_token Stop;
    std::unique_ptr<char[]> Block;
    std::size_t Position = 0;
    std::size_t Filled = 0;
    std::uint64_t Consumed = 0;  // bytes of the file before the current block
    std::uint64_t FileSize = 0;
};
