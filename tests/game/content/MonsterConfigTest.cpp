/*
 * Pins down the monster table by looking rows up by id and comparing them with values written out
 * here. The fixture routes the content log into a shared vector, so the tests check what a lookup
 * logs as well as what it returns: one line for an id without a row, nothing for an id with one.
 * Together the lookup tests cover ids 1 to 37, and a final table compares single columns of chosen
 * rows.
 */
#include "content/MonsterConfig.h"
#include "content/ContentLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cf {
namespace {

// A function-level static gives the sink lambda storage it can reach without capturing anything.
// It outlives each test, so it has to be cleared between them.
std::vector<std::string>& capturedLines() {
    static std::vector<std::string> lines;
    return lines;
}

class ContentMonsterConfig : public testing::Test {
protected:
    void SetUp() override {
        capturedLines().clear();
        // The sink receives a string_view, so emplace_back builds an owned string that stays
        // readable after the logging call has returned.
        ContentLog::setSink([](std::string_view line) { capturedLines().emplace_back(line); });
    }
    // Runs after each test, even a failed one, so the capturing sink does not stay installed for
    // later tests.
    void TearDown() override { ContentLog::setSink(nullptr); }
};

TEST_F(ContentMonsterConfig, KindsWithoutARowLogTheirNameAndFindNothing) {
    struct Case {
        MonsterId id;
        const char* line;
    };
    const Case cases[] = {
        {MonsterId::Monster23, "id Monster23no config info"}, {MonsterId::Monster24, "id Monster24no config info"},
        {MonsterId::Boss12, "id Boss12no config info"},       {MonsterId::Non, "id Nonno config info"},
        {static_cast<MonsterId>(99), "id 99no config info"},
    };
    for (const Case& c : cases) {
        // Cleared per case, because the comparison below wants exactly one line; without this the
        // second case would see two.
        capturedLines().clear();
        EXPECT_EQ(MonsterConfig::getMonsterInfoById(c.id), nullptr) << c.line;
        EXPECT_EQ(capturedLines(), std::vector<std::string>{c.line});
    }
}

TEST_F(ContentMonsterConfig, EveryOtherKindFindsItsRowSilently) {
    // Of the ids 1 to 37 three are skipped, which leaves the 34 rows that the size check at the
    // end expects.
    for (int32_t raw = 1; raw <= 37; ++raw) {
        const auto id = static_cast<MonsterId>(raw);
        if (id == MonsterId::Monster23 || id == MonsterId::Monster24 || id == MonsterId::Boss12) continue;
        const MonsterInfo* info = MonsterConfig::getMonsterInfoById(id);
        ASSERT_NE(info, nullptr) << enumName(id);
        EXPECT_EQ(info->id, id);
        // The boss flag is derived from the numeric order: ids from Boss1 upward must be bosses
        // and lower ones must not. A new plain monster numbered after Boss1 would fail here.
        EXPECT_EQ(info->isBoss, raw >= static_cast<int32_t>(MonsterId::Boss1)) << enumName(id);
    }
    EXPECT_TRUE(capturedLines().empty());
    EXPECT_EQ(MonsterConfig::list().size(), 34u);
}

// Rows whose columns are easy to swap: hp, speed, damage, experience,
// knockback and the three flags.
TEST_F(ContentMonsterConfig, RowValueSpotChecks) {
    struct Case {
        MonsterId id;
        int32_t hp;
        float moveSpeed;
        int32_t damage;
        int32_t exp;
        float repel;
        bool realHp, resetPos;
    };
    const Case cases[] = {
        {MonsterId::Monster1, 1, 70, 5, 1, 1.0f, false, true},
        {MonsterId::Monster4, 15, 50, 10, 1, 0.8f, false, true},
        {MonsterId::Monster5, 3, 70, 15, 2, 0.0f, true, true},
        {MonsterId::Monster11, 160, 35, 14, 2, 0.8f, false, true},
        {MonsterId::Monster16, 8, 35, 10, 2, 1.0f, true, true},
        {MonsterId::Monster19, 1, 350, 1, 1, 0.0f, false, false},
        {MonsterId::Monster21, 30, 10, 1, 2, 1.0f, true, false},
        {MonsterId::Monster22, 25, 350, 3, 2, 0.0f, false, false},
        {MonsterId::Boss3, 150, 65, 20, 50, 0.1f, true, true},
        {MonsterId::Boss9, 400, 50, 25, 75, 0.0f, true, true},
        {MonsterId::Boss11, 500, 50, 40, 100, 0.0f, true, true},
        {MonsterId::BossSiShen, 655350, 1200, 65535, 0, -0.5f, true, true},
    };
    for (const Case& c : cases) {
        const MonsterInfo* info = MonsterConfig::getMonsterInfoById(c.id);
        ASSERT_NE(info, nullptr);
        SCOPED_TRACE(enumName(c.id));
        EXPECT_EQ(info->hp, c.hp);
        EXPECT_FLOAT_EQ(info->moveSpeed, c.moveSpeed);
        EXPECT_EQ(info->damageAmount, c.damage);
        EXPECT_EQ(info->expAmount, c.exp);
        EXPECT_FLOAT_EQ(info->repelPercent, c.repel);
        EXPECT_EQ(info->realHpForPlayerHp, c.realHp);
        EXPECT_EQ(info->outScreenResetPos, c.resetPos);
    }
}

} // namespace
} // namespace cf
