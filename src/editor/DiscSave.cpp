#include "editor/DiscSave.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "editor/NewContent.h"
#include "editor/SaveFolder.h"

TFileStamp StampOf(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) return {};
    return {true, status.st_size, status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
            status.st_ino};
}

ESaveError::ESaveError(const std::string& fileName, const QString& reason)
    : Exception("Cannot save " + fileName + ": " + reason.toLocal8Bit().toStdString()),
      FileName(fileName),
      Reason(reason) {}

ESaveError::ESaveError(const std::string& fileName, int error)
    : ESaveError(fileName, QString::fromLocal8Bit(std::strerror(error))) {}

// The name is the file system's, the reason the system's: each in its own encoding.
QString ESaveError::Message() const {
    return QStringLiteral("Cannot save %1: %2").arg(QFile::decodeName(FileName.c_str()), Reason);
}

namespace {

std::string JoinedNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

constexpr char kChangedOnDisk[] = "Changed on disk since it was opened: ";

}  // namespace

EChangedOnDisk::EChangedOnDisk(std::vector<std::string> names)
    : Exception(kChangedOnDisk + JoinedNames(names)), FileNames(std::move(names)) {}

QString EChangedOnDisk::Message() const {
    return QString::fromLatin1(kChangedOnDisk) + QFile::decodeName(JoinedNames(FileNames).c_str());
}

namespace {

void NoHook(TSaveStep, const std::string&) {}

// Replaces and removes as the journal says, then drops the journal: the files
// are the new ones, each rename whole, once the folder's entries are synced
// ahead of the journal's removal.
void CarryOut(const TSaveFolder& folder, const std::vector<TJournalStep>& steps,
              const TSaveStepHook& beforeStep) {
    for (const TJournalStep& step : steps) {
        if (step.NewContent) {
            beforeStep(TSaveStep::Replace, step.Name);
            folder.Rename(NewContentName(step.Name), step.Name);
        } else {
            beforeStep(TSaveStep::Remove, step.Name);
            folder.Remove(step.Name);
        }
    }
    folder.Sync(kSaveJournalName);
    beforeStep(TSaveStep::JournalRemoval, kSaveJournalName);
    folder.Remove(kSaveJournalName);
    folder.Sync(kSaveJournalName);
}

// What a save cut short before its journal left; true when there was some.
bool RemoveNewContents(const TSaveFolder& folder) {
    const std::vector<std::string> names = folder.NewContentNames();
    for (const std::string& name : names) folder.Remove(name);
    if (!names.empty()) folder.Sync(names.front());
    return !names.empty();
}

TRecovery Recover(const TSaveFolder& folder) {
    const std::optional<std::string> text = folder.Read(kSaveJournalName);
    if (!text) return RemoveNewContents(folder) ? TRecovery::RolledBack : TRecovery::Nothing;
    const std::optional<std::vector<TJournalStep>> steps = ParseJournal(*text);
    if (!steps) throw ESaveError(kSaveJournalName, QStringLiteral("not a journal of this program's saves"));
    // A new content that is gone has already replaced its file.
    std::vector<TJournalStep> left;
    std::string damaged;  // the first new content that is not what the journal says
    bool begun = false;
    for (const TJournalStep& step : *steps) {
        if (!step.NewContent) {
            left.push_back(step);
            continue;
        }
        const std::optional<TContentPrint> print = folder.PrintOf(NewContentName(step.Name));
        if (!print)
            begun = true;
        else if (*print == *step.NewContent)
            left.push_back(step);
        else if (damaged.empty())
            damaged = step.Name;
    }
    if (damaged.empty()) {
        CarryOut(folder, left, NoHook);
        RemoveNewContents(folder);
        return TRecovery::Finished;
    }
    // The journal goes first: once it is gone, what is left is what any save cut short leaves.
    if (!begun) {
        folder.Remove(kSaveJournalName);
        folder.Sync(kSaveJournalName);
        RemoveNewContents(folder);
        return TRecovery::RolledBack;
    }
    throw ESaveError(
        damaged, QStringLiteral("its new content is damaged, and other files of the save already replaced"));
}

void CheckStamps(const TSaveFolder& folder, const std::vector<TFileChange>& changes) {
    std::vector<std::string> changed;
    for (const TFileChange& change : changes)
        if (StampOf(folder.Path() + u'/' + QFile::decodeName(change.Name.c_str())) != change.Expected)
            changed.push_back(change.Name);
    if (!changed.empty()) throw EChangedOnDisk(std::move(changed));
}

// Removes every trace of a save that failed before its journal was complete.
void Abandon(const TSaveFolder& folder, const std::vector<TFileChange>& changes) {
    folder.Discard(kSaveJournalName);
    folder.Discard(NewContentName(kSaveJournalName));
    for (const TFileChange& change : changes) folder.Discard(NewContentName(change.Name));
}

TContentPrint WriteNewContent(const TSaveFolder& folder, const std::string& name,
                              const std::function<void(QIODevice&)>& write) {
    TNewContent content(folder, name);
    write(content);
    return content.Finish();
}

// The new contents first, the removals after them: while any new content is
// still beside its file, nothing has been replaced or removed, which is how
// the recovery knows it may still roll the save back.
std::vector<TJournalStep> WriteNewContents(const TSaveFolder& folder, const std::vector<TFileChange>& changes,
                                           const TSaveStepHook& beforeStep) {
    std::vector<TJournalStep> steps;
    for (const TFileChange& change : changes) {
        if (!change.Write) continue;
        beforeStep(TSaveStep::NewContent, change.Name);
        try {
            steps.push_back({change.Name, WriteNewContent(folder, change.Name, change.Write)});
        } catch (...) {
            Abandon(folder, changes);
            throw;
        }
    }
    for (const TFileChange& change : changes)
        if (!change.Write) steps.push_back({change.Name, std::nullopt});
    return steps;
}

// The new contents' names must be on the disk before the journal that names
// them, and the journal whole before the first file is replaced.
void WriteJournal(const TSaveFolder& folder, const std::vector<TJournalStep>& steps,
                  const std::vector<TFileChange>& changes, const TSaveStepHook& beforeStep) {
    beforeStep(TSaveStep::Journal, kSaveJournalName);
    try {
        folder.Sync(kSaveJournalName);
        const std::string text = JournalText(steps);
        WriteNewContent(folder, kSaveJournalName,
                        [&](QIODevice& device) { device.write(text.data(), std::ssize(text)); });
        folder.Rename(NewContentName(kSaveJournalName), kSaveJournalName);
        folder.Sync(kSaveJournalName);
    } catch (...) {
        Abandon(folder, changes);
        throw;
    }
}

}  // namespace

void SaveDiscFiles(const QString& folderPath, const std::vector<TFileChange>& changes, bool force,
                   const TSaveStepHook& beforeStep) {
    if (changes.empty()) return;
    const TSaveFolder folder(folderPath, changes.front().Name);
    // A journal left here would be overwritten by this save's, and its files left half done.
    Recover(folder);
    if (!force) CheckStamps(folder, changes);
    for (const TFileChange& change : changes) folder.CheckReplaceable(change.Name);
    const TSaveStepHook& hook = beforeStep ? beforeStep : TSaveStepHook(NoHook);
    const std::vector<TJournalStep> steps = WriteNewContents(folder, changes, hook);
    WriteJournal(folder, steps, changes, hook);
    CarryOut(folder, steps, hook);
}

void SaveWhereItLies(const QString& path, TFileChange change, bool force) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QFileInfo target(canonical.isEmpty() ? path : canonical);
    change.Name = QFile::encodeName(target.fileName()).toStdString();
    SaveDiscFiles(target.absolutePath(), {std::move(change)}, force);
}

TRecovery RecoverInterruptedSave(const QString& folderPath) {
    // A folder still to be made holds no save.
    if (!QFileInfo::exists(folderPath)) return TRecovery::Nothing;
    return Recover(TSaveFolder(folderPath, kSaveJournalName));
}
