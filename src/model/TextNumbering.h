#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// Each different byte string once, numbered from 0 in order of first
// appearance. One open-addressing array, so a million texts going through
// cost no allocation each. The texts are views the caller keeps alive.
class TTextNumbering {
public:
    // The number of `text`, and whether it was new and got the next number.
    std::pair<std::uint32_t, bool> Add(std::string_view text);
    const std::vector<std::string_view>& Texts() const { return Items; }
    // The texts, leaving the numbering empty: the table that finds them,
    // as large as they are, goes with it.
    std::vector<std::string_view> TakeTexts();

private:
    // A slot holds the text's hash and its number plus one; 0 is empty.
    static std::uint64_t Entry(std::uint32_t hash, std::uint32_t number) {
        return std::uint64_t{hash} << 32 | (number + 1U);
    }
    static std::uint32_t HashOf(std::uint64_t entry) { return static_cast<std::uint32_t>(entry >> 32); }
    static std::uint32_t NumberOf(std::uint64_t entry) { return static_cast<std::uint32_t>(entry) - 1; }
    std::size_t SlotOf(std::string_view text, std::uint32_t hash) const;
    void Grow();

    std::vector<std::uint64_t> Table = std::vector<std::uint64_t>(16, 0);
    std::vector<std::string_view> Items;
    std::uint32_t Last = 0;  // the number Add gave last
};
