/*
 * Runs ParseWholeNumber over a table of texts, each paired with the 32-bit value it must give, or
 * with none when the text must be refused.
 */
#include "toolkit/WholeNumber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct WholeNumberCase {
    std::string Text;
    std::optional<std::int32_t> Expected;
};

// Lets the test framework name a failing case by its text; the brackets make leading and trailing
// spaces visible.
void PrintTo(const WholeNumberCase& c, std::ostream* os) { *os << '[' << c.Text << ']'; }

class WholeNumberTest : public ::testing::TestWithParam<WholeNumberCase> {};

TEST_P(WholeNumberTest, ReadsAsTheFieldRuleSays) {
    EXPECT_EQ(ParseWholeNumber(GetParam().Text), GetParam().Expected) << "text: [" << GetParam().Text << "]";
}

// The cases set the rule: spaces may lead but not follow, a tab may not lead, one sign or a $ hex
// prefix in either letter case but not both, leading zeros are allowed, $ values wrap into 32 bits
// so $FFFFFFFF gives -1, and decimals outside the int32 range are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNumberTest,
    ::testing::Values(WholeNumberCase{"15", 15}, WholeNumberCase{"   15", 15}, WholeNumberCase{"15 ", std::nullopt},
                      WholeNumberCase{"-5", -5}, WholeNumberCase{"+7", 7}, WholeNumberCase{"$1E", 30},
                      WholeNumberCase{"$1e", 30}, WholeNumberCase{"$FFFFFFFF", -1},
                      WholeNumberCase{"$100000000", std::nullopt}, WholeNumberCase{"$", std::nullopt},
                      WholeNumberCase{"-$1E", std::nullopt}, WholeNumberCase{"2147483647", 2147483647},
                      WholeNumberCase{"2147483648", std::nullopt}, WholeNumberCase{"-2147483648", INT32_MIN},
                      WholeNumberCase{"-2147483649", std::nullopt}, WholeNumberCase{"", std::nullopt},
                      WholeNumberCase{"   ", std::nullopt}, WholeNumberCase{"-", std::nullopt},
                      WholeNumberCase{"abc", std::nullopt}, WholeNumberCase{"\t15", std::nullopt},
                      WholeNumberCase{"0x1E", std::nullopt}, WholeNumberCase{"00042", 42}));

}  // namespace
