#include "datafiles/LargeMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// A list grown one value at a time from heap blocks into huge-page ones, and
// given up, keeps every value on the way; its large blocks start on a huge
// page where the system offers them.
TEST(LargeMemoryTest, AListGrowsFromTheHeapIntoHugePagesWithItsValues) {
    std::vector<std::uint64_t, TLargeAllocator<std::uint64_t>> values;
    constexpr std::uint64_t kCount = 3 * kHugePage / sizeof(std::uint64_t);
    for (std::uint64_t i = 0; i < kCount; ++i) {
        values.push_back(i * 7);
        ASSERT_EQ(values.front(), 0U);
    }
    for (std::uint64_t i = 0; i < kCount; ++i) ASSERT_EQ(values[i], i * 7) << i;
    if (LargeMemory::HugePagesOnOffer()) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(values.data()) % kHugePage, 0U);
    }
    values.shrink_to_fit();
    values.resize(10);
    values.shrink_to_fit();
    EXPECT_EQ(values.back(), 63U);
}

}  // namespace
