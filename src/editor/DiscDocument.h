#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/DiscFiles.h"
#include "editor/DiscSave.h"

// The disc open in the editor: its folder, the version being edited, the
// version its files hold, and the undo stack of the edits between them.
class TDiscDocument : public QObject {
    Q_OBJECT
public:
    // Opens the disc in `dataDirectory` (ending in "/"): first finishes a save
    // that was cut short there, then reads it. A folder without data files
    // opens as a new disc, unsaved until its first save.
    explicit TDiscDocument(std::string dataDirectory);

    const std::string& DataDirectory() const { return Directory; }
    const TDisc& Disc() const { return Current; }
    QUndoStack& Undo() { return Edits; }
    bool IsModified() const;
    // What the opening found of a save that was cut short.
    TRecovery Recovered() const { return Recovery; }

    // One edit on the undo stack, shown as `text`: the disc becomes `edited`.
    void Edit(const QString& text, TDisc edited);

    // Writes every file whose content changed, as one step. Raises the save
    // error when it cannot finish and the changed-on-disk error when someone
    // else changed a file since it was read (unless `overwrite`); the disc
    // is then as it was, and every edit is kept.
    void Save(bool overwrite = false);

    // The index of every disc as its file holds it, read after everything
    // else: every version of the disc made before has it from now on, as the
    // one its file holds.
    void TakeIndex(const std::shared_ptr<const TIndexData>& index);

    // The files of the disc as they are in the editor, written into another
    // folder (ending in "/"): every file the menu reads.
    void WriteCopy(const std::string& directory) const;

signals:
    // The disc changed: by an edit, an undo or a redo.
    void Changed();
    void ModifiedChanged(bool modified);

private:
    std::vector<TFileChange> Changes() const;
    void SetDisc(TDisc disc);
    void Remember(const TDisc& saved);

    class TEditCommand;

    std::string Directory;
    TDisc Current;
    // The part each file's content came from when it was read or last saved,
    // and how the file looked then.
    std::map<std::string, std::shared_ptr<const void>> SavedParts;
    std::map<std::string, TFileStamp> Stamps;
    bool New = false;
    TRecovery Recovery = TRecovery::Nothing;
    QUndoStack Edits;
};
