/*
 * Checks TStringList's position checks and its lookup that ignores letter case.
 */
#include "toolkit/Errors.h"
#include "toolkit/StringList.h"

#include <gtest/gtest.h>

namespace {

TEST(StringListTest, PositionOutsideTheListIsAnIndexErrorCarryingThePosition) {
    TStringList list{"a", "b"};
    EXPECT_EQ(list.Strings(1), "b");
    EXPECT_THROW(list.Strings(2), EListError);
    try {
        // A negative position fails the same way as one past the end, and the message carries the
        // position as given.
        list.SetStrings(-1, "x");
        FAIL();
    } catch (const EListError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (-1)");
    }
}

TEST(StringListTest, IndexOfFindsTheFirstEntryIgnoringCase) {
    TStringList list{"hint", "Action", "ACTION", "\xC8" "a\x9A" "a"};  // "Čaša" in Windows-1250
    EXPECT_EQ(list.IndexOf("action"), 1);
    EXPECT_EQ(list.IndexOf("HINT"), 0);
    // A prefix is no match: IndexOf compares whole entries only.
    EXPECT_EQ(list.IndexOf("hin"), -1);
    EXPECT_EQ(list.IndexOf(""), -1);
    // Case is ignored beyond ASCII too, in the code page of the entries.
    EXPECT_EQ(list.IndexOf("\xE8" "A\x8A" "A"), 3);  // "čAŠA"
}

}  // namespace
