#include "model/TextOrder.h"

#include <QCollator>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <numeric>
#include <optional>
#include <queue>
#include <span>

#include "model/TextHash.h"
#include "toolkit/BothAtOnce.h"
#include "toolkit/FaultPoint.h"
#include "toolkit/Stop.h"
#include "toolkit/TextCodec.h"
#include "toolkit/TextCompare.h"

namespace {

// The sort's two halves at once. The helper's half may fail as any work may,
// and the end-to-end tests make it fail here to see that failure reach the user.
template <typename Here, typename There>
void HalvesAtOnce(Here&& here, There&& there) {
    BothAtOnce(std::forward<Here>(here), [&] {
        FaultPoint::Pass("sort-helper");
        std::forward<There>(there)();
    });
}

// The merge of the sorted parts looks for a stop once in so many texts, a
// sort without keys once in so many compares.
constexpr std::size_t kTextsBetweenStops = std::size_t{1} << 12;

// All texts decoded in one go, CR between them (a value never holds one).
std::vector<QStringView> DecodeAll(std::span<const std::string_view> texts, QString& storage) {
    std::size_t bytes = texts.size();
    for (const std::string_view text : texts) bytes += text.size();
    std::string joined;
    joined.reserve(bytes);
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

// The rank of each text: 0 for the first in order, texts held equal sharing
// one. With `halvesAtOnce`, for a compare that two threads may call at once,
// each half of the texts is sorted on a thread of its own and the halves merged.
template <typename Compare>
std::vector<std::uint32_t> RanksBy(std::size_t count, Compare compare, bool halvesAtOnce = false) {
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0U);
    const auto less = [&](std::uint32_t a, std::uint32_t b) { return compare(a, b) < 0; };
    if (halvesAtOnce) {
        const auto middle = order.begin() + static_cast<std::ptrdiff_t>(count / 2);
        HalvesAtOnce([&] { std::sort(order.begin(), middle, less); },
                   [&] { std::sort(middle, order.end(), less); });
        std::inplace_merge(order.begin(), middle, order.end(), less);
    } else {
        std::sort(order.begin(), order.end(), less);
    }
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
// Beyond that, the texts are sorted in parts of about this many: the keys of
// a part are all that is alive at once besides one a part while they are merged.
constexpr std::size_t kPartTexts = std::size_t{1} << 14;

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
    HalvesAtOnce([&] { keysOf(0, half, keys); }, [&] { keysOf(half, decoded.size(), secondHalf); });
    std::move(secondHalf.begin(), secondHalf.end(), std::back_inserter(keys));
    return keys;
}

// The ranks of texts by their keys. A compare of two keys is a wait for
// memory more than work: from kKeysOnTwoThreads keys on, the halves are
// sorted at once.
std::vector<std::uint32_t> RanksByKeys(const std::vector<QCollatorSortKey>& keys) {
    return RanksBy(
        keys.size(), [&](std::uint32_t a, std::uint32_t b) { return keys[a].compare(keys[b]); },
        keys.size() >= kKeysOnTwoThreads);
}

// The items in the order of their ranks, `rankOf(i)` for the i-th and below
// `rankCount`: a counting sort, linear, and stable as the order asks.
template <typename Item, typename RankOf>
std::vector<Item> SortedByRank(std::span<const Item> items, std::size_t rankCount, RankOf rankOf) {
    std::vector<std::uint32_t> starts(rankCount + 1, 0);
    for (std::size_t i = 0; i < items.size(); ++i) ++starts[rankOf(i) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<Item> sorted(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) sorted[starts[rankOf(i)]++] = items[i];
    return sorted;
}

// Positions 0 to count - 1 parted by their text's hash, about kPartTexts a
// part, so that every copy of a text is in one part: each part's positions in
// increasing order, one part after the other. `starts` gets where each part
// starts, and where the last ends.
template <typename TextAt>
std::vector<std::uint32_t> PartedByHash(std::size_t count, TextAt textAt, std::vector<std::size_t>& starts) {
    const std::size_t partCount = (count + kPartTexts - 1) / kPartTexts;
    std::vector<std::uint32_t> partOf(count);
    starts.assign(partCount + 1, 0);
    for (std::uint32_t position = 0; position < count; ++position) {
        // The high half of the hash: a part's numbering takes the low one.
        partOf[position] = static_cast<std::uint32_t>((HashText(textAt(position)) >> 32) * partCount >> 32);
        ++starts[partOf[position] + 1];
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<std::uint32_t> positions(count);
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    for (std::uint32_t position = 0; position < count; ++position)
        positions[next[partOf[position]]++] = position;
    return positions;
}

// `positions` of one part, in increasing order, sorted by their texts with a
// key for each different text among them; `sameText` marks those whose text
// is the same as the one before them.
template <typename TextAt>
void SortPart(std::span<std::uint32_t> positions, std::span<bool> sameText, TextAt textAt) {
    TTextNumbering texts;
    std::vector<std::uint32_t> numbers(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) numbers[i] = texts.Add(textAt(positions[i])).first;
    const std::vector<QCollatorSortKey> keys = KeysOf(texts.Texts());
    const std::vector<std::uint32_t> ranks = RanksByKeys(keys);
    std::vector<std::uint32_t> order(positions.size());
    std::iota(order.begin(), order.end(), 0U);
    order = SortedByRank(std::span<const std::uint32_t>(order), keys.size(),
                         [&](std::size_t i) { return ranks[numbers[i]]; });
    std::vector<std::uint32_t> sorted(positions.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted[i] = positions[order[i]];
        sameText[i] = i > 0 && numbers[order[i]] == numbers[order[i - 1]];
    }
    std::copy(sorted.begin(), sorted.end(), positions.begin());
}

// Positions 0 to count - 1 in the order of their texts, `textAt(position)`,
// each handed to `visit(position, sameAsLast)`, those held equal in the order
// of their positions. Each part of them is sorted with a key for each of its
// different texts, then the parts are merged with a key alive only for the
// text at the head of each, made again only where the text changes: two keys
// a different text, however often it comes.
template <typename TextAt, typename Visit>
void VisitInOrderByParts(std::size_t count, TextAt textAt, Visit visit, const std::stop_token& stop) {
    std::vector<std::size_t> starts;
    std::vector<std::uint32_t> positions = PartedByHash(count, textAt, starts);
    // A byte a mark, not a bit: two threads write them.
    const std::unique_ptr<bool[]> sameText(new bool[count]);
    const auto sortParts = [&](std::size_t first, std::size_t last) {
        for (std::size_t part = first; part < last; ++part) {
            StopIfAsked(stop);
            const std::size_t size = starts[part + 1] - starts[part];
            SortPart(std::span(positions).subspan(starts[part], size),
                     std::span(sameText.get() + starts[part], size), textAt);
        }
    };
    // Fetching and numbering a part's texts costs about as much as their
    // keys: the second half of the parts is sorted on a thread of its own.
    const std::size_t partCount = starts.size() - 1;
    HalvesAtOnce([&] { sortParts(0, partCount / 2); }, [&] { sortParts(partCount / 2, partCount); });

    struct THead {
        QCollatorSortKey Key;
        std::size_t At;   // in positions
        std::size_t End;  // of its part in positions
    };
    const QCollator& collator = CaseInsensitiveCollator();
    const auto keyAt = [&](std::size_t at) { return collator.sortKey(DecodeText(textAt(positions[at]))); };
    // Of heads held equal, the earlier position goes first.
    const auto later = [&](const THead& a, const THead& b) {
        const int compared = a.Key.compare(b.Key);
        return compared > 0 || (compared == 0 && positions[a.At] > positions[b.At]);
    };
    std::priority_queue<THead, std::vector<THead>, decltype(later)> heads(later);
    for (std::size_t part = 0; part + 1 < starts.size(); ++part)
        if (starts[part] < starts[part + 1])
            heads.push({keyAt(starts[part]), starts[part], starts[part + 1]});
    std::optional<QCollatorSortKey> previous;
    for (std::size_t visited = 0; !heads.empty(); ++visited) {
        if (visited % kTextsBetweenStops == 0) StopIfAsked(stop);
        THead head = heads.top();
        heads.pop();
        visit(positions[head.At], previous && previous->compare(head.Key) == 0);
        if (const std::size_t at = head.At + 1; at < head.End)
            heads.push({sameText[at] ? head.Key : keyAt(at), at, head.End});
        previous = std::move(head.Key);
    }
}

// More texts than kKeysAtOnce, each different.
std::vector<std::uint32_t> RanksByParts(std::span<const std::string_view> texts, const std::stop_token& stop) {
    std::vector<std::uint32_t> ranks(texts.size());
    std::uint32_t rank = 0;
    bool first = true;
    VisitInOrderByParts(
        texts.size(), [&](std::size_t number) { return texts[number]; },
        [&](std::uint32_t number, bool sameAsLast) {
            if (!first && !sameAsLast) ++rank;
            first = false;
            ranks[number] = rank;
        },
        stop);
    return ranks;
}

std::vector<std::uint32_t> Ranks(std::span<const std::string_view> texts, const std::stop_token& stop) {
    if (!SortKeysIgnoreCase()) {
        QString storage;
        const std::vector<QStringView> decoded = DecodeAll(texts, storage);
        const QCollator& collator = CaseInsensitiveCollator();
        std::size_t compares = 0;
        return RanksBy(decoded.size(), [&](std::uint32_t a, std::uint32_t b) {
            if (++compares % kTextsBetweenStops == 0) StopIfAsked(stop);
            return collator.compare(decoded[a], decoded[b]);
        });
    }
    if (texts.size() > kKeysAtOnce) return RanksByParts(texts, stop);
    // A key costs about three compares to make and then compares as bytes:
    // one per text beats the compares of a sort.
    return RanksByKeys(KeysOf(texts));
}

// A numbering costs a table slot and a view for every different text. Once
// they are more than kKeysAtOnce, their ranks take two keys a text, as the
// items' own sort does: where nearly every item has a text of its own, the
// numbering saves nothing but the fetching of the texts again. Without keys
// it is the compares of a sort that it saves, and it stays.
bool NumberingNeedless(std::size_t texts, std::size_t items) {
    return texts > kKeysAtOnce && 4 * texts > 3 * items && SortKeysIgnoreCase();
}

}  // namespace

void TTextOrder::Number(std::string_view text) {
    const auto [number, isNew] = Texts.Add(text);
    Numbers.push_back(number);
    if (isNew && NumberingNeedless(number + std::size_t{1}, Items.size())) {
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
        const std::vector<std::uint32_t> ranks = Ranks(texts, Stop);
        return SortedByRank(std::span(items), texts.size(), [&](std::size_t i) { return ranks[Numbers[i]]; });
    }
    std::vector<int> sorted;
    sorted.reserve(items.size());
    VisitInOrderByParts(
        items.size(), [&](std::size_t i) { return TextOf(items[i]); },
        [&](std::uint32_t i, bool) { sorted.push_back(items[i]); }, Stop);
    return sorted;
}
