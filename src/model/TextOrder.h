#pragma once

#include <span>
#include <string_view>
#include <vector>

// The positions of `texts` in the order of the desktop's locale, letter case
// ignored; texts that this order holds equal keep their order among
// themselves. Texts are code-page bytes holding no CR.
std::vector<int> StableOrderByText(std::span<const std::string_view> texts);
