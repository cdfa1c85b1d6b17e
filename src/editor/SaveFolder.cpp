/*
 * Opens the disc's folder once and does each file step of a save through that handle with the *at
 * calls. Any system failure becomes an ESaveError carrying the file's name and errno. Reads hand
 * the content over in pieces, so PrintOf can take a file's print without holding the whole file.
 */
#include "editor/SaveFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "editor/DiscSave.h"

TSaveFolder::TSaveFolder(const QString& path, const std::string& fileName)
    : FolderPath(path),
      Descriptor(open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (Descriptor < 0) throw ESaveError(fileName, errno);
}

TSaveFolder::~TSaveFolder() { close(Descriptor); }

void TSaveFolder::CheckReplaceable(const std::string& name) const {
    struct stat status {};
    // Only an absent file passes without further checks. Any other failure to look at the file is
    // thrown.
    if (fstatat(Descriptor, name.c_str(), &status, 0) != 0) {
        if (errno == ENOENT) return;
        throw ESaveError(name, errno);
    }
    // A rename would replace a file the user protected, or fail on a folder
    // only after the journal promised it.
    if (S_ISDIR(status.st_mode)) throw ESaveError(name, EISDIR);
    // AT_EACCESS checks the rights of the effective user, the one the later rename acts as.
    if (faccessat(Descriptor, name.c_str(), W_OK, AT_EACCESS) != 0) throw ESaveError(name, errno);
}

void TSaveFolder::Rename(const std::string& from, const std::string& to) const {
    if (renameat(Descriptor, from.c_str(), Descriptor, to.c_str()) != 0) throw ESaveError(to, errno);
}

void TSaveFolder::Remove(const std::string& name) const {
    if (unlinkat(Descriptor, name.c_str(), 0) != 0 && errno != ENOENT) throw ESaveError(name, errno);
}

void TSaveFolder::Discard(const std::string& name) const noexcept { unlinkat(Descriptor, name.c_str(), 0); }

void TSaveFolder::Sync(const std::string& fileName) const {
    // An fsync on the folder itself is what makes the renames and removals in it durable.
    if (fsync(Descriptor) != 0) throw ESaveError(fileName, errno);
}

bool TSaveFolder::ReadEach(const std::string& name, const std::function<void(std::string_view)>& take) const {
    const int file = openat(Descriptor, name.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        if (errno == ENOENT) return false;
        throw ESaveError(name, errno);
    }
    // The file is read 64 KiB at a time into a stack buffer, and a read cut off by a signal
    // (EINTR) is tried again.
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = read(file, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            // errno is kept before close, because close may change it.
            const int error = errno;
            close(file);
            throw ESaveError(name, error);
        }
        if (count == 0) break;
        take(std::string_view(buffer, static_cast<std::size_t>(count)));
    }
    close(file);
    return true;
}

std::optional<std::string> TSaveFolder::Read(const std::string& name) const {
    std::string bytes;
    if (!ReadEach(name, [&](std::string_view piece) { bytes += piece; })) return std::nullopt;
    return bytes;
}

std::optional<TContentPrint> TSaveFolder::PrintOf(const std::string& name) const {
    TContentPrint print;
    if (!ReadEach(name, [&](std::string_view piece) { print.Add(piece); })) return std::nullopt;
    return print;
}

std::vector<std::string> TSaveFolder::NewContentNames() const {
    std::vector<std::string> names;
    const QStringList entries = QDir(FolderPath).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        // Names are turned into the file system's bytes, the form that every other step passes to
        // the handle. Only files are listed, hidden and system ones included, and only those
        // IsNewContentName accepts are kept.
        std::string name = QFile::encodeName(entry).toStdString();
        if (IsNewContentName(name)) names.push_back(std::move(name));
    }
    return names;
}
