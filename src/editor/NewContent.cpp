#include "editor/NewContent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "editor/DiscSave.h"
#include "editor/SaveFolder.h"

namespace {

// Writes reach the file in pieces of this size: a table is written a line at a time.
constexpr std::size_t kPieceSize = 1 << 16;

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
    Hash.addData(QByteArrayView(data, size));
    Size += size;
    Pending.append(data, static_cast<std::size_t>(size));
    if (Pending.size() >= kPieceSize) Drain();
    return Error != 0 ? -1 : size;
}

void TNewContent::Drain() {
    std::size_t done = 0;
    while (done < Pending.size() && Error == 0) {
        const ssize_t count = ::write(Descriptor, Pending.data() + done, Pending.size() - done);
        if (count >= 0)
            done += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            Error = errno;
    }
    Pending.clear();
}

TContentPrint TNewContent::Finish() {
    QIODevice::close();
    Drain();
    if (Error == 0 && fsync(Descriptor) != 0) Error = errno;
    if (::close(std::exchange(Descriptor, -1)) != 0 && Error == 0) Error = errno;
    if (Error != 0) throw ESaveError(FileName, Error);
    return {Size, Hash.result().toHex()};
}
