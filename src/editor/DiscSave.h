#pragma once

#include <QIODevice>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "editor/SaveJournal.h"
#include "toolkit/Errors.h"

// The editor's save: the changed files of a disc replaced as one step, so that
// a save cut short at any moment (a crash, a kill, a lost power) leaves every
// file wholly old or wholly new, and the next opening of the folder makes the
// whole disc old or new again.

// What a file looked like when the editor read it, to see whether someone else
// changed it since. Writing a file in place moves its modification time, and
// replacing it (as editors and copies do) gives it a new inode. A rewrite in
// place to the same size within one tick of the file system's clock goes
// unseen: reading the whole of every file again to be sure would cost more
// than the rare case is worth.
struct TFileStamp {
    bool Exists = false;
    qint64 Size = 0;
    qint64 ModifiedNs = 0;
    quint64 Inode = 0;
    bool operator==(const TFileStamp&) const = default;
};

TFileStamp StampOf(const QString& path);

struct TFileChange {
    std::string Name;                       // a file name inside the disc folder, e.g. "banners.tbl"
    std::function<void(QIODevice&)> Write;  // writes the new content; empty: the file is removed
    TFileStamp Expected;  // the file as it was read; a mismatch means someone else changed it
};

// A save that cannot finish, naming the file and the system's reason. The
// files are as they were before the save, unless it failed while replacing
// them: then the journal stays, and the next opening of the folder finishes it.
class ESaveError : public Exception {
public:
    ESaveError(const std::string& fileName, const QString& reason);
    // The system's reason for the error number.
    ESaveError(const std::string& fileName, int error);
    QString Message() const override;

private:
    std::string FileName;
    QString Reason;
};

// Files changed on disk since the editor read them; nothing was written. The
// editor asks, and saves again with force to overwrite them.
class EChangedOnDisk : public Exception {
public:
    explicit EChangedOnDisk(std::vector<std::string> names);
    QString Message() const override;
    const std::vector<std::string>& Names() const { return FileNames; }

private:
    std::vector<std::string> FileNames;
};

// The moments of a save, in their order: each file's new content is written
// beside it, then the journal, then each file is replaced or removed, then
// the journal is removed.
enum class TSaveStep { NewContent, Journal, Replace, Remove, JournalRemoval };

// Called before each step with the step and the file it touches. A crash can
// come between any two steps, and tests must reach each of those moments: a
// hook that throws leaves the folder as a crash there would, because the save
// cleans up only after failures of its own writes.
using TSaveStepHook = std::function<void(TSaveStep step, const std::string& name)>;

// Writes every change into the folder as one step: all of them or, when it
// throws, none (ESaveError, EChangedOnDisk). force: overwrite files changed on
// disk. A save interrupted before is finished first.
void SaveDiscFiles(const QString& folder, const std::vector<TFileChange>& changes, bool force = false,
                   const TSaveStepHook& beforeStep = {});

// Saves the change of the file at `path` where the file lies when `path` is a
// link, as one step of its own: a file several discs share, as an index can
// be, stays one file. The change's name is taken from where the file lies.
void SaveWhereItLies(const QString& path, TFileChange change, bool force = false);

// Finishes, or rolls back, a save that was cut short; called when the editor
// opens a folder. Finished: the files are the new ones. RolledBack: a save was
// cut short before it replaced anything, and what it had written is removed.
enum class TRecovery { Nothing, Finished, RolledBack };
TRecovery RecoverInterruptedSave(const QString& folder);
