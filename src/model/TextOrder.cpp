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

// More texts than kKeysAtOnce: each run of them is sorted by its keys, then
// the runs are merged, with a key alive only for the text at the head of
// each run.
std::vector<std::uint32_t> RanksByRuns(std::span<const std::string_view> texts) {
    struct THead {
        QCollatorSortKey Key;
        std::size_t Run;
    };
    std::vector<std::vector<std::uint32_t>> runs;
    for (std::size_t first = 0; first < texts.size(); first += kRunTexts) {
        const std::vector<QCollatorSortKey> keys =
            KeysOf(texts.subspan(first, std::min(kRunTexts, texts.size() - first)));
        std::vector<std::uint32_t>& run = runs.emplace_back(keys.size());
        std::iota(run.begin(), run.end(), 0U);
        std::sort(run.begin(), run.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return keys[a].compare(keys[b]) < 0; });
        for (std::uint32_t& number : run) number += static_cast<std::uint32_t>(first);
    }
    const QCollator& collator = CaseInsensitiveCollator();
    const auto keyOf = [&](std::uint32_t number) { return collator.sortKey(DecodeText(texts[number])); };
    std::vector<std::size_t> next(runs.size(), 1);
    const auto later = [](const THead& a, const THead& b) { return a.Key.compare(b.Key) > 0; };
    std::priority_queue<THead, std::vector<THead>, decltype(later)> heads(later);
    for (std::size_t run = 0; run < runs.size(); ++run) heads.push({keyOf(runs[run].front()), run});
    std::vector<std::uint32_t> ranks(texts.size());
    std::optional<QCollatorSortKey> previous;
    std::uint32_t rank = 0;
    while (!heads.empty()) {
        THead head = heads.top();
        heads.pop();
        if (previous && previous->compare(head.Key) != 0) ++rank;
        const std::vector<std::uint32_t>& run = runs[head.Run];
        ranks[run[next[head.Run] - 1]] = rank;
        if (next[head.Run] < run.size()) heads.push({keyOf(run[next[head.Run]++]), head.Run});
        previous = std::move(head.Key);
    }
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

}  // namespace

std::vector<int> TTextOrder::Sort(const std::vector<int>& items) {
    // Nothing is added any more: the numbering's table goes before the keys come.
    const std::vector<std::string_view> texts = Texts.TakeTexts();
    const std::vector<std::uint32_t> ranks = Ranks(texts);
    // A counting sort by rank: linear, and stable as the order asks.
    std::vector<std::uint32_t> starts(texts.size() + 1, 0);
    for (const std::uint32_t number : Numbers) ++starts[ranks[number] + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<int> sorted(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) sorted[starts[ranks[Numbers[i]]]++] = items[i];
    return sorted;
}
