/*
 * Exercises the TBanners list on its own: the cursor that the navigation calls move, how adding,
 * inserting, deleting, clearing and moving change order and cursor, and which positions are
 * rejected. ListOf builds a list whose one-letter hints name the banners. Order joins those hints,
 * so one string shows the whole list order.
 */
#include "model/Banners.h"
#include "toolkit/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A list of banners whose hints name them, so order reads as one string.
TBanners ListOf(const std::vector<std::string>& hints) {
    TBanners banners;
    for (const auto& hint : hints) banners.AddNew().SetHint(hint);
    return banners;
}

// Joins the hints in list order, so "bca" means b at index 0, c at 1 and a at 2.
std::string Order(const TBanners& banners) {
    std::string order;
    for (std::int32_t i = 0; i < banners.Count(); ++i) order += banners.Items(i)->Hint();
    return order;
}

TEST(BannersTest, CursorWalksForwardAndStopsOnTheLastBanner) {
    TBanners banners = ListOf({"a", "b", "c"});
    EXPECT_EQ(banners.CurrentIndex(), 2);  // each Add moves it to the new last banner
    EXPECT_EQ(banners.First()->Hint(), "a");
    EXPECT_EQ(banners.Next()->Hint(), "b");
    EXPECT_EQ(banners.Next()->Hint(), "c");
    // Next at the last banner returns null and leaves the cursor on that banner, not one past the
    // end.
    EXPECT_EQ(banners.Next(), nullptr);
    EXPECT_EQ(banners.CurrentIndex(), 2);
    EXPECT_EQ(banners.Current()->Hint(), "c");
}

TEST(BannersTest, CursorLeftOutOfRangeByDeleteOrClearReadsAsNone) {
    TBanners banners = ListOf({"a", "b"});
    // Deleting the banner under the cursor does not move the cursor, so it is left one past the
    // end.
    banners.Delete(1);
    EXPECT_EQ(banners.CurrentIndex(), 1);
    EXPECT_EQ(banners.Current(), nullptr);
    EXPECT_EQ(banners.Next(), nullptr);
    banners.Clear();
    EXPECT_EQ(banners.Count(), 0);
    // Clear does not touch the cursor index either. Only First resets it to 0, even when it has
    // nothing to return.
    EXPECT_EQ(banners.CurrentIndex(), 1);
    EXPECT_EQ(banners.First(), nullptr);
    EXPECT_EQ(banners.CurrentIndex(), 0);
}

TEST(BannersTest, OutOfRangeCursorAndMoveTargetsAreIgnored) {
    TBanners banners = ListOf({"a", "b", "c"});
    banners.SetCurrentIndex(1);
    for (std::int32_t ignored : {-1, 3}) {
        banners.SetCurrentIndex(ignored);
        EXPECT_EQ(banners.CurrentIndex(), 1);
    }
    // A target equal to Count and a negative source are both ignored without an error, unlike the
    // bad positions given to InsertNew and Delete.
    banners.Move(0, 3);
    banners.Move(-1, 0);
    EXPECT_EQ(Order(banners), "abc");
    // Move takes the banner out and puts it back at the target index: moving a from 0 to 2 gives
    // bca, and moving it from 2 back to 0 restores abc.
    banners.Move(0, 2);
    EXPECT_EQ(Order(banners), "bca");
    banners.Move(2, 0);
    EXPECT_EQ(Order(banners), "abc");
}

TEST(BannersTest, InsertPlacesTheCursorOnTheNewBanner) {
    TBanners banners = ListOf({"a", "c"});
    banners.InsertNew(1).SetHint("b");
    EXPECT_EQ(banners.CurrentIndex(), 1);
    // Inserting at Count, here 3, appends, and the cursor follows to the new banner.
    banners.InsertNew(3).SetHint("d");
    EXPECT_EQ(Order(banners), "abcd");
    EXPECT_EQ(banners.CurrentIndex(), 3);
}

TEST(BannersTest, PositionsOutsideTheListAreListIndexErrorsThatChangeNothing) {
    struct Case {
        const char* name;
        void (*operation)(TBanners&);
        const char* message;
    };
    const Case cases[] = {
        {"insert past the end", [](TBanners& b) { b.InsertNew(3); }, "List index out of bounds (3)"},
        {"insert before the start", [](TBanners& b) { b.InsertNew(-1); }, "List index out of bounds (-1)"},
        {"delete at the end", [](TBanners& b) { b.Delete(2); }, "List index out of bounds (2)"},
        {"delete before the start", [](TBanners& b) { b.Delete(-1); }, "List index out of bounds (-1)"},
        {"read before the start", [](TBanners& b) { b.Items(-1); }, "List index out of bounds (-1)"},
    };
    // Each rejected call must throw EListError naming the bad index, and must leave both the order
    // and the cursor as they were.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TBanners banners = ListOf({"a", "b"});
        banners.SetCurrentIndex(0);
        try {
            c.operation(banners);
            ADD_FAILURE() << "no error";
        } catch (const EListError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(Order(banners), "ab");
        EXPECT_EQ(banners.CurrentIndex(), 0);
    }
    // Items past the end returns null instead of throwing; only a negative index is an error
    // there.
    EXPECT_EQ(ListOf({"a", "b"}).Items(2), nullptr);
}

}  // namespace
