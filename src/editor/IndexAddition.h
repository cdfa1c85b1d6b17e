#pragma once

#include <QString>
#include <string>

#include "editor/DiscFiles.h"
#include "editor/IndexData.h"

// The index of every disc with one disc's records replaced by a record for
// each program of that disc's category groups, in their order. The other
// records keep their place and their bytes; the disc's new records stand
// where its first old one stood, or after the last record when it had none.
class TIndexWithDisc {
public:
    // Raises the general error naming the first field a disc's records fill
    // that the index's header lacks. An index that does not exist yet is
    // begun with those fields.
    TIndexWithDisc(const TIndexData& index, const TDisc& disc, const std::string& number);

    int Removed() const { return RemovedCount; }
    int Added() const { return AddedCount; }
    const TIndexData& Index() const { return Changed; }

    // One more than the highest disc number of the index that reads as a whole number; 1 for none.
    static int NextNumber(const TIndexData& index);

private:
    int RemovedCount = 0;
    int AddedCount = 0;
    TIndexData Changed;
};

// An index file as read, for a change to be saved with SaveIndexFile.
TIndexData ReadIndexFile(const QString& path);
// Replaces the index file at `path` with `index` through the editor's save;
// a link is followed, and the file it names changed where it lies.
void SaveIndexFile(const QString& path, const TIndexData& index);
