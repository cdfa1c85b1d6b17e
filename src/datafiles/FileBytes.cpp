#include "datafiles/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "datafiles/BufferedFile.h"
#include "toolkit/Errors.h"

namespace {

// Read a piece at a time, so that a failure keeps the data before it.
constexpr std::size_t kReadPiece = 16 * TBufferedFile::BlockSize;
// From so many bytes on, a file is read in two halves at once.
constexpr std::size_t kBytesOnTwoThreads = std::size_t{4} << 20;

// A kernel that does not know the advice (EINVAL) or the call (ENOSYS) brings
// the pages in as they are touched, as it always did. Any other failure means
// part of the file cannot be read, a damaged sector or a file now shorter than
// its mapping, and touching that part would kill the program.
bool PagesReadable(int faultInError) {
    return faultInError == 0 || faultInError == EINVAL || faultInError == ENOSYS;
}

// Reads bytes [from, to) of the file into the same places of `bytes`;
// returns how many of them came before the file ended or a read failed.
std::size_t ReadStretch(const TBufferedFile& file, char* bytes, std::size_t from, std::size_t to) {
    std::size_t done = from;
    try {
        while (done < to) {
            const std::size_t read = file.ReadAt(bytes + done, std::min(kReadPiece, to - done), done);
            if (read == 0) break;
            done += read;
        }
    } catch (const EInOutError&) {
        // What was read before the failure still counts.
    }
    return done - from;
}

}  // namespace

bool TFileBytes::Open(const std::string& fileName) {
    TBufferedFile file;
    if (!file.Open(fileName)) return false;
    const auto size = static_cast<std::size_t>(file.Remaining());
    if (size > TBufferedFile::BlockSize && LargeFiles == TLargeFiles::Map && Map(fileName, size)) return true;
    Read(file, size);
    return true;
}

void TFileBytes::Read(const TBufferedFile& file, std::size_t size) {
    Copy.resize(size);
    std::size_t done = 0;
    if (size < kBytesOnTwoThreads) {
        done = ReadStretch(file, Copy.data(), 0, size);
    } else {
        // Copying the bytes in is most of the read of a large file that the
        // system holds already: the second half is read on a thread of its own meanwhile.
        const std::size_t half = size / 2;
        std::size_t secondHalfDone = 0;
        std::thread helper([&] { secondHalfDone = ReadStretch(file, Copy.data(), half, size); });
        done = ReadStretch(file, Copy.data(), 0, half);
        helper.join();
        // Bytes after a failure in the first half are not the file's next ones.
        if (done == half) done += secondHalfDone;
    }
    View = std::string_view(Copy.data(), done);
}

bool TFileBytes::Map(const std::string& fileName, std::size_t size) {
    Mapped.setFileName(QFile::decodeName(fileName.c_str()));
    if (!Mapped.open(QIODevice::ReadOnly)) return false;
    uchar* bytes = Mapped.map(0, static_cast<qint64>(size));
    if (bytes != nullptr && !PagesReadable(FaultInPages(reinterpret_cast<const char*>(bytes), size))) {
        // Reading the file meets the failure as an error it can stop at.
        Mapped.unmap(bytes);
        bytes = nullptr;
    }
    // The mapping outlives the open file.
    Mapped.close();
    if (bytes == nullptr) return false;
    View = std::string_view(reinterpret_cast<const char*>(bytes), size);
    return true;
}

int TFileBytes::FaultIn([[maybe_unused]] const char* bytes, [[maybe_unused]] std::size_t size) {
#if defined(MADV_POPULATE_READ)
    // Every byte is read at once anyway: mapping all pages in one call spares
    // a page fault for each few of them.
    return madvise(const_cast<char*>(bytes), size, MADV_POPULATE_READ) == 0 ? 0 : errno;
#else
    // The pages are brought in as they are touched.
    return 0;
#endif
}
