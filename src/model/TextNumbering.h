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

private:
    std::size_t SlotOf(std::string_view text) const;
    void Grow();

    std::vector<std::uint32_t> Table = std::vector<std::uint32_t>(16, 0);  // 0 empty, else number + 1
    std::vector<std::string_view> Items;
    std::uint32_t Last = 0;  // the number Add gave last
};
