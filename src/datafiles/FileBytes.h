#pragma once

#include <QFile>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

// A whole file's bytes in memory for as long as this object lives. A large
// file is mapped: reading 100 MB into fresh memory costs ten times as much,
// and the bytes are held once either way. A file of up to one read block, or
// one the system cannot map, is read. A mapped file whose pages the system
// cannot bring in, as from a damaged disc, is read as well, so the failure
// ends the bytes where a read would instead of killing the program when the
// page is touched. The bytes come in a few megabytes at a time, so a stop
// asked for meanwhile is met at the next block.
class TFileBytes {
public:
    // Brings every page of a part of a mapping in; 0, or the errno of the failure.
    using TFaultIn = std::function<int(const char* bytes, std::size_t size)>;
    static int FaultIn(const char* bytes, std::size_t size);

    TFileBytes() = default;
    // Lets a test stand in for the system bringing the pages in.
    explicit TFileBytes(TFaultIn faultIn) : FaultInPages(std::move(faultIn)) {}

    // False when the file is missing, unreadable or not a regular file. A
    // read that fails part of the way keeps the bytes before the failure.
    // Raises EStopped once `stop` is set, at the next block.
    bool Open(const std::string& fileName, std::stop_token stop = {});
    std::string_view Bytes() const { return View; }

private:
    bool Map(const std::string& fileName, std::size_t size, const std::stop_token& stop);

    TFaultIn FaultInPages = FaultIn;
    QFile Mapped;
    std::unique_ptr<char[]> Copy;
    std::string_view View;
};
