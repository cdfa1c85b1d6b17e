#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A field value read as a signed 32-bit number: leading spaces, then a signed
// decimal or a "$" hexadecimal pattern, with nothing after it. Callers use 0
// when it does not read.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);
