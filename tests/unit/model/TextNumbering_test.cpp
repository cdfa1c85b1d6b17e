/*
 * Checks TTextNumbering, which gives each distinct byte string a number in the order it is first
 * added. Add returns that number together with whether the text was new. Texts lists the texts by
 * number, and TakeTexts hands them over and leaves the numbering empty.
 */
#include "model/TextNumbering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextNumberingTest, NumbersEachDifferentTextInOrderOfFirstAppearance) {
    TTextNumbering numbering;
    using Added = std::pair<std::uint32_t, bool>;
    EXPECT_EQ(numbering.Add("Igre"), (Added{0, true}));
    EXPECT_EQ(numbering.Add("igre"), (Added{1, true}));  // bytes decide here, not case
    EXPECT_EQ(numbering.Add("Igre"), (Added{0, false}));
    // The empty string counts as a text like any other, so it takes the next number, 2.
    EXPECT_EQ(numbering.Add(""), (Added{2, true}));
    EXPECT_EQ(numbering.Add("igre"), (Added{1, false}));
    EXPECT_EQ(numbering.Texts(), (std::vector<std::string_view>{"Igre", "igre", ""}));
}

TEST(TextNumberingTest, KeepsNumbersWhileGrowing) {
    std::vector<std::string> texts;
    // 5000 texts make the numbering grow many times. Re-adding every seventh one must still give
    // its first number i and false.
    for (int i = 0; i < 5000; ++i) texts.push_back("program " + std::to_string(i));
    TTextNumbering numbering;
    for (const std::string& text : texts) numbering.Add(text);
    for (std::size_t i = 0; i < texts.size(); i += 7)
        EXPECT_EQ(numbering.Add(texts[i]),
                  (std::pair<std::uint32_t, bool>{static_cast<std::uint32_t>(i), false}));
    EXPECT_EQ(numbering.Texts().size(), texts.size());
}

TEST(TextNumberingTest, TakenTextsLeaveAnEmptyNumbering) {
    TTextNumbering numbering;
    for (const char* text : {"b", "a", "b"}) numbering.Add(text);
    EXPECT_EQ(numbering.TakeTexts(), (std::vector<std::string_view>{"b", "a"}));
    EXPECT_TRUE(numbering.Texts().empty());
    // After TakeTexts the numbering starts again from 0.
    EXPECT_EQ(numbering.Add("a"), (std::pair<std::uint32_t, bool>{0, true}));
}

}  // namespace
