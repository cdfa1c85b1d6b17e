#include "model/DiscIndexLoader.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "model/TextNumbering.h"
#include "toolkit/Errors.h"
#include "toolkit/FaultPoint.h"
#include "toolkit/Stop.h"
#include "toolkit/TextCompare.h"

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string FoldAscii(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// The values of one field, each kept once ignoring case. Nearly every value
// is a spelling met before, which a hash on the bytes settles; only a new
// spelling is compared ignoring case, and only where the comparison could
// find a match: ASCII spellings through their folded form (what the
// case-insensitive compare does with ASCII text), anything else through the
// desktop's compare with the kept values.
class TDistinctValues {
public:
    void Add(std::string_view value) {
        if (value.empty() || !Spellings.Add(value).second) return;
        if (IsAscii(value)) {
            std::string folded = FoldAscii(value);
            if (AsciiFolded.contains(folded) || EqualsAnyOf(value, NonAscii)) return;
            AsciiFolded.insert(std::move(folded));
        } else {
            if (EqualsAnyOf(value, Kept.Lines())) return;
            NonAscii.push_back(value);
        }
        Kept.Add(std::string(value));
    }
    TStringList Take() { return std::move(Kept); }

private:
    template <typename Texts>
    static bool EqualsAnyOf(std::string_view value, const Texts& texts) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](std::string_view kept) { return SameTextIgnoringCase(value, kept); });
    }

    TTextNumbering Spellings;  // views into the index, which outlives this
    std::unordered_set<std::string> AsciiFolded;
    std::vector<std::string_view> NonAscii;
    TStringList Kept;
};

}  // namespace

std::string TIndexProblem::Message() const { return EListError(Position).what(); }

std::optional<TIndexProblem> FindIndexProblem(const TDiscIndex& index) {
    if (index.RowCount() == 0) return std::nullopt;
    const int discField = index.FieldIndex("cd");
    const int categoryField = index.FieldIndex("category");
    // A name the header lacks fails at the first record, whose "cd" is read
    // first all the same: a record too short for it fails there.
    const int row = std::min(discField, categoryField) < 0
                        ? 0
                        : index.FirstRowShorterThan(std::max(discField, categoryField) + 1);
    if (row < 0) return std::nullopt;
    if (discField < 0 || index.ValueCount(row) <= discField) return TIndexProblem{row, "cd", discField};
    return TIndexProblem{row, "category", categoryField};
}

TDiscIndexLoad LoadDiscIndex(const std::string& fileName, std::stop_token stop) {
    FaultPoint::Pass("index-load");
    TDiscIndexLoad load{TDiscIndex::Read(fileName, stop), {}, {}, {}};
    const TDiscIndex& index = load.Index;
    const int discField = index.FieldIndex("cd");
    const int categoryField = index.FieldIndex("category");
    // Both lists from one walk of the rows, each record's first values read in one pass.
    std::vector<std::string_view> values(static_cast<std::size_t>(std::max(discField, categoryField) + 1));
    const auto valueOf = [&](int field) {
        return field < 0 ? std::string_view() : values[static_cast<std::size_t>(field)];
    };
    TDistinctValues discs;
    TDistinctValues categories;
    for (int row = 0; row < index.RowCount(); ++row) {
        if (row % TDiscIndex::RowsBetweenStops == 0) StopIfAsked(stop);
        index.RowValues(row, values);
        discs.Add(valueOf(discField));
        categories.Add(valueOf(categoryField));
    }
    load.Discs = discs.Take();
    load.Categories = categories.Take();
    if (const std::optional<TIndexProblem> problem = FindIndexProblem(load.Index))
        load.Problem = problem->Message();
    return load;
}
