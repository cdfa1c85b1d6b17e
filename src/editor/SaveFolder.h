#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/SaveJournal.h"

// The disc's folder as a save works in it: every name is taken relative to
// one open handle of the folder, so that a save stays in the folder it began
// in, and the folder's own entries (renames, removals) can be made durable.
// Failures throw ESaveError naming the file and the system's reason.
class TSaveFolder {
public:
    // `fileName` is the file a failure to open the folder is told against.
    TSaveFolder(const QString& path, const std::string& fileName);
    ~TSaveFolder();
    TSaveFolder(const TSaveFolder&) = delete;
    TSaveFolder& operator=(const TSaveFolder&) = delete;

    const QString& Path() const { return FolderPath; }
    int Handle() const { return Descriptor; }

    // A file that may be replaced or removed: absent, or a file this user may write.
    void CheckReplaceable(const std::string& name) const;
    void Rename(const std::string& from, const std::string& to) const;
    // An absent file is no failure: a removal done before is done.
    void Remove(const std::string& name) const;
    // Removes what it can and keeps quiet: for cleaning up after a failure already told.
    void Discard(const std::string& name) const noexcept;
    // Makes the folder's entries durable; a failure is told against `fileName`.
    void Sync(const std::string& fileName) const;

    // Nothing when the file is absent.
    std::optional<std::string> Read(const std::string& name) const;
    std::optional<TContentPrint> PrintOf(const std::string& name) const;
    std::vector<std::string> NewContentNames() const;

private:
    // Hands the file's bytes to `take` piece by piece; false when the file is absent.
    bool ReadEach(const std::string& name, const std::function<void(std::string_view)>& take) const;

    QString FolderPath;
    int Descriptor;
};
