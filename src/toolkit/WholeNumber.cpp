/*
 * Parses a field value by skipping leading spaces and then reading hexadecimal after a "$", or a
 * signed decimal otherwise. Each path refuses any character it does not expect, so trailing text
 * fails too.
 */
#include "toolkit/WholeNumber.h"

#include <limits>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> ParseHex(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Up to 32 bits are read and then wrapped into the signed range: "$FFFFFFFF" is 4294967295
        // and becomes -1, while "$100000000" goes over the limit and fails.
        if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // The negative limit is one larger: "-2147483648" reads 2147483648, which equals the limit,
    // and is negated; "2147483648" with no sign goes over 2147483647 and fails.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
    // Only spaces are skipped, so a leading tab fails, and an empty or all-space text gives no
    // value.
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    // A sign after "$" is not a hex digit, so "$-1" fails.
    if (text.front() == '$') return ParseHex(text.substr(1));
    return ParseDecimal(text);
}
