/*
 * Checks that level n reads element n - 1 of a per-level list, and that any other level, or a list
 * that was never set, gives nullopt instead of a value.
 */
#include "content/LevelList.h"

#include <gtest/gtest.h>

namespace cf {
namespace {

TEST(ContentLevelList, ValueAtLevelIsOneBasedAndBounded) {
    const LevelList<int> list = std::vector<int>{10, 20, 30};
    EXPECT_EQ(valueAtLevel(list, 1), 10);
    EXPECT_EQ(valueAtLevel(list, 3), 30);
    EXPECT_EQ(valueAtLevel(list, 0), std::nullopt);
    EXPECT_EQ(valueAtLevel(list, 4), std::nullopt);
    EXPECT_EQ(valueAtLevel(list, -1), std::nullopt);
}

TEST(ContentLevelList, AbsentListHasNoValueAtAnyLevel) {
    const LevelList<float> absent;
    EXPECT_EQ(valueAtLevel(absent, 1), std::nullopt);
}

} // namespace
} // namespace cf
