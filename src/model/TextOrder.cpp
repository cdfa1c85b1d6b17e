#include "model/TextOrder.h"

#include <QCollator>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <optional>
#include <queue>
#include <span>
#include <thread>

#include "toolkit/TextCodec.h"
#include "toolkit/TextCompare.h"

namespace {

// All texts decoded in one go, CR between them (a value never holds one).
std::vector<QStringView> DecodeAll(std::span<const std::string_view> texts, QString& storage) {
    std::string joined;
    for (const std::string_view text : texts) {
        joined += text;
        joined += '\r';
    }
    storage = DecodeText(joined);
    std::vector<QStringView> decoded;
    decoded.reserve(texts.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < storage.size(); ++i) {
        if (storage[i] != u'\r') continue;
        decoded.push_back(QStringView(storage).mid(start, i - start));
        start = i + 1;
    }
    return decoded;
}

// Qt's C locale hands out the text itself as the sort key, case and all,
// while its compare ignores case; keys are used only where they agree.
bool SortKeysIgnoreCase() {
    static const bool agree = [] {
        const QCollator& collator = CaseInsensitiveCollator();
        const auto key = [&](const char16_t* text) { return collator.sortKey(QString::fromUtf16(text)); };
        return key(u"a").compare(key(u"A")) == 0 && key(u"a").compare(key(u"B")) < 0 &&
               key(u"b").compare(key(u"A")) > 0;
    }();
    return agree;
}

// The rank of each text: 0 for the first in order, texts held equal sharing one.
template <typename Compare>
std::vector<std::uint32_t> RanksBy(std::size_t count, Compare compare) {
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0U);
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return compare(a, b) < 0; });
    std::vector<std::uint32_t> ranks(count);
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && compare(order[i - 1], order[i]) != 0) ++rank;
        ranks[order[i]] = rank;
    }
    return ranks;
}

// Keys for so many texts at a time: a key is a hundred bytes or so, and a
// million of them at once would cost twice the index they sort.
constexpr std::size_t kKeysAtOnce = std::size_t{1} << 16;
// Beyond that, the texts are sorted in runs of this many: the keys of a run
// are all that is alive at once besides one a run while they are merged.
constexpr std::size_t kRunTexts = std::size_t{1} << 14;

// From so many texts on, their keys are made on two threads.
constexpr std::size_t kKeysOnTwoThreads = std::size_t{1} << 12;

std::vector<QCollatorSortKey> KeysOf(std::span<const std::string_view> texts) {
    QString storage;
    const std::vector<QStringView> decoded = DecodeAll(texts, storage);
    // Each thread makes its keys with its own collator.
    const auto keysOf = [&](std::size_t first, std::size_t last, std::vector<QCollatorSortKey>& keys) {
        const QCollator& collator = CaseInsensitiveCollator();
        for (std::size_t i = first; i < last; ++i)
            keys.push_back(collator.sortKey(QString::fromRawData(decoded[i].data(), decoded[i].size())));
    };
    std::vector<QCollatorSortKey> keys;
    keys.reserve(decoded.size());
    if (decoded.size() < kKeysOnTwoThreads) {
        keysOf(0, decoded.size(), keys);
        return keys;
    }
    // A key costs a microsecond or so, most of a sort's time: the second
    // half of them is made on a thread of its own meanwhile.
    const std::size_t half = decoded.size() / 2;
    std::vector<QCollatorSortKey> secondHalf;
    secondHalf.reserve(decoded.size() - half);
    std::thread helper([&] { keysOf(half, decoded.size(), secondHalf); });
    keysOf(0, half, keys);
    helper.join();
    std::move(secondHalf.begin(), secondHalf.end(), std::back_inserter(keys));
    return keys;
}

// Positions 0 to count - 1 in the order of their texts, `textAt(position)`,
// each handed to `visit(position, sameAsLast)`, those held equal in the order
// of their positions. The texts are sorted in runs by their keys, then the
// runs are merged, with a key alive only for the text at the head of each run.
template <typename TextAt, typename Visit>
void VisitInOrderByRuns(std::size_t count, TextAt textAt, Visit visit) {
    struct THead {
        QCollatorSortKey Key;
        std::size_t Run;
    };
    std::vector<std::vector<std::uint32_t>> runs;
    std::vector<std::string_view> runTexts;
    for (std::size_t first = 0; first < count; first += kRunTexts) {
        runTexts.resize(std::min(kRunTexts, count - first));
        for (std::size_t i = 0; i < runTexts.size(); ++i) runTexts[i] = textAt(first + i);
        const std::vector<QCollatorSortKey> keys = KeysOf(runTexts);
        std::vector<std::uint32_t>& run = runs.emplace_back(keys.size());
        std::iota(run.begin(), run.end(), 0U);
        std::sort(run.begin(), run.end(), [&](std::uint32_t a, std::uint32_t b) {
            const int compared = keys[a].compare(keys[b]);
            return compared < 0 || (compared == 0 && a < b);
        });
        for (std::uint32_t& position : run) position += static_cast<std::uint32_t>(first);
    }
    const QCollator& collator = CaseInsensitiveCollator();
    const auto keyOf = [&](std::uint32_t position) { return collator.sortKey(DecodeText(textAt(position))); };
    std::vector<std::size_t> next(runs.size(), 1);
    // Runs hold ever later positions: of equal heads, the earlier run's goes first.
    const auto later = [](const THead& a, const THead& b) {
        const int compared = a.Key.compare(b.Key);
        return compared > 0 || (compared == 0 && a.Run > b.Run);
    };
    std::priority_queue<THead, std::vector<THead>, decltype(later)> heads(later);
    for (std::size_t run = 0; run < runs.size(); ++run) heads.push({keyOf(runs[run].front()), run});
    std::optional<QCollatorSortKey> previous;
    while (!heads.empty()) {
        THead head = heads.top();
        heads.pop();
        const std::vector<std::uint32_t>& run = runs[head.Run];
        visit(run[next[head.Run] - 1], previous && previous->compare(head.Key) == 0);
        if (next[head.Run] < run.size()) heads.push({keyOf(run[next[head.Run]++]), head.Run});
        previous = std::move(head.Key);
    }
}

// More texts than kKeysAtOnce, each different.
std::vector<std::uint32_t> RanksByRuns(std::span<const std::string_view> texts) {
    std::vector<std::uint32_t> ranks(texts.size());
    std::uint32_t rank = 0;
    bool first = true;
    VisitInOrderByRuns(
        texts.size(), [&](std::size_t number) { return texts[number]; },
        [&](std::uint32_t number, bool sameAsLast) {
            if (!first && !sameAsLast) ++rank;
            first = false;
            ranks[number] = rank;
        });
    return ranks;
}

std::vector<std::uint32_t> Ranks(std::span<const std::string_view> texts) {
    if (!SortKeysIgnoreCase()) {
        QString storage;
        const std::vector<QStringView> decoded = DecodeAll(texts, storage);
        const QCollator& collator = CaseInsensitiveCollator();
        return RanksBy(decoded.size(), [&](std::uint32_t a, std::uint32_t b) {
            return collator.compare(decoded[a], decoded[b]);
        });
    }
    if (texts.size() > kKeysAtOnce) return RanksByRuns(texts);
    // A key costs about three compares to make and then compares as bytes:
    // one per text beats the compares of a sort.
    const std::vector<QCollatorSortKey> keys = KeysOf(texts);
    return RanksBy(keys.size(), [&](std::uint32_t a, std::uint32_t b) { return keys[a].compare(keys[b]); });
}

// The items in the order of their ranks, `rankOf(i)` for the i-th: a
// counting sort, linear, and stable as the order asks.
template <typename RankOf>
std::vector<int> SortedByRank(const std::vector<int>& items, RankOf rankOf) {
    std::vector<std::uint32_t> starts(items.size() + 1, 0);
    for (std::size_t i = 0; i < items.size(); ++i) ++starts[rankOf(i) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<int> sorted(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) sorted[starts[rankOf(i)]++] = items[i];
    return sorted;
}

// Once the different texts are more than kKeysAtOnce, their ranks take two
// keys a text; when nearly every item has a text of its own, sorting the
// items themselves takes about as many, and neither the numbering's table
// nor a view an item.
bool NearlyAllDifferent(std::size_t texts, std::size_t items) {
    return texts > kKeysAtOnce && 4 * texts > 3 * items;
}

}  // namespace

void TTextOrder::Add(int item, std::string_view text) {
    Items.push_back(item);
    if (!Numbering) return;
    const auto [number, isNew] = Texts.Add(text);
    Numbers.push_back(number);
    if (isNew && NearlyAllDifferent(number + std::size_t{1}, Items.size())) {
        Texts = TTextNumbering();
        Numbers = std::vector<std::uint32_t>();
        Numbering = false;
    }
}

std::vector<int> TTextOrder::Sort() {
    const std::vector<int> items = std::move(Items);
    if (Numbering) {
        // Nothing is added any more: the numbering's table goes before the keys come.
        const std::vector<std::string_view> texts = Texts.TakeTexts();
        const std::vector<std::uint32_t> ranks = Ranks(texts);
        return SortedByRank(items, [&](std::size_t i) { return ranks[Numbers[i]]; });
    }
    const auto textAt = [&](std::size_t i) { return TextOf(items[i]); };
    if (!SortKeysIgnoreCase()) {
        std::vector<std::string_view> texts(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) texts[i] = textAt(i);
        const std::vector<std::uint32_t> ranks = Ranks(texts);
        return SortedByRank(items, [&](std::size_t i) { return ranks[i]; });
    }
    std::vector<int> sorted;
    sorted.reserve(items.size());
    VisitInOrderByRuns(items.size(), textAt, [&](std::uint32_t i, bool) { sorted.push_back(items[i]); });
    return sorted;
}
