/*
 * Holds the open disc and turns edits into file writes. Each edit is a TEditCommand on Edits
 * holding full before and after copies, and undo or redo only swaps Current and emits Changed.
 * SavedParts remembers, per file name, the part its content came from when read or last saved, so
 * Changes can tell which files differ by comparing parts. Stamps records how each file looked on
 * disk, so a save can notice outside changes. Save and TakeIndex update Current and every command
 * on the stack, because any of those versions may become current again.
 */
#include "editor/DiscDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUndoCommand>
#include <algorithm>

#include "editor/DiscLayout.h"
#include "toolkit/Errors.h"

namespace {

QString PathOf(const std::string& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

class TDiscDocument::TEditCommand : public QUndoCommand {
public:
    TEditCommand(TDiscDocument& document, const QString& text, TDisc before, TDisc after)
        : QUndoCommand(text), Document(document), Before(std::move(before)), After(std::move(after)) {}
    void undo() override { Document.SetDisc(Before); }
    void redo() override { Document.SetDisc(After); }
    // The index arrives once, after the versions made before it.
    void TakeIndex(const std::function<void(TDisc&)>& give) const {
        give(Before);
        give(After);
    }
    void ReadPicturesFrom(const std::set<std::string>& paths) const {
        ::ReadPicturesFrom(Before, paths);
        ::ReadPicturesFrom(After, paths);
    }

private:
    TDiscDocument& Document;
    // Mutable because the stack hands commands out as const, while TakeIndex and ReadPicturesFrom
    // must still fill in the stored versions.
    mutable TDisc Before;
    mutable TDisc After;
};

TDiscDocument::TDiscDocument(std::string dataDirectory) : Directory(std::move(dataDirectory)) {
    // Recovery runs before the read, so ReadDisc sees the folder as the recovery left it.
    Recovery = RecoverInterruptedSave(PathOf(Directory));
    const TDisc onDisc = ReadDisc(Directory);
    // Remembers the disc as read even for a new disc, so SavedParts describes what the folder
    // holds and the first save writes every file that NewDisc's parts produce.
    Remember(onDisc);
    New = !HasDiscFiles(Directory);
    Current = New ? NewDisc() : onDisc;
    // Every file in the folder, hidden ones included, is stamped under its encoded name, so
    // Changes can give the expected stamp of any file a save touches.
    for (const QFileInfo& file : QDir(PathOf(Directory)).entryInfoList(QDir::Files | QDir::Hidden))
        Stamps[QFile::encodeName(file.fileName()).toStdString()] = StampOf(file.filePath());
    connect(&Edits, &QUndoStack::cleanChanged, this, [this] { emit ModifiedChanged(IsModified()); });
}

// A new disc counts as modified until its first save, even with a clean undo stack.
bool TDiscDocument::IsModified() const { return New || !Edits.isClean(); }

void TDiscDocument::Edit(const QString& text, TDisc edited) {
    // QUndoStack::push calls redo at once, which makes `edited` current and emits Changed.
    Edits.push(new TEditCommand(*this, text, Current, std::move(edited)));
}

void TDiscDocument::SetDisc(TDisc disc) {
    Current = std::move(disc);
    emit Changed();
}

void TDiscDocument::Remember(const TDisc& saved) {
    SavedParts.clear();
    for (const TDiscFile& file : DiscFilesOf(saved)) SavedParts[file.Name] = file.Part;
}

std::vector<TFileChange> TDiscDocument::Changes() const {
    std::vector<TFileChange> changes;
    const auto expected = [this](const std::string& name) {
        const auto stamp = Stamps.find(name);
        // A file absent from the folder at opening is expected with a default TFileStamp.
        return stamp == Stamps.end() ? TFileStamp() : stamp->second;
    };
    std::map<std::string, bool> kept;
    for (const TDiscFile& file : DiscFilesOf(Current)) {
        kept[file.Name] = true;
        const auto saved = SavedParts.find(file.Name);
        // Skipped when the part held now is the one that was read or last saved.
        if (saved != SavedParts.end() && saved->second == file.Part) continue;
        changes.push_back({file.Name, file.Write, expected(file.Name)});
    }
    for (const auto& [name, part] : SavedParts)
        if (!kept.contains(name)) changes.push_back({name, {}, expected(name)});
    return changes;
}

void TDiscDocument::Save(bool overwrite) {
    std::vector<TFileChange> changes = Changes();
    // Pictures not looked at yet are read from their files when needed: any
    // version an undo can bring back must have them before this save
    // replaces those files.
    std::set<std::string> replaced;
    for (const TFileChange& change : changes) replaced.insert(Directory + change.Name);
    ReadPicturesFrom(Current, replaced);
    for (int i = 0; i < Edits.count(); ++i)
        static_cast<const TEditCommand*>(Edits.command(i))->ReadPicturesFrom(replaced);
    // A file linked in from elsewhere, as an index several discs share, is
    // changed where it lies, after the disc's own files.
    const auto linked = std::stable_partition(changes.begin(), changes.end(), [this](const TFileChange& change) {
        return !change.Write || !QFileInfo(PathOf(Directory + change.Name)).isSymLink();
    });
    // If this throws, nothing below runs, so Stamps, SavedParts and the clean state stay as they
    // were.
    SaveDiscFiles(PathOf(Directory), {changes.begin(), linked}, overwrite);
    for (auto change = linked; change != changes.end(); ++change)
        SaveWhereItLies(PathOf(Directory + change->Name), *change, overwrite);
    // Restamped after writing so the next save expects the files as this one left them.
    for (const TFileChange& change : changes) Stamps[change.Name] = StampOf(PathOf(Directory + change.Name));
    Remember(Current);
    // Covers a new disc whose stack was already clean, where setClean emits no cleanChanged.
    const bool wasModified = IsModified();
    New = false;
    Edits.setClean();
    if (wasModified && !IsModified()) emit ModifiedChanged(false);
}

void TDiscDocument::WriteCopy(const std::string& directory) const {
    std::map<std::string, bool> inEditor;
    for (const TDiscFile& file : DiscFilesOf(Current)) {
        inEditor[file.Name] = true;
        // A file as it was read or last saved is seen through a link, as a
        // million-record index is best seen.
        if (const auto saved = SavedParts.find(file.Name); saved != SavedParts.end() && saved->second == file.Part) {
            QFile::link(PathOf(Directory + file.Name), PathOf(directory + file.Name));
            continue;
        }
        QSaveFile out(PathOf(directory + file.Name));
        if (!out.open(QIODevice::WriteOnly)) throw EFOpenError(directory + file.Name);
        file.Write(out);
        // QSaveFile replaces the target only on a successful commit, so a failed write leaves no
        // partial file.
        if (!out.commit()) throw EFOpenError(directory + file.Name);
    }
    // Everything else of the disc's folder (set-up files, the index not read
    // yet) is seen through links, so the copy reads like the disc.
    for (const QFileInfo& entry : QDir(PathOf(Directory)).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const std::string name = QFile::encodeName(entry.fileName()).toStdString();
        // Names the disc writes or once wrote are skipped, so a file the editor dropped is not
        // linked back into the copy.
        if (!inEditor.contains(name) && !SavedParts.contains(name))
            QFile::link(entry.absoluteFilePath(), PathOf(directory + name));
    }
}

void TDiscDocument::TakeIndex(const std::shared_ptr<const TIndexData>& index) {
    const auto give = [&index](TDisc& disc) {
        // Only versions still without an index get this one; an index an edit already set is kept.
        if (!disc.Index) disc.Index = index;
    };
    give(Current);
    for (int i = 0; i < Edits.count(); ++i) static_cast<const TEditCommand*>(Edits.command(i))->TakeIndex(give);
    // Remembered as saved only when its file exists and no part is recorded for that name yet, so
    // Changes treats an untouched index as unchanged.
    if (index->Exists() && !SavedParts.contains(kIndexTable)) SavedParts[kIndexTable] = index;
}
