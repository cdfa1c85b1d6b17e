/*
 * Checks TGroup and the TGroups list that holds groups. A new group starts with type 0, no name,
 * an empty bitmap and no categories. Categories are appended and numbered from 0, and reaching one
 * outside the range throws EListError. SetBitmap keeps its own copy of the picture. TGroups
 * returns items in the order they were added, nullptr past the end, and throws on a negative
 * index.
 */
#include "model/Groups.h"
#include "toolkit/Errors.h"

#include <gtest/gtest.h>

namespace {

TEST(GroupTest, NewGroupIsAnEmptyCategoryGroup) {
    TGroup group;
    EXPECT_EQ(group.Type(), 0);
    EXPECT_EQ(group.Name(), "");
    EXPECT_TRUE(group.Bitmap().Empty());
    EXPECT_EQ(group.CategoryCount(), 0);
}

TEST(GroupTest, CategoriesAreAppendedInOrderAndReachedOnlyInRange) {
    TGroup group;
    EXPECT_EQ(group.AddNewCategory(), 0);
    EXPECT_EQ(group.AddNewCategory(), 1);
    group.Categories(1).SetName("drugi");
    EXPECT_EQ(group.Categories(1).Name(), "drugi");
    EXPECT_EQ(group.Categories(0).Name(), "");
    // -1 and 2 are the indices just outside the two categories 0 and 1. Both must throw, and the
    // message must carry the index, e.g. "List index out of bounds (2)".
    for (int outside : {-1, 2}) {
        try {
            group.Categories(outside);
            FAIL() << outside;
        } catch (const EListError& error) {
            EXPECT_EQ(std::string(error.what()), "List index out of bounds (" + std::to_string(outside) + ")");
        }
    }
}

TEST(GroupTest, SetBitmapCopiesThePicture) {
    Bitmap picture;
    picture.SetImage(QImage(8, 8, QImage::Format_RGB32));
    TGroup group;
    group.SetBitmap(picture);
    // Clearing the source after SetBitmap must leave the group's picture 8 wide, so the group
    // holds its own copy.
    picture.Clear();
    EXPECT_EQ(group.Bitmap().Width(), 8);
}

TEST(GroupsTest, ItemsInAddingOrderNoneAtTheEndNegativeFails) {
    TGroups groups;
    groups.AddNew().SetName("prva");
    groups.AddNew().SetName("druga");
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups.Items(0)->Name(), "prva");
    EXPECT_EQ(groups.Items(1)->Name(), "druga");
    // Unlike Categories, which throws at 2, Items reads one past the end as nullptr. Only a
    // negative index throws.
    EXPECT_EQ(groups.Items(2), nullptr);
    EXPECT_THROW(groups.Items(-1), EListError);
    groups.Clear();
    EXPECT_EQ(groups.Count(), 0);
}

}  // namespace
