#pragma once

#include <cstdint>
#include <string_view>

#include "datafiles/ByteScan.h"

// Values are short: taken eight bytes at a time and mixed by multiplying,
// inline, where a library hash call would cost more than the rest of a look-up.
// Every input bit reaches the low bits and the high ones alike.
inline std::uint64_t HashText(std::string_view text) {
    std::uint64_t hash = text.size() * 0x9E3779B97F4A7C15;
    std::size_t i = 0;
    for (; i + kWordBytes <= text.size(); i += kWordBytes)
        hash = (hash ^ LoadWord(text.data() + i)) * 0xBF58476D1CE4E5B9;
    std::uint64_t rest = 0;
    for (std::size_t j = text.size(); j > i; --j) rest = rest << 8 | static_cast<unsigned char>(text[j - 1]);
    hash ^= rest;
    hash = (hash ^ (hash >> 33)) * 0xFF51AFD7ED558CCD;
    hash = (hash ^ (hash >> 33)) * 0xC4CEB9FE1A85EC53;
    return hash ^ (hash >> 33);
}
