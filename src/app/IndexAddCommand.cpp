/*
 * Runs --index-add. It checks that the current directory holds a disc and that the index is a
 * readable file. It then rewrites the index with the disc's programs as disc number, and prints
 * the counts or the failure message.
 */
#include "app/IndexAddCommand.h"

#include <QDir>
#include <QFileInfo>

#include "editor/DiscLayout.h"
#include "editor/IndexAddition.h"
#include "toolkit/Errors.h"

int RunIndexAdd(int number, const QString& indexFile, std::ostream& out, std::ostream& error) {
    // Paths are taken in the file system's encoding, and the disc path ends in "/", so table names
    // are appended directly.
    const std::string disc = QFile::encodeName(QDir::currentPath()).toStdString() + "/";
    const QFileInfo index(indexFile.isEmpty() ? QDir::current().filePath(QString::fromLatin1(kIndexTable)) : indexFile);
    const std::string indexPath = QFile::encodeName(index.absoluteFilePath()).toStdString();
    if (!IsFile(disc + kGroupsTable)) {
        error << "covermenu: no disc in " << disc << ": it has no " << kGroupsTable << "\n";
        return 2;
    }
    if (!index.isFile() || !index.isReadable()) {
        error << "covermenu: cannot read the index " << indexPath << "\n";
        return 2;
    }
    try {
        const TIndexWithDisc changed(ReadIndexFile(index.filePath()), ReadDisc(disc), std::to_string(number));
        SaveIndexFile(index.filePath(), changed.Index());
        // The name printed is taken from the canonical path, so an index reached through a symlink
        // is reported under its target's name.
        const std::string name = QFile::encodeName(QFileInfo(index.canonicalFilePath()).fileName()).toStdString();
        out << name << ": disc " << number << ": removed " << changed.Removed() << " records, added "
            << changed.Added() << "\n";
        return 0;
    } catch (const Exception& failure) {
        error << "covermenu: " << failure.Message().toStdString() << "\n";
        return 2;
    }
}
