#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/TextNumbering.h"

// Sorts items by a text each, in the order of the desktop's locale with
// letter case ignored; items whose texts that order holds equal keep the
// order they were added in. Texts are code-page bytes holding no CR.
class TTextOrder {
public:
    // The next item's text. It is a view, looked at again by Sort.
    void Add(std::string_view text) { Numbers.push_back(Texts.Add(text).first); }
    // `items`, one for each Add and in the same order, sorted by their texts.
    // The order is used up by it.
    std::vector<int> Sort(const std::vector<int>& items);

private:
    // Each different text once: sorting deals with the few hundred disc
    // numbers of a million rows, not with the million rows.
    TTextNumbering Texts;
    std::vector<std::uint32_t> Numbers;  // per item, its text's number
};
