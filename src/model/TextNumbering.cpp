#include "model/TextNumbering.h"

#include "model/TextHash.h"

std::size_t TTextNumbering::SlotOf(std::string_view text, std::uint32_t hash) const {
    const std::size_t mask = Table.size() - 1;
    std::size_t slot = hash & mask;
    // The texts lie all over the index; one is looked at only when its hash matches.
    while (Table[slot] != 0 && (HashOf(Table[slot]) != hash || Items[NumberOf(Table[slot])] != text))
        slot = (slot + 1) & mask;
    return slot;
}

std::pair<std::uint32_t, bool> TTextNumbering::Add(std::string_view text) {
    // Rows of one disc or category often follow each other.
    if (!Items.empty() && Items[Last] == text) return {Last, false};
    const auto hash = static_cast<std::uint32_t>(HashText(text));
    std::size_t slot = SlotOf(text, hash);
    if (Table[slot] == 0) {
        // At most half full, so a probe ends soon.
        if (2 * (Items.size() + 1) > Table.size()) {
            Grow();
            slot = SlotOf(text, hash);
        }
        Items.push_back(text);
        Table[slot] = Entry(hash, static_cast<std::uint32_t>(Items.size() - 1));
        Last = NumberOf(Table[slot]);
        return {Last, true};
    }
    Last = NumberOf(Table[slot]);
    return {Last, false};
}

std::vector<std::string_view> TTextNumbering::TakeTexts() {
    std::vector<std::string_view> texts = std::move(Items);
    *this = TTextNumbering();
    return texts;
}

void TTextNumbering::Grow() {
    std::vector<std::uint64_t> old(2 * Table.size(), 0);
    old.swap(Table);
    const std::size_t mask = Table.size() - 1;
    for (const std::uint64_t entry : old) {
        if (entry == 0) continue;
        std::size_t slot = HashOf(entry) & mask;
        while (Table[slot] != 0) slot = (slot + 1) & mask;
        Table[slot] = entry;
    }
}
