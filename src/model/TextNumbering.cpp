#include "model/TextNumbering.h"

#include "datafiles/ByteScan.h"

namespace {

// Values are short: taken eight bytes at a time and mixed by multiplying,
// inline, where a library hash call would cost more than the rest of a look-up.
std::uint64_t HashText(std::string_view text) {
    std::uint64_t hash = text.size() * 0x9E3779B97F4A7C15;
    std::size_t i = 0;
    for (; i + kWordBytes <= text.size(); i += kWordBytes)
        hash = (hash ^ LoadWord(text.data() + i)) * 0xBF58476D1CE4E5B9;
    std::uint64_t rest = 0;
    for (std::size_t j = text.size(); j > i; --j) rest = rest << 8 | static_cast<unsigned char>(text[j - 1]);
    hash = (hash ^ rest) * 0x94D049BB133111EB;
    return hash ^ (hash >> 31);
}

}  // namespace

std::size_t TTextNumbering::SlotOf(std::string_view text) const {
    const std::size_t mask = Table.size() - 1;
    std::size_t slot = static_cast<std::size_t>(HashText(text)) & mask;
    while (Table[slot] != 0 && Items[Table[slot] - 1] != text) slot = (slot + 1) & mask;
    return slot;
}

std::pair<std::uint32_t, bool> TTextNumbering::Add(std::string_view text) {
    // Rows of one disc or category often follow each other.
    if (!Items.empty() && Items[Last] == text) return {Last, false};
    std::size_t slot = SlotOf(text);
    if (Table[slot] != 0) {
        Last = Table[slot] - 1;
        return {Last, false};
    }
    // At most half full, so a probe ends soon.
    if (2 * (Items.size() + 1) > Table.size()) {
        Grow();
        slot = SlotOf(text);
    }
    Items.push_back(text);
    Table[slot] = static_cast<std::uint32_t>(Items.size());
    Last = Table[slot] - 1;
    return {Last, true};
}

void TTextNumbering::Grow() {
    Table.assign(2 * Table.size(), 0);
    for (std::size_t i = 0; i < Items.size(); ++i)
        Table[SlotOf(Items[i])] = static_cast<std::uint32_t>(i + 1);
}
