#include "model/IndexSearch.h"

#include <algorithm>

#include "datafiles/ByteScan.h"
#include "model/DiscIndex.h"
#include "model/TextOrder.h"

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool ContainsText(std::string_view needle, std::string_view text) {
    if (needle.empty()) return true;
    if (needle.size() > text.size()) return false;
    // Candidates are found by the first byte in either case, then checked.
    const char first = UpperAscii(needle[0]);
    const char firstLower = first >= 'A' && first <= 'Z' ? static_cast<char>(first - 'A' + 'a') : first;
    const char* const lastStart = text.data() + (text.size() - needle.size()) + 1;
    const auto same = [](char a, char b) { return UpperAscii(a) == UpperAscii(b); };
    for (const char* candidate = text.data();; ++candidate) {
        candidate = FindEitherByte(candidate, lastStart, first, firstLower);
        if (candidate == lastStart) return false;
        if (std::equal(needle.begin() + 1, needle.end(), candidate + 1, same)) return true;
    }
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
    std::vector<std::string_view> sortTexts;
    for (int row = 0; row < index.RowCount(); ++row) {
        index.RowValues(row, std::span(values).first(static_cast<std::size_t>(width)));
        if (!query.Disc.empty() && valueOf(disc) != query.Disc) continue;
        if (!query.Keyword.empty() && !ContainsText(query.Keyword, valueOf(title)) &&
            !ContainsText(query.Keyword, valueOf(description)))
            continue;
        if (!query.Category.empty() && valueOf(category) != query.Category) continue;
        if (!query.Licence.empty() && valueOf(licence) != "yes") continue;
        rows.push_back(row);
        sortTexts.push_back(valueOf(sort));
    }
    const std::vector<int> order = StableOrderByText(sortTexts);
    std::vector<int> sorted(rows.size());
    std::transform(order.begin(), order.end(), sorted.begin(),
                   [&](int i) { return rows[static_cast<std::size_t>(i)]; });
    return sorted;
}
