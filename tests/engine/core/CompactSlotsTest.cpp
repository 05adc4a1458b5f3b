#include "engine/core/CompactSlots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Entry {
    int id = 0;
    size_t index = 0; // where the list holds it
};

// Lists walked while entries leave them are closed up afterwards: the
// survivors keep their order and every one knows its slot, whether it
// moved or not, for raw and owning pointers alike.
TEST(CompactSlots, ClosesUpTheHolesKeepingTheOrderAndEveryIndex) {
    struct Case {
        const char* name;
        std::string pattern; // one letter per slot: x stays, . left
    };
    const Case cases[] = {
        {"no hole", "xxxx"},         {"hole first", ".xxx"}, {"hole last", "xxx."}, {"holes in the middle", "xx.x..x"},
        {"alternating", ".x.x.x.x"}, {"all gone", "...."},   {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<Entry>> owned;
        std::vector<Entry*> raw;
        std::vector<int> expected;
        for (size_t i = 0; i < c.pattern.size(); ++i) {
            owned.push_back(std::make_unique<Entry>(Entry{static_cast<int>(i), i}));
            raw.push_back(owned.back().get());
            if (c.pattern[i] == 'x') expected.push_back(static_cast<int>(i));
        }
        for (size_t i = 0; i < c.pattern.size(); ++i)
            if (c.pattern[i] == '.') raw[i] = nullptr;
        // The owning list drops its own copies of the same entries.
        std::vector<std::unique_ptr<Entry>> ownedCopy;
        for (size_t i = 0; i < c.pattern.size(); ++i)
            ownedCopy.push_back(c.pattern[i] == 'x' ? std::make_unique<Entry>(Entry{static_cast<int>(i), i}) : nullptr);
        bool dirty = true;
        eng::compactSlots(raw, dirty, [](Entry& e, size_t slot) { e.index = slot; });
        EXPECT_FALSE(dirty);
        dirty = true;
        eng::compactSlots(ownedCopy, dirty, [](Entry& e, size_t slot) { e.index = slot; });
        ASSERT_EQ(raw.size(), expected.size());
        ASSERT_EQ(ownedCopy.size(), expected.size());
        for (size_t slot = 0; slot < expected.size(); ++slot) {
            EXPECT_EQ(raw[slot]->id, expected[slot]);
            EXPECT_EQ(raw[slot]->index, slot);
            EXPECT_EQ(ownedCopy[slot]->id, expected[slot]);
            EXPECT_EQ(ownedCopy[slot]->index, slot);
        }
    }
}

} // namespace
