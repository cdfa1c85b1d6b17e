#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string_view>
#include <utility>
#include <vector>

#include "model/TextNumbering.h"

// Sorts items by a text each, in the order of the desktop's locale with
// letter case ignored; items whose texts that order holds equal keep the
// order they were added in. Texts are code-page bytes holding no CR.
class TTextOrder {
public:
    // An item's text once more, the one it was added with: when nearly every
    // item has a text of its own, the order keeps none of them and Sort
    // fetches them again, on two threads at once.
    using TTextOf = std::function<std::string_view(int item)>;

    // Once `stop` is set, Sort raises EStopped at its next block.
    explicit TTextOrder(TTextOf textOf, std::stop_token stop = {}) : TextOf(std::move(textOf)), Stop(std::move(stop)) {}
    // The next item and its text, a view that may be looked at again by Sort.
    void Add(int item, std::string_view text) {
        Items.push_back(item);
        if (Numbering) Number(text);
    }
    // The items added, sorted by their texts. The order is used up by it.
    std::vector<int> Sort();

private:
    // Numbers the last item's text, or gives the numbering up.
    void Number(std::string_view text);

    TTextOf TextOf;
    std::stop_token Stop;
    std::vector<int> Items;
    // Each different text once, while they repeat: sorting deals with the few
    // hundred disc numbers of a million rows, not with the million rows.
    TTextNumbering Texts;
    std::vector<std::uint32_t> Numbers;  // per item, its text's number
    bool Numbering = true;               // until the texts turn out nearly all different
};
