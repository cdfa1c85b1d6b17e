#include "datafiles/FileBytes.h"

#include <algorithm>
#include <cerrno>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "datafiles/BufferedFile.h"
#include "toolkit/Errors.h"
#include "toolkit/Stop.h"

namespace {

// Read a piece at a time, so that a failure keeps the data before it.
constexpr std::size_t kReadPiece = 16 * TBufferedFile::BlockSize;

// A mapping's pages are brought in by blocks of this many bytes, a whole
// number of huge pages: a quarter of a second from a CD drive at 8 MB/s, the
// longest a stop waits, at a cost of a call for each 2 MB.
constexpr std::size_t kFaultInBlock = std::size_t{2} << 20;

// A kernel that does not know the advice (EINVAL) or the call (ENOSYS) brings
// the pages in as they are touched, as it always did. Any other failure means
// part of the file cannot be read, a damaged sector or a file now shorter than
// its mapping, and touching that part would kill the program.
bool PagesReadable(int faultInError) {
    return faultInError == 0 || faultInError == EINVAL || faultInError == ENOSYS;
}

}  // namespace

bool TFileBytes::Open(const std::string& fileName, std::stop_token stop) {
    TBufferedFile file;
    if (!file.Open(fileName)) return false;
    file.StopOn(stop);
    const auto size = static_cast<std::size_t>(file.Remaining());
    if (size > TBufferedFile::BlockSize && Map(fileName, size, stop)) return true;

    Copy = std::make_unique_for_overwrite<char[]>(size);
    std::size_t done = 0;
    try {
        while (done < size) {
            const std::size_t read = file.ReadUpTo(Copy.get() + done, std::min(kReadPiece, size - done));
            if (read == 0) break;
            done += read;
        }
    } catch (const EInOutError&) {
        // What was read before the failure still counts.
    }
    View = std::string_view(Copy.get(), done);
    return true;
}

bool TFileBytes::Map(const std::string& fileName, std::size_t size, const std::stop_token& stop) {
    Mapped.setFileName(QFile::decodeName(fileName.c_str()));
    if (!Mapped.open(QIODevice::ReadOnly)) return false;
    uchar* bytes = Mapped.map(0, static_cast<qint64>(size));
    const auto* const start = reinterpret_cast<const char*>(bytes);
    bool readable = bytes != nullptr;
    for (std::size_t done = 0; readable && done < size && !stop.stop_requested(); done += kFaultInBlock)
        readable = PagesReadable(FaultInPages(start + done, std::min(kFaultInBlock, size - done)));
    if (bytes != nullptr && (!readable || stop.stop_requested())) {
        // Reading the file meets the failure as an error it can stop at.
        Mapped.unmap(bytes);
        bytes = nullptr;
    }
    // The mapping outlives the open file.
    Mapped.close();
    StopIfAsked(stop);
    if (bytes == nullptr) return false;
    View = std::string_view(reinterpret_cast<const char*>(bytes), size);
    return true;
}

int TFileBytes::FaultIn([[maybe_unused]] const char* bytes, [[maybe_unused]] std::size_t size) {
#if defined(MADV_HUGEPAGE)
    // Pages read in from the disc now come in huge ones where the system can
    // hold a file so, and every later mapping of the file takes one entry
    // for 2 MB of it instead of 512: a virtual machine that charges for each
    // page entry on its first use then charges next to nothing. Advice the
    // system does not take changes nothing.
    madvise(const_cast<char*>(bytes), size, MADV_HUGEPAGE);
#endif
#if defined(MADV_POPULATE_READ)
    // Every byte is read at once anyway: mapping all the block's pages in one
    // call spares a page fault for each few of them.
    return madvise(const_cast<char*>(bytes), size, MADV_POPULATE_READ) == 0 ? 0 : errno;
#else
    // The pages are brought in as they are touched.
    return 0;
#endif
}
