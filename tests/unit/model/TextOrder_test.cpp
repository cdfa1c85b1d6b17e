#include "model/TextOrder.h"

#include <gtest/gtest.h>

#include <QCollator>
#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

#include "toolkit/Stop.h"
#include "toolkit/TextCodec.h"
#include "toolkit/TextCompare.h"

namespace {

// The positions of `texts` in their sorted order. The items are numbered
// from the last text back, so that no item passes for its position.
std::vector<int> Order(const std::vector<std::string_view>& texts) {
    const int last = static_cast<int>(texts.size()) - 1;
    TTextOrder order([&](int item) { return texts[static_cast<std::size_t>(last - item)]; });
    for (int position = 0; position <= last; ++position)
        order.Add(last - position, texts[static_cast<std::size_t>(position)]);
    std::vector<int> positions = order.Sort();
    for (int& item : positions) item = last - item;
    return positions;
}

// The order holds for every neighbouring pair: the desktop's collator puts
// the first before the second, or holds them equal and the first came first.
void ExpectStableCollatorOrder(const std::vector<std::string_view>& texts, const std::vector<int>& order) {
    std::vector<int> sortedPositions = order;
    std::sort(sortedPositions.begin(), sortedPositions.end());
    std::vector<int> all(texts.size());
    std::iota(all.begin(), all.end(), 0);
    ASSERT_EQ(sortedPositions, all) << "not each position once";
    for (std::size_t i = 1; i < order.size(); ++i) {
        const std::string_view before = texts[static_cast<std::size_t>(order[i - 1])];
        const std::string_view after = texts[static_cast<std::size_t>(order[i])];
        const int compared = CaseInsensitiveCollator().compare(DecodeText(before), DecodeText(after));
        EXPECT_LE(compared, 0) << before << " before " << after;
        if (compared == 0) {
            EXPECT_LT(order[i - 1], order[i]) << before << " and " << after;
        }
    }
}

TEST(TextOrderTest, FollowsTheDesktopOrderIgnoringCase) {
    const std::vector<std::string_view> texts = {"b", "A", "a", "C", "B", "", "100", "99", "20"};
    EXPECT_EQ(Order(texts), (std::vector<int>{5, 6, 8, 7, 1, 2, 0, 4, 3}));
}

TEST(TextOrderTest, KeepsTextsTheDesktopHoldsEqualInTheirOrder) {
    // Croatian letters in both cases, Windows-1250: Č č Ć ć Đ đ Š š Ž ž.
    const std::vector<std::string_view> texts = {"\xE8ips",
                                                 "Cres",
                                                 "\xC8IPS",
                                                 "cres",
                                                 "\x8Akola",
                                                 "Dubrovnik",
                                                 "\xF0"
                                                 "ak",
                                                 "\x9Akola",
                                                 "Zagreb",
                                                 "\xC6"
                                                 "evapi",
                                                 "\xD0"
                                                 "AK",
                                                 "\x9E"
                                                 "aba",
                                                 "\x8E"
                                                 "ABA",
                                                 "",
                                                 "skola",
                                                 "\xE6"
                                                 "evapi",
                                                 "CRES",
                                                 "zagreb",
                                                 " Cres",
                                                 "Cres "};
    ExpectStableCollatorOrder(texts, Order(texts));
}

TEST(TextOrderTest, ManyRepeatsOfFewTexts) {
    const std::vector<std::string_view> words = {"Igre",     "igre",     "Alati",   "ALATI",
                                                 "Internet", "\x8Akola", "\x9Akola"};
    std::vector<std::string_view> texts;
    for (std::size_t i = 0; i < 1000; ++i) texts.push_back(words[(i * 7 + i / 3) % words.size()]);
    ExpectStableCollatorOrder(texts, Order(texts));
}

// Enough different texts that their keys are made on two threads: the
// halves must sort as one.
TEST(TextOrderTest, ManyDifferentTexts) {
    // Croatian digraphs and letters of the code page in both cases: lj, Nj, dž, Ča, ca, Še, se, đi, DI.
    const std::vector<std::string> syllables = {"lj",
                                                "Nj",
                                                "d\x9E",
                                                "\xC8"
                                                "a",
                                                "ca",
                                                "\x8A"
                                                "e",
                                                "se",
                                                "\xF0i",
                                                "DI",
                                                " "};
    std::vector<std::string> storage;
    for (std::size_t i = 0; i < 6000; ++i) {
        std::string text;
        for (std::size_t rest = i * 7919 % 10000; rest > 0; rest /= syllables.size())
            text += syllables[rest % syllables.size()];
        storage.push_back(text);
    }
    const std::vector<std::string_view> texts(storage.begin(), storage.end());
    ExpectStableCollatorOrder(texts, Order(texts));
}

// `count` different texts alike in their first 34 letters, "Zbirka školskih
// programa, izdanje ", and Croatian syllables after them, in the code page:
// each in lower case and, at the same place, in upper case.
std::pair<std::vector<std::string>, std::vector<std::string>> LongAlikeTexts(std::size_t count) {
    // lj, nj, dž, čo, co, šu, su, đi, di.
    const std::vector<std::pair<std::string, std::string>> syllables = {
        {"lj", "LJ"},       {"nj", "NJ"}, {"d\x9E", "D\x8E"}, {"\xE8o", "\xC8O"}, {"co", "CO"},
        {"\x9Au", "\x8AU"}, {"su", "SU"}, {"\xF0i", "\xD0I"}, {"di", "DI"},       {" ", " "}};
    std::pair<std::vector<std::string>, std::vector<std::string>> texts;
    for (std::size_t i = 0; i < count; ++i) {
        std::string lower = "zbirka \x9Akolskih programa, izdanje ";
        std::string upper = "ZBIRKA \x8AKOLSKIH PROGRAMA, IZDANJE ";
        for (std::size_t rest = i * 7919 % count; rest > 0; rest /= syllables.size()) {
            lower += syllables[rest % syllables.size()].first;
            upper += syllables[rest % syllables.size()].second;
        }
        texts.first.push_back(lower);
        texts.second.push_back(upper);
    }
    return texts;
}

// So many texts, nearly all different, that where the locale hands out sort
// keys the order keeps none of them and sorts the items by texts fetched
// again: long alike beginnings that differ late, and texts that differ in
// letter case alone, next to each other and far apart.
TEST(TextOrderTest, NearlyAllDifferentTexts) {
    const auto [lower, upper] = LongAlikeTexts(36000);
    std::vector<std::string_view> texts;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        texts.push_back(lower[i]);
        if (i % 5 == 0) texts.push_back(upper[i]);
    }
    texts.insert(texts.end(), upper.begin(), upper.end());
    ExpectStableCollatorOrder(texts, Order(texts));
}

// Enough different texts that they are ranked in parts, yet each comes twice
// running, some in the other case as well: the order keeps its numbering.
TEST(TextOrderTest, ManyDifferentTextsEachTwice) {
    const auto [lower, upper] = LongAlikeTexts(66000);
    std::vector<std::string_view> texts;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        texts.insert(texts.end(), 2, lower[i]);
        if (i % 5 == 0) texts.push_back(upper[i]);
    }
    ExpectStableCollatorOrder(texts, Order(texts));
}

// A sort of texts nearly all different, told to stop, ends at its next block
// with EStopped instead of fetching each text again for every part and the
// merge: the window closing waits for a block at most.
TEST(TextOrderTest, AStoppedSortEndsAtItsNextBlock) {
    const std::vector<std::string> lower = LongAlikeTexts(70000).first;
    std::stop_source stop;
    std::size_t fetched = 0;
    TTextOrder order(
        [&](int item) {
            ++fetched;
            return std::string_view(lower[static_cast<std::size_t>(item)]);
        },
        stop.get_token());
    for (std::size_t i = 0; i < lower.size(); ++i) order.Add(static_cast<int>(i), lower[i]);
    stop.request_stop();
    EXPECT_THROW(order.Sort(), EStopped);
    // At most once each to part them; a sort run to its end fetches each twice more.
    EXPECT_LE(fetched, lower.size());
}

TEST(TextOrderTest, SortsTheItemsAdded) {
    const std::map<int, std::string_view> texts = {{40, "b"}, {10, "a"}, {30, "B"}, {20, "c"}};
    const auto textOf = [&](int item) { return texts.at(item); };
    TTextOrder order(textOf);
    for (const int item : {40, 10, 30, 20}) order.Add(item, textOf(item));
    EXPECT_EQ(order.Sort(), (std::vector<int>{10, 40, 30, 20}));
    EXPECT_EQ(TTextOrder(textOf).Sort(), std::vector<int>{});
}

}  // namespace
