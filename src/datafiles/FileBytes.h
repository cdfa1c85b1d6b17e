#pragma once

#include <QFile>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/LargeMemory.h"

class TBufferedFile;

// A whole file's bytes in memory for as long as this object lives, held once.
// A large file is read into huge pages where the system offers them, which
// costs less than the system mapping the file's pages one by one; elsewhere
// it is mapped, as reading 100 MB into ordinary fresh memory costs ten times
// as much. A file of up to one read block, or one the system cannot map, is
// read. A mapped file whose pages the system cannot bring in, as from a
// damaged disc, is read as well, so the failure ends the bytes where a read
// would instead of killing the program when the page is touched.
class TFileBytes {
public:
    // How a file of more than one read block comes into memory.
    enum class TLargeFiles { Read, Map };
    static TLargeFiles LargeFilesBest() {
        return LargeMemory::HugePagesOnOffer() ? TLargeFiles::Read : TLargeFiles::Map;
    }
    // Brings every page of a mapping in; 0, or the errno of the failure.
    using TFaultIn = std::function<int(const char* bytes, std::size_t size)>;
    static int FaultIn(const char* bytes, std::size_t size);

    TFileBytes() = default;
    // Lets a test choose, and stand in for the system bringing a mapping's pages in.
    explicit TFileBytes(TLargeFiles largeFiles, TFaultIn faultIn = FaultIn)
        : LargeFiles(largeFiles), FaultInPages(std::move(faultIn)) {}

    // False when the file is missing, unreadable or not a regular file. A
    // read that fails part of the way keeps the bytes before the failure.
    bool Open(const std::string& fileName);
    std::string_view Bytes() const { return View; }

private:
    bool Map(const std::string& fileName, std::size_t size);
    void Read(const TBufferedFile& file, std::size_t size);

    TLargeFiles LargeFiles = LargeFilesBest();
    TFaultIn FaultInPages = FaultIn;
    QFile Mapped;
    std::vector<char, TLargeAllocator<char>> Copy;
    std::string_view View;
};
