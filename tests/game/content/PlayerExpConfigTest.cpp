/*
 * Checks how much experience each hero level requires, by lookup for chosen levels and by a scan
 * of the whole table. The chosen levels include both ends and some beyond them, where the lookup
 * answers with the nearest table entry.
 */
#include "content/PlayerExpConfig.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace cf {
namespace {

struct ExpCase {
    int level;
    int32_t required;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExpCase to give readable failure messages.
void PrintTo(const ExpCase& c, std::ostream* os) { *os << "level " << c.level << " needs " << c.required; }

class ContentPlayerExpConfig : public testing::TestWithParam<ExpCase> {};

TEST_P(ContentPlayerExpConfig, RequirementOfLevel) {
    EXPECT_EQ(PlayerExpConfig::getExpInfoByLevel(GetParam().level), GetParam().required);
}

INSTANTIATE_TEST_SUITE_P(Table, ContentPlayerExpConfig,
                         testing::Values(ExpCase{1, 4}, ExpCase{10, 38}, ExpCase{11, 45}, ExpCase{28, 259},
                                         ExpCase{29, 270}, ExpCase{30, 280}, ExpCase{31, 280}, ExpCase{32, 280},
                                         ExpCase{33, 280}, ExpCase{34, 290}, ExpCase{38, 300}, ExpCase{50, 400},
                                         ExpCase{51, 415}, ExpCase{52, 430}, ExpCase{99, 1135}, ExpCase{100, 1150},
                                         // Past the table a hero keeps needing the level-100 amount.
                                         ExpCase{101, 1150}, ExpCase{500, 1150},
                                         // Levels start at 1; a stray 0 must not read outside the table.
                                         ExpCase{0, 4}),
                         [](const testing::TestParamInfo<ExpCase>& info) {
                             // Test names must be unique within the suite, so a level may appear
                             // only once among the values above.
                             return "Level" + std::to_string(info.param.level);
                         });

TEST(ContentPlayerExpTable, HasOneHundredLevelsThatNeverDecrease) {
    const auto& list = PlayerExpConfig::list();
    ASSERT_EQ(list.size(), 100u);
    // Index i holds level i + 1, hence the offset in the message. Equal neighbours are allowed, as
    // levels 30 to 33 all need 280.
    for (std::size_t i = 1; i < list.size(); ++i) EXPECT_GE(list[i], list[i - 1]) << "level " << i + 1;
}

} // namespace
} // namespace cf
