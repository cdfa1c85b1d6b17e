#include "model/IndexSearch.h"

#include <algorithm>
#include <bit>

#include "datafiles/ByteScan.h"
#include "model/DiscIndex.h"
#include "model/TextOrder.h"

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool ContainsText(std::string_view needle, std::string_view text) {
    if (needle.empty()) return true;
    if (needle.size() > text.size()) return false;
    const auto same = [](char a, char b) { return UpperAscii(a) == UpperAscii(b); };
    const auto matchesAt = [&](const char* start) {
        return std::equal(needle.begin(), needle.end(), start, same);
    };
    const std::size_t tail = needle.size() - 1;
    const char* const lastStart = text.data() + (text.size() - tail);
    // A candidate start has the needle's first byte there and its last byte
    // where the needle would end, in either case; only candidates are
    // compared whole.
    const char first = static_cast<char>(needle.front() | 0x20);
    const char last = static_cast<char>(needle.back() | 0x20);
    if (text.size() < tail + kPairStarts) {
        return std::any_of(text.data(), lastStart, [&](const char& start) {
            return (start | 0x20) == first && ((&start)[tail] | 0x20) == last && matchesAt(&start);
        });
    }
    // Of the kPairStarts starts from `start`, those from `skipped` on.
    const auto anyFrom = [&](const char* start, std::size_t skipped) {
        std::uint32_t candidates = FoldedPairBits(start, tail, first, last) >> skipped << skipped;
        for (; candidates != 0; candidates &= candidates - 1)
            if (matchesAt(start + std::countr_zero(candidates))) return true;
        return false;
    };
    const char* start = text.data();
    for (; static_cast<std::size_t>(lastStart - start) >= kPairStarts; start += kPairStarts)
        if (anyFrom(start, 0)) return true;
    // The last few starts: the step that ends with the last start, less the
    // starts already tried.
    const char* const lastStep = lastStart - kPairStarts;
    return start < lastStart && anyFrom(lastStep, static_cast<std::size_t>(start - lastStep));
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
        // Bytes that hold the keyword nowhere hold it in no title and no
        // description: most rows are turned down here, their values unread.
        if (!query.Keyword.empty() && !ContainsText(query.Keyword, index.RowBytes(row))) continue;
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
