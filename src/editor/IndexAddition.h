#pragma once

#include <QIODevice>
#include <string>
#include <vector>

#include "editor/DiscFiles.h"
#include "toolkit/StringList.h"

class TDiscIndex;

// The index of every disc with one disc's records replaced by a record for
// each program of that disc's category groups, in their order. The other
// records keep their place and their bytes; the disc's new records stand
// where its first old one stood, or after the last record when it had none.
class TIndexWithDisc {
public:
    // The fields a disc's records fill; an index whose header lacks one is refused.
    static const std::vector<std::string>& FilledFields();

    // Raises the general error naming the first filled field the index's
    // header lacks. `index` must outlive this.
    TIndexWithDisc(const TDiscIndex& index, const TDisc& disc, const std::string& number);

    int Removed() const { return static_cast<int>(DiscRows.size()); }
    int Added() const { return static_cast<int>(Records.size()); }
    // The whole new index, in the form its file has.
    void Write(QIODevice& out) const;

    // One more than the highest disc number of the index that reads as a whole number; 1 for none.
    static int NextNumber(const TDiscIndex& index);

private:
    bool OfTheDisc(int row) const;

    const TDiscIndex& Index;
    std::string Number;
    int NumberField = -1;
    std::vector<int> DiscRows;  // the disc's old records, in their order
    std::vector<std::vector<std::string>> Records;
};
