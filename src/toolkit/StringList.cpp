/*
 * Reads and writes entries by position with a bounds check, and finds an entry by a linear search
 * for case-insensitive equality.
 */
#include "toolkit/StringList.h"

#include "toolkit/Errors.h"
#include "toolkit/TextCompare.h"

// Any index outside 0 to Count() - 1, and so any index on an empty list, throws EListError before
// the vector is touched.
void TStringList::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw EListError(index);
}

const std::string& TStringList::Strings(int index) const {
    CheckIndex(index);
    return Items[static_cast<size_t>(index)];
}

void TStringList::SetStrings(int index, std::string value) {
    CheckIndex(index);
    Items[static_cast<size_t>(index)] = std::move(value);
}

int TStringList::IndexOf(std::string_view text) const {
    for (int i = 0; i < Count(); ++i)
        if (SameTextIgnoringCase(Items[static_cast<size_t>(i)], text)) return i;
    return -1;
}
