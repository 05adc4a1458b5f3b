/*
 * Checks the spawn schedules: which ones exist, how a minute is found inside one, and what the
 * entries of the Grassland schedule hold. Most tests reach the data through one helper that looks
 * up the Grassland schedule, then read a minute by its position and the entries in that minute.
 * The last test builds an entry of its own, so it can change the run-time counters without
 * touching the shared table.
 */
#include "content/GenMonsterConfig.h"

#include <gtest/gtest.h>

#include <vector>

namespace cf {
namespace {

// Returns the table's own object by reference. The check is an EXPECT because a failed ASSERT
// returns without a value, which a function returning a reference cannot do.
const MapGenMonsterInfo& grassland() {
    const MapGenMonsterInfo* schedule = GenMonsterConfig::getInfoById(MapGenMonsterInfoID::Grassland);
    EXPECT_NE(schedule, nullptr);
    return *schedule;
}

TEST(ContentGenMonsterConfig, SchedulesInOrderLibraryEmpty) {
    const auto& list = GenMonsterConfig::list();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, MapGenMonsterInfoID::Grassland);
    EXPECT_EQ(list[1].id, MapGenMonsterInfoID::Library);
    EXPECT_EQ(list[0].list.size(), 31u);

    const MapGenMonsterInfo* library = GenMonsterConfig::getInfoById(MapGenMonsterInfoID::Library);
    // Comparing addresses shows that the lookup hands out the table's own element and not a copy.
    ASSERT_EQ(library, &list[1]);
    // An empty schedule differs from an absent one: Library is found but has no minute even at
    // position 0, while the unknown id 2 finds no schedule at all.
    EXPECT_EQ(library->getMinuteGenMonsterInfoByMinute(0), nullptr);
    EXPECT_EQ(GenMonsterConfig::getInfoById(static_cast<MapGenMonsterInfoID>(2)), nullptr);
}

// Minutes are looked up by position, not by label: the last two positions
// both carry label 30, the second with only the final boss.
TEST(ContentGenMonsterConfig, PositionsNotLabelsSelectTheMinute) {
    // The position is the index passed to the lookup; the label is the minute number stored in the
    // row. They usually differ by one, as in position 5 with label 6, but position 30 also carries
    // label 30.
    struct Case {
        int position;
        int32_t label;
        MonsterId firstKind;
        std::size_t entries;
    };
    const Case cases[] = {
        {0, 1, MonsterId::Monster1, 1},    {1, 2, MonsterId::Monster1, 3},    {5, 6, MonsterId::Monster20, 3},
        {28, 29, MonsterId::Monster18, 2}, {29, 30, MonsterId::Monster16, 4}, {30, 30, MonsterId::BossSiShen, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const MinuteGenMonsterInfo* minute = grassland().getMinuteGenMonsterInfoByMinute(c.position);
        ASSERT_NE(minute, nullptr);
        EXPECT_EQ(minute->minute, c.label);
        ASSERT_EQ(minute->list.size(), c.entries);
        EXPECT_EQ(minute->list[0].id, c.firstKind);
    }
    // With 31 minutes the last position is 30, so 31 is the first one past the end. Positions
    // outside the list give null on either side and are not clamped to the nearest minute.
    EXPECT_EQ(grassland().getMinuteGenMonsterInfoByMinute(31), nullptr);
    EXPECT_EQ(grassland().getMinuteGenMonsterInfoByMinute(1000), nullptr);
    EXPECT_EQ(grassland().getMinuteGenMonsterInfoByMinute(-1), nullptr);
}

TEST(ContentGenMonsterConfig, LastRegularMinuteAndFinalBossEntries) {
    const auto& last = grassland().getMinuteGenMonsterInfoByMinute(29)->list;
    const MonsterId kinds[] = {MonsterId::Monster16, MonsterId::Monster17, MonsterId::Monster18, MonsterId::Monster22};
    const int32_t amounts[] = {1, 1, 1, 20};
    const float cds[] = {0.1f, 0.1f, 0.1f, 20.0f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(last[i].id, kinds[i]);
        EXPECT_EQ(last[i].amount, amounts[i]);
        EXPECT_FLOAT_EQ(last[i].cd, cds[i]);
        EXPECT_FALSE(last[i].isBoss);
    }
    const GenMonsterInfo& finalBoss = grassland().getMinuteGenMonsterInfoByMinute(30)->list[0];
    EXPECT_TRUE(finalBoss.isBoss);
    EXPECT_EQ(finalBoss.amount, 1);
    EXPECT_FLOAT_EQ(finalBoss.cd, 0.0f);
}

// Whole-schedule rules: bosses are cd 0 x 1, duration is 0, and the ring
// spawns (60 at once every minute) sit at positions 5, 11, 15, 25 and 28.
// (The run-time counters are not checked here: the wave scheduler's tests
// share these entries in the same process.)
TEST(ContentGenMonsterConfig, EntryRulesHoldAcrossTheSchedule) {
    std::vector<std::size_t> ringPositions;
    int bosses = 0;
    for (std::size_t position = 0; position < grassland().list.size(); ++position) {
        const MinuteGenMonsterInfo& minute = grassland().list[position];
        // Every entry of every minute is visited, so a new row in the schedule has to meet these
        // rules as well.
        for (const GenMonsterInfo& entry : minute.list) {
            SCOPED_TRACE(enumName(entry.id));
            EXPECT_FLOAT_EQ(entry.duration, 0.0f);
            if (entry.isBoss) {
                ++bosses;
                EXPECT_FLOAT_EQ(entry.cd, 0.0f);
                EXPECT_EQ(entry.amount, 1);
            }
            if (entry.circleGen) {
                ringPositions.push_back(position);
                EXPECT_EQ(entry.amount, 60);
                EXPECT_FLOAT_EQ(entry.cd, 60.0f);
            }
            EXPECT_NE(entry.id, MonsterId::Monster12) << "Monster12 is never scheduled";
        }
    }
    // A position is pushed once per ring entry, so this comparison also proves that no minute
    // holds two of them: a second ring at position 11 would make the list 5, 11, 11 and so on.
    EXPECT_EQ(ringPositions, (std::vector<std::size_t>{5, 11, 15, 25, 28}));
    // Counts boss entries, not distinct kinds, so a boss scheduled twice would count twice.
    EXPECT_EQ(bosses, 12);
}

TEST(ContentGenMonsterInfo, NewEntryIsDueAtOnceAndResetRestoresThat) {
    const GenMonsterInfo entry(MonsterId::Monster7, 0.8f, 0.0f, 3, false, false);
    EXPECT_FLOAT_EQ(entry.time, 0.8f);
    // The timer starts at cd rather than at zero, here 0.8, so a new entry has no first interval
    // to wait through.
    EXPECT_GE(entry.time, entry.cd);

    // The entry is const, yet its counters can be written. That is what allows them to change on a
    // schedule reached through const pointers.
    entry.time = 0.1f;
    entry.createdBoss = true;
    entry.waitCreate = 7;
    entry.reset();
    EXPECT_FLOAT_EQ(entry.time, 0.8f);
    EXPECT_FALSE(entry.createdBoss);
    EXPECT_EQ(entry.waitCreate, 0);
}

} // namespace
} // namespace cf
