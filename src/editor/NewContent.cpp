#include "editor/NewContent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include "datafiles/FileBytes.h"
#include "editor/DiscSave.h"
#include "editor/SaveFolder.h"

namespace {

// Small writes gather into pieces of this size before they reach the file: a
// table is written a line at a time.
constexpr std::size_t kPieceSize = 1 << 16;

// Each time this much more is written, the disk is set to work on it: the
// sync at the end then waits for the last of it, not for the whole file, which
// for a 100 MB index took longer than writing it.
constexpr std::size_t kWritebackBlock = std::size_t{16} << 20;

// copy_file_range's failures that say only that the system will not copy
// between these two files (other file systems, an older kernel): the bytes
// are then written from memory.
bool CopyRefused(int error) {
    return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EBADF;
}

}  // namespace

TNewContent::TNewContent(const TSaveFolder& folder, std::string fileName)
    : FileName(std::move(fileName)),
      Descriptor(openat(folder.Handle(), NewContentName(FileName).c_str(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {
    if (Descriptor < 0) throw ESaveError(FileName, errno);
    struct stat old {};
    if (fstatat(folder.Handle(), FileName.c_str(), &old, 0) == 0 &&
        fchmod(Descriptor, old.st_mode & 07777) != 0)
        Error = errno;
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

TNewContent::~TNewContent() {
    if (Descriptor >= 0) ::close(Descriptor);
}

qint64 TNewContent::readData(char*, qint64) { return -1; }

qint64 TNewContent::writeData(const char* data, qint64 size) {
    if (Failed()) return -1;
    std::string_view bytes(data, static_cast<std::size_t>(size));
    if (Pending.size() + bytes.size() < kPieceSize) {
        Print.Add(bytes);
        Pending += bytes;
        return size;
    }
    Drain();
    // A large write, such as the unchanged runs of an index, goes straight to
    // the file: gathered first, it would cost a copy and memory of its size.
    if (const std::optional<TFileBytes::TFileRange> source = TFileBytes::FileRangeOf(bytes))
        bytes.remove_prefix(CopyOut(bytes, *source));
    // What the system does not copy is written from memory, each block printed
    // just before it is written, while the processor's cache still holds it.
    while (!bytes.empty() && !Failed()) {
        const std::string_view block = bytes.substr(0, kWritebackBlock);
        Print.Add(block);
        WriteOut(block);
        bytes.remove_prefix(block.size());
    }
    return Failed() ? -1 : size;
}

void TNewContent::WriteOut(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size() && Error == 0) {
        const ssize_t count = ::write(Descriptor, bytes.data() + done, bytes.size() - done);
        if (count >= 0)
            done += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            Error = errno;
    }
    Started(done);
}

// Bytes mapped from a file are copied by the system from the file, as cp
// does, in a third of the time of writing them from memory.
std::size_t TNewContent::CopyOut(std::string_view bytes, TFileBytes::TFileRange source) {
    loff_t from = source.Offset;
    std::size_t done = 0;
    while (done < bytes.size() && !Failed()) {
        const ssize_t count = copy_file_range(source.Descriptor, &from, Descriptor, nullptr,
                                              std::min(bytes.size() - done, kWritebackBlock), 0);
        if (count > 0) {
            // Printed only once copied: a mapped page past the end of a file
            // cut short meanwhile would kill the program when touched.
            Print.Add(bytes.substr(done, static_cast<std::size_t>(count)));
            done += static_cast<std::size_t>(count);
            Started(static_cast<std::size_t>(count));
        } else if (count == 0) {
            SourceCutShort = true;
        } else if (done == 0 && CopyRefused(errno)) {
            return 0;
        } else if (errno != EINTR) {
            Error = errno;
        }
    }
    return done;
}

void TNewContent::Started(std::size_t count) {
    Unstarted += count;
    if (Unstarted < kWritebackBlock) return;
#if defined(SYNC_FILE_RANGE_WRITE)
    // Only a start: a failure to write is met, and told, by the sync in Finish.
    sync_file_range(Descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    Unstarted = 0;
}

void TNewContent::Drain() {
    WriteOut(Pending);
    Pending.clear();
}

TContentPrint TNewContent::Finish() {
    QIODevice::close();
    Drain();
    if (Error == 0 && fsync(Descriptor) != 0) Error = errno;
    if (::close(std::exchange(Descriptor, -1)) != 0 && Error == 0) Error = errno;
    if (SourceCutShort)
        throw ESaveError(FileName, QStringLiteral("the file it is made from became shorter while it was saved"));
    if (Error != 0) throw ESaveError(FileName, Error);
    return Print;
}
