#include "model/IndexSearch.h"

#include <algorithm>
#include <bit>

#include "datafiles/ByteScan.h"
#include "model/DiscIndex.h"
#include "model/TextOrder.h"
#include "toolkit/Stop.h"

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Where `needle` first occurs in `text` as ContainsText finds it; npos when nowhere.
std::size_t FindText(std::string_view needle, std::string_view text) {
    if (needle.empty()) return 0;
    if (needle.size() > text.size()) return std::string_view::npos;
    const auto same = [](char a, char b) { return UpperAscii(a) == UpperAscii(b); };
    const auto matchesAt = [&](const char* start) {
        return std::equal(needle.begin(), needle.end(), start, same);
    };
    const std::size_t tail = needle.size() - 1;
    const char* const lastStart = text.data() + (text.size() - tail);
    const auto positionOf = [&](const char* found) {
        return found == nullptr ? std::string_view::npos : static_cast<std::size_t>(found - text.data());
    };
    // A candidate start has the needle's first byte there and its last byte
    // where the needle would end, in either case; only candidates are
    // compared whole.
    const char first = static_cast<char>(needle.front() | 0x20);
    const char last = static_cast<char>(needle.back() | 0x20);
    if (text.size() < tail + kPairStarts) {
        const char* const found = std::find_if(text.data(), lastStart, [&](const char& start) {
            return (start | 0x20) == first && ((&start)[tail] | 0x20) == last && matchesAt(&start);
        });
        return positionOf(found == lastStart ? nullptr : found);
    }
    // Of the kPairStarts starts from `start`, the first that matches from `skipped` on.
    const auto firstFrom = [&](const char* start, std::size_t skipped) -> const char* {
        std::uint32_t candidates = FoldedPairBits(start, tail, first, last) >> skipped << skipped;
        for (; candidates != 0; candidates &= candidates - 1)
            if (const char* const candidate = start + std::countr_zero(candidates); matchesAt(candidate))
                return candidate;
        return nullptr;
    };
    const char* start = text.data();
    // Most of a long text holds no candidate: 64 starts are passed over at
    // once where none is.
    for (; lastStart - start >= 64; start += 64) {
        if (!AnyFoldedPair64(start, tail, first, last)) continue;
        for (std::size_t step = 0; step < 64; step += kPairStarts)
            if (const char* const found = firstFrom(start + step, 0)) return positionOf(found);
    }
    for (; static_cast<std::size_t>(lastStart - start) >= kPairStarts; start += kPairStarts)
        if (const char* const found = firstFrom(start, 0)) return positionOf(found);
    // The last few starts: the step that ends with the last start, less the
    // starts already tried.
    const char* const lastStep = lastStart - kPairStarts;
    return positionOf(start < lastStart ? firstFrom(lastStep, static_cast<std::size_t>(start - lastStep))
                                        : nullptr);
}

// The bytes of a run's records, first to last.
std::string_view RecordsBytes(const TIndexRun& run) {
    if (run.Count == 0) return {};
    const char* const first = run.Index->RowBytes(run.First).data();
    const std::string_view last = run.Index->RowBytes(run.First + run.Count - 1);
    return {first, static_cast<std::size_t>(last.data() + last.size() - first)};
}

}  // namespace

bool ContainsText(std::string_view needle, std::string_view text) {
    return FindText(needle, text) != std::string_view::npos;
}

std::vector<int> SearchIndex(const TDiscIndex& index, const TIndexQuery& query, std::stop_token stop) {
    const TIndexRun all{&index, 0, index.RowCount()};
    return SearchIndex(std::span(&all, 1), query, std::move(stop));
}

std::vector<int> SearchIndex(std::span<const TIndexRun> runs, const TIndexQuery& query, std::stop_token stop) {
    if (runs.empty()) return {};
    // The filters in use name the fields read; one pass over each record's
    // first values fetches them all.
    const TDiscIndex& header = *runs.front().Index;
    const auto fieldOf = [&](bool used, std::string_view name) { return used ? header.FieldIndex(name) : -1; };
    const int disc = fieldOf(!query.Disc.empty(), "cd");
    const int title = fieldOf(!query.Keyword.empty(), "title");
    const int description = fieldOf(!query.Keyword.empty(), "description");
    const int category = fieldOf(!query.Category.empty(), "category");
    const int licence = fieldOf(!query.Licence.empty(), query.Licence);
    const int sort = query.SortField.empty() ? -1 : header.FieldIndex(query.SortField);
    const int width = std::max({disc, title, description, category, licence, sort}) + 1;
    std::vector<std::string_view> values(static_cast<std::size_t>(width) + 1);
    // Field -1 reads the last slot, which stays empty.
    const auto valueOf = [&](int field) {
        return values[field < 0 ? values.size() - 1 : static_cast<std::size_t>(field)];
    };

    // Where each run's rows start among all rows.
    std::vector<int> starts;
    int total = 0;
    for (const TIndexRun& run : runs) {
        starts.push_back(total);
        total += run.Count;
    }
    const auto recordOf = [&](int row) {
        const auto at = static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), row) - starts.begin() - 1);
        return std::pair(runs[at].Index, runs[at].First + row - starts[at]);
    };
    // Titles, nearly all different, are fetched again from the index rather than kept.
    TTextOrder order(
        [&recordOf, sort](int row) {
            const auto [index, record] = recordOf(row);
            return index->Value(record, sort);
        },
        stop);
    for (std::size_t at = 0; at < runs.size(); ++at) {
        const TDiscIndex& index = *runs[at].Index;
        // Bytes that hold the keyword nowhere hold it in no title and no
        // description: most rows are turned down by where the keyword is next
        // found, looked for in one sweep over the bytes of all records rather
        // than a search a record.
        const std::string_view records = RecordsBytes(runs[at]);
        const auto keywordFrom = [&](std::size_t start) {
            const std::size_t found = FindText(query.Keyword, records.substr(start));
            return found == std::string_view::npos ? records.size() : start + found;
        };
        // The keyword's first place at or after the start of the last search.
        std::size_t keywordAt = query.Keyword.empty() ? 0 : keywordFrom(0);
        const int firstRow = starts[at] - runs[at].First;
        for (int record = runs[at].First; record < runs[at].First + runs[at].Count; ++record) {
            const int row = firstRow + record;
            if (row % TDiscIndex::RowsBetweenStops == 0) StopIfAsked(stop);
            if (!query.Keyword.empty()) {
                const std::string_view bytes = index.RowBytes(record);
                const auto rowStart = static_cast<std::size_t>(bytes.data() - records.data());
                if (keywordAt < rowStart) keywordAt = keywordFrom(rowStart);
                // Any later place ends later still: the row holds the keyword here or nowhere.
                if (keywordAt + query.Keyword.size() > rowStart + bytes.size()) continue;
            }
            index.RowValues(record, std::span(values).first(static_cast<std::size_t>(width)));
            if (!query.Disc.empty() && valueOf(disc) != query.Disc) continue;
            if (!query.Keyword.empty() && !ContainsText(query.Keyword, valueOf(title)) &&
                !ContainsText(query.Keyword, valueOf(description)))
                continue;
            if (!query.Category.empty() && valueOf(category) != query.Category) continue;
            if (!query.Licence.empty() && valueOf(licence) != "yes") continue;
            order.Add(row, valueOf(sort));
        }
    }
    return order.Sort();
}
