#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "model/DiscIndex.h"
#include "toolkit/StringList.h"

// What the index page needs from "index.tbl": the index itself and the
// entries of its disc and category lists.
struct TDiscIndexLoad {
    TDiscIndex Index;
    // Every "cd" and every "category" value once, in file order: values that
    // differ only in case count as one, spelled as first met; the empty value
    // is left out (the lists have their own empty entry).
    TStringList Discs;
    TStringList Categories;
    // The list-index error's message for the first record lacking "cd" or
    // "category" (a header without the name counts as position -1); "" when
    // none. The load still takes every record, the missing value read as
    // empty; the caller reports this once.
    std::string Problem;
};

// Raises EStopped at the next block once `stop` is set.
TDiscIndexLoad LoadDiscIndex(const std::string& fileName, std::stop_token stop = {});

// The first record lacking "cd" or "category", found in the loader's order
// of reads: record by record, "cd" before "category" in each.
struct TIndexProblem {
    int Row;
    const char* Field;  // "cd" or "category"
    int Position;       // the field's in the header; -1 when the header lacks it
    // The list-index error's, as reading that value raises it.
    std::string Message() const;
};

// The problem part of the load alone, for a caller that needs no lists.
std::optional<TIndexProblem> FindIndexProblem(const TDiscIndex& index);
