#include "model/IndexSearch.h"

#include <algorithm>

#include "datafiles/ByteScan.h"
#include "model/DiscIndex.h"
#include "model/TextOrder.h"

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool ContainsText(std::string_view needle, std::string_view text) {
    if (needle.empty()) return true;
    if (needle.size() > text.size()) return false;
    // A candidate start has the needle's first byte there and its last byte
    // where the needle would end, each in either case. Eight starts are tried
    // at a time, and only candidates are compared whole.
    const auto cases = [](char c) { return std::pair{UpperAscii(c), LowerAscii(c)}; };
    const auto [firstUpper, firstLower] = cases(needle.front());
    const auto [lastUpper, lastLower] = cases(needle.back());
    const std::size_t tail = needle.size() - 1;
    const auto same = [](char a, char b) { return UpperAscii(a) == UpperAscii(b); };
    const auto matchesAt = [&](const char* start) {
        return std::equal(needle.begin(), needle.end(), start, same);
    };
    // Of the eight starts from `start`, those not below `skipped`.
    const auto anyOfWord = [&](const char* start, int skipped) {
        const std::uint64_t firsts = LoadWord(start);
        const std::uint64_t lasts = LoadWord(start + tail);
        std::uint64_t candidates = (BytesEqual(firsts, firstUpper) | BytesEqual(firsts, firstLower)) &
                                   (BytesEqual(lasts, lastUpper) | BytesEqual(lasts, lastLower));
        candidates &= ~std::uint64_t{0} << (8 * skipped);
        for (; candidates != 0; candidates &= candidates - 1)
            if (matchesAt(start + FirstMarked(candidates))) return true;
        return false;
    };

    const char* const lastStart = text.data() + (text.size() - tail);
    if (text.size() < tail + kWordBytes)
        return std::any_of(text.data(), lastStart, [&](const char& c) { return matchesAt(&c); });
    const char* start = text.data();
    for (; static_cast<std::size_t>(lastStart - start) >= kWordBytes; start += kWordBytes)
        if (anyOfWord(start, 0)) return true;
    // The last few starts: the word that ends with the last start, with the
    // starts already tried left out.
    const char* const lastWord = lastStart - kWordBytes;
    return start < lastStart && anyOfWord(lastWord, static_cast<int>(start - lastWord));
}

std::vector<int> SearchIndex(const TDiscIndex& index, const TIndexQuery& query) {
    // The filters in use name the fields read; one pass over each record's
    // first values fetches them all.
    const auto fieldOf = [&](bool used, std::string_view name) { return used ? index.FieldIndex(name) : -1; };
    const int disc = fieldOf(!query.Disc.empty(), "cd");
    const int title = fieldOf(!query.Keyword.empty(), "title");
    const int description = fieldOf(!query.Keyword.empty(), "description");
    const int category = fieldOf(!query.Category.empty(), "category");
    const int licence = fieldOf(!query.Licence.empty(), query.Licence);
    const int sort = index.FieldIndex(query.SortField);
    const int width = std::max({disc, title, description, category, licence, sort}) + 1;
    std::vector<std::string_view> values(static_cast<std::size_t>(width) + 1);
    // Field -1 reads the last slot, which stays empty.
    const auto valueOf = [&](int field) {
        return values[field < 0 ? values.size() - 1 : static_cast<std::size_t>(field)];
    };

    std::vector<int> rows;
    TTextOrder order;
    for (int row = 0; row < index.RowCount(); ++row) {
        index.RowValues(row, std::span(values).first(static_cast<std::size_t>(width)));
        if (!query.Disc.empty() && valueOf(disc) != query.Disc) continue;
        if (!query.Keyword.empty() && !ContainsText(query.Keyword, valueOf(title)) &&
            !ContainsText(query.Keyword, valueOf(description)))
            continue;
        if (!query.Category.empty() && valueOf(category) != query.Category) continue;
        if (!query.Licence.empty() && valueOf(licence) != "yes") continue;
        rows.push_back(row);
        order.Add(valueOf(sort));
    }
    return order.Sort(rows);
}
