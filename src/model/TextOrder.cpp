#include "model/TextOrder.h"

#include <QCollator>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>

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

std::vector<std::uint32_t> Ranks(std::span<const std::string_view> texts) {
    QString storage;
    const std::vector<QStringView> decoded = DecodeAll(texts, storage);
    const QCollator& collator = CaseInsensitiveCollator();
    if (!SortKeysIgnoreCase()) {
        return RanksBy(decoded.size(), [&](std::uint32_t a, std::uint32_t b) {
            return collator.compare(decoded[a], decoded[b]);
        });
    }
    // A key costs about three compares to make and then compares as bytes:
    // one per text beats the compares of a sort.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(decoded.size());
    for (const QStringView text : decoded)
        keys.push_back(collator.sortKey(QString::fromRawData(text.data(), text.size())));
    return RanksBy(keys.size(), [&](std::uint32_t a, std::uint32_t b) { return keys[a].compare(keys[b]); });
}

}  // namespace

std::vector<int> TTextOrder::Sort(const std::vector<int>& items) const {
    const std::vector<std::uint32_t> ranks = Ranks(Texts.Texts());
    // A counting sort by rank: linear, and stable as the order asks.
    std::vector<std::size_t> starts(Texts.Texts().size() + 1, 0);
    for (const std::uint32_t number : Numbers) ++starts[ranks[number] + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<int> sorted(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) sorted[starts[ranks[Numbers[i]]]++] = items[i];
    return sorted;
}
