#include "editor/NewContent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "editor/DiscSave.h"
#include "editor/SaveFolder.h"

namespace {

// Small writes gather into pieces of this size before they reach the file: a
// table is written a line at a time.
constexpr std::size_t kPieceSize = 1 << 16;

// Each time this much more is written, the disk is set to work on it: the
// sync at the end then waits for the last of it, not for the whole file, which
// for a 100 MB index took longer than writing it.
constexpr std::size_t kWritebackBlock = std::size_t{4} << 20;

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
    if (Error != 0) return -1;
    std::string_view bytes(data, static_cast<std::size_t>(size));
    if (Pending.size() + bytes.size() < kPieceSize) {
        Print.Add(bytes);
        Pending += bytes;
        return size;
    }
    Drain();
    // A large write, such as the unchanged runs of an index, goes straight to
    // the file: gathered first, it would cost a copy and memory of its size.
    // Each block of it is printed just before it is written, while the
    // processor's cache still holds it.
    while (!bytes.empty() && Error == 0) {
        const std::string_view block = bytes.substr(0, kWritebackBlock);
        Print.Add(block);
        WriteOut(block);
        bytes.remove_prefix(block.size());
    }
    return Error != 0 ? -1 : size;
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
    Unstarted += done;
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
    if (Error != 0) throw ESaveError(FileName, Error);
    return Print;
}
