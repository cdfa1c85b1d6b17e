#include "model/TextOrder.h"

#include <gtest/gtest.h>

#include <QCollator>
#include <algorithm>
#include <numeric>

#include "toolkit/TextCodec.h"
#include "toolkit/TextCompare.h"

namespace {

// The positions of `texts` in their sorted order.
std::vector<int> Order(const std::vector<std::string_view>& texts) {
    TTextOrder order;
    for (const std::string_view text : texts) order.Add(text);
    std::vector<int> positions(texts.size());
    std::iota(positions.begin(), positions.end(), 0);
    return order.Sort(positions);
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

TEST(TextOrderTest, SortsTheItemsGiven) {
    TTextOrder order;
    for (const char* text : {"b", "a", "B", "c"}) order.Add(text);
    EXPECT_EQ(order.Sort({40, 10, 30, 20}), (std::vector<int>{10, 40, 30, 20}));
    EXPECT_EQ(TTextOrder().Sort({}), std::vector<int>{});
}

}  // namespace
