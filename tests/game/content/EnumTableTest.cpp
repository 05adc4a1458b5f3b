/*
 * Exercises a table keyed by an enumeration: lookup, iteration order, replacement of a row and the
 * stop on a bad key. Reading and writing treat a key outside the enumeration differently, as a
 * read yields the empty value while a write ends the program.
 */
#include "content/EnumTable.h"
#include "content/MapId.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cf {
namespace {

// Snow is listed before Grassland on purpose, so the iteration check below can tell enumeration
// order from insertion order.
constexpr EnumTable<MapId, const char*> kMaps{{{MapId::Snow, "snow"}, {MapId::Grassland, "grass"}}};
static_assert(kMaps.rows() == 2);
static_assert(kMaps.has(MapId::Snow) && !kMaps.has(MapId::Cave));

TEST(EnumTable, RowsAreFoundByKeyWhateverTheOrderTheyWereGivenIn) {
    struct Case {
        MapId key;
        const char* value; // nullptr: no row
    };
    const Case cases[] = {
        {MapId::Grassland, "grass"},       {MapId::Snow, "snow"}, {MapId::Cave, nullptr}, {MapId::Non, nullptr},
        {static_cast<MapId>(99), nullptr}, // outside the enumeration: no row, no read past the end
        {static_cast<MapId>(-1), nullptr},
    };
    for (const Case& c : cases) {
        const char* got = kMaps[c.key];
        if (c.value)
            EXPECT_STREQ(got, c.value) << static_cast<int>(c.key);
        else
            EXPECT_EQ(got, nullptr) << static_cast<int>(c.key);
    }
    std::vector<std::string> order;
    kMaps.forEach([&](MapId, const char* v) { order.push_back(v); });
    EXPECT_EQ(order, (std::vector<std::string>{"grass", "snow"})) << "enumeration order";
}

TEST(EnumTable, ALaterRowForTheSameKeyReplacesTheEarlierOne) {
    EnumTable<MapId, int> t;
    t.set(MapId::Desert, 1);
    t.set(MapId::Desert, 2);
    EXPECT_EQ(t[MapId::Desert], 2);
    // Replacing a row must not count it twice.
    EXPECT_EQ(t.rows(), 1u);
}

TEST(EnumTableContract, SettingAKeyOutsideTheEnumerationStops) {
    // The threadsafe style runs the death test in a freshly started process instead of continuing
    // in a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EnumTable<MapId, int> t;
    // 7 is the first value past the last MapId, 6. The text must appear in the error output of the
    // dying process.
    EXPECT_DEATH(t.set(static_cast<MapId>(7), 1), "EnumTable::set");
}

} // namespace
} // namespace cf
