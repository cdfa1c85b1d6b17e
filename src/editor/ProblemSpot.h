#pragma once

#include <QString>
#include <optional>

#include "editor/DiscFiles.h"

// Where on the disc a problem of the check lies: which table, which of its
// records, and which field when the problem names one.
struct TProblemSpot {
    enum class TTable { Caption, Banners, Groups, Group, Index };
    TTable Table = TTable::Caption;
    int Group = -1;     // for a group's own tables
    int Record = -1;    // -1: the file as a whole
    int Position = -1;  // the field's place in the record; -1: none named
};

// The spot of one line of the check's report ("FILE:LINE: kind: TEXT") in
// `disc`, as its files are written; none for a line that names no file of it.
std::optional<TProblemSpot> SpotOfProblem(const TDisc& disc, const QString& problem);
