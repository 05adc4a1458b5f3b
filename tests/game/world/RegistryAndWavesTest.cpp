/*
 * Checks which monsters the registry counts and finds, and when and where the wave schedule adds
 * new ones. The registry tests spawn monsters by hand at chosen points and query it directly. The
 * wave tests start the run with its waves, let the first check pass at half a second, then move
 * the minute or the clock by hand and count what appears. Both share one registry, so monsters
 * spawned by hand also use up the room the schedule needs.
 */
#include "actors/Rocker.h"
#include "content/MinuteGenMonsterInfo.h"
#include "core/LevelTimeManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/actors/WorldScene.h"
#include "world/MonsterCreateManager.h"

#include <algorithm>
#include <map>

namespace cf::testworld {
namespace {

// Starts the run with startRun's default, unlike the wave tests below, and runs one frame before a
// test begins.
class RegistryTest : public WorldScene {
protected:
    void SetUp() override {
        WorldScene::SetUp();
        startRun();
        frames(1);
    }
    // A world point whose screen projection is `pixels`.
    eng::Vec2 worldAtScreen(eng::Vec2 pixels) { return eng::Camera::main()->screenToWorld(pixels); }
};

TEST_F(RegistryTest, TheCapHoldsAt120RegisteredMonstersDyingOnesIncluded) {
    // The points repeat after 100, so the last twenty share places with the first twenty. That
    // does no harm: the cap counts entries, not places.
    for (int i = 0; i < 120; ++i) spawn(MonsterId::Monster1, {-20.0f + 0.3f * static_cast<float>(i % 100), 20.0f});
    EXPECT_TRUE(registry().canCreate()) << "120 allow one more";
    Monster& last = spawn(MonsterId::Monster1, {15.0f, 20.0f});
    EXPECT_FALSE(registry().canCreate());
    // One point of damage is enough to kill this kind. The entry stays in the list while the body
    // is dying, so the count is still 121.
    last.hpManager->subHp(1, false, {});
    EXPECT_FALSE(registry().canCreate()) << "a dying body counts until it is cleared";
    // By now the body has been cleared, which brings the count back to 120.
    seconds(1.1f);
    EXPECT_TRUE(registry().canCreate());
}

// On screen: 0 <= x <= W and 0 < y <= H, in pixels.
TEST_F(RegistryTest, ScreenTestsIncludeTheLeftEdgeAndLeaveOutTheBottomOne) {
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    struct Case {
        eng::Vec2 pixels;
        // `inner` is a narrower area that leaves out the screen's edges; among these points just
        // the centre is in it. `farOff` begins 150 px outside the screen: -151 is far off, w + 149
        // is neither on screen nor far off.
        bool onScreen, inner, farOff;
    } cases[] = {
        {{0, h / 2}, true, false, false},       {{w / 2, 0}, false, false, false},
        {{w / 2, h}, true, false, false},       {{w / 2, h / 2}, true, true, false},
        {{-151, h / 2}, false, false, true},    {{w + 149, h / 2}, false, false, false},
        {{w / 2, h + 151}, false, false, true},
    };
    for (const Case& c : cases) {
        Monster& m = spawn(MonsterId::Monster15, {0, 0}); // 10 speed: barely moves
        // Placed after the spawn and tested with no frame between, so the monster cannot walk off
        // its pixel.
        m.transform().setPosition({worldAtScreen(c.pixels).x, worldAtScreen(c.pixels).y, 0.0f});
        auto contains = [&](const std::vector<Monster*>& list) {
            return std::find(list.begin(), list.end(), &m) != list.end();
        };
        EXPECT_EQ(MonsterManager::monsterIsInScreen(m), c.onScreen) << c.pixels.x << "," << c.pixels.y;
        EXPECT_EQ(contains(registry().getInScreenMonsterList()), c.onScreen) << c.pixels.x << "," << c.pixels.y;
        EXPECT_EQ(contains(registry().getInScreen2MonsterList()), c.inner) << c.pixels.x << "," << c.pixels.y;
        EXPECT_EQ(contains(registry().getOutScreenMonster()), c.farOff) << c.pixels.x << "," << c.pixels.y;
        m.hpManager->forceDestroy();
    }
}

TEST_F(RegistryTest, NearestAndRadiusQueriesSkipTheDyingAndTheFirstWinsATie) {
    eng::LogCapture log;
    // `a` and `b` are both at distance 1 and `c` at 0.5, so `c` wins until it dies and the tie is
    // left.
    Monster& a = spawn(MonsterId::Monster15, heroPos() + eng::Vec2{1.0f, 0});
    Monster& b = spawn(MonsterId::Monster15, heroPos() + eng::Vec2{-1.0f, 0});
    Monster& c = spawn(MonsterId::Monster15, heroPos() + eng::Vec2{0, 0.5f});
    EXPECT_EQ(registry().getNearest(), &c);
    // No frame runs after this, so `c` is still registered: the queries have to skip it by its
    // state.
    c.hpManager->subHp(c.hpManager->hp(), false, {});
    EXPECT_EQ(registry().getNearest(), &a) << "the dying are skipped; a beats b, registered first";
    EXPECT_EQ(registry().getInScreenNearestMonster(), &a);
    EXPECT_EQ(registry().getMonsterByPosInRadius(heroPos(), 1.0f).size(), 0u) << "strictly less than the radius";
    // `c` lies well inside this radius, yet the result is 2, so the radius query leaves out the
    // dying as well.
    EXPECT_EQ(registry().getMonsterByPosInRadius(heroPos(), 1.01f).size(), 2u);
    EXPECT_TRUE(registry().getMonsterByPosInRadius(heroPos(), 0.0f).empty());
    EXPECT_TRUE(log.contains("getMonsterByPosInRadius === 3"));
    (void)b;
}

TEST_F(RegistryTest, TheScreenClearKillsEveryLivingMonsterOnScreenWithItsDrop) {
    EventLog<GameEvent::KillMonster> kills;
    spawn(MonsterId::Monster17, heroPos() + eng::Vec2{1.0f, 1.0f});
    spawn(MonsterId::Monster17, heroPos() + eng::Vec2{-1.0f, -2.0f});
    spawn(MonsterId::Monster17, heroPos() + eng::Vec2{0.0f, 15.0f}); // off screen
    // The kill comes half a second after the call; the checks at 0.4 s and 0.6 s stand on both
    // sides of it.
    registry().delayDestroyAllInScreenMonster(0.5f);
    seconds(0.4f);
    EXPECT_EQ(kills.count(), 0u);
    seconds(0.2f);
    EXPECT_EQ(kills.count(), 2u);
    // One gem for each kill shows that the monsters died in the usual way and were not just
    // removed.
    EXPECT_EQ(ExpEntity::list().size(), 2u);
}

// Has no SetUp of its own: each test calls startRun(true) first, and waves() needs the manager to
// exist by then.
class WavesTest : public WorldScene {
protected:
    MonsterWaveManager& waves() { return *MonsterWaveManager::instance(); }
    // Counts what is registered, dying bodies included. Reading a kind that is absent from the
    // result gives 0.
    std::map<MonsterId, int> countByKind() {
        std::map<MonsterId, int> counts;
        for (Monster* m : registry().list) ++counts[m->id];
        return counts;
    }
};

// At the first check (0.5 s) minute 0 is taken up: its Monster1 entry tops
// the field up to ten, each at its own point.
TEST_F(WavesTest, TheFirstMinuteTopsTheFieldUpToTenAtPointsOffScreenInsideTheMap) {
    startRun(true);
    seconds(0.6f);
    EXPECT_EQ(countByKind()[MonsterId::Monster1], 10);
    for (Monster* m : registry().list) {
        const eng::Vec2 s = eng::Camera::main()->worldToScreen(m->transform().position().xy());
        // A point exactly on the screen's edge does not count as off screen here.
        const bool offScreen = s.x < 0 || s.y < 0 || s.x > eng::Screen::width() || s.y > eng::Screen::height();
        EXPECT_TRUE(offScreen) << s.x << "," << s.y;
    }
    for (MonsterCreateManager* point : waves().list)
        EXPECT_FALSE(point->canCreate && point->outMap) << "points outside the map are marked";
}

TEST_F(WavesTest, AMinuteWithARingAndABossSpawnsBothAtOnce) {
    startRun(true);
    seconds(0.6f);
    // Minutes count from zero. The call replaces the current minute at once, so one frame is
    // enough for its entries to spawn.
    waves().setMinute(5); // the sixth minute: a ring of 60 Monster20 and Boss2
    frames(1);
    std::map<MonsterId, int> counts = countByKind();
    EXPECT_EQ(counts[MonsterId::Monster20], 60);
    EXPECT_EQ(counts[MonsterId::Boss2], 1);
    int onRing = 0;
    for (Monster* m : registry().list)
        if (m->id == MonsterId::Monster20 &&
            std::abs(eng::Vec2::distance(m->transform().position().xy(), heroPos()) - 7.0f) < 0.01f)
            ++onRing;
    EXPECT_EQ(onRing, 60) << "a ring of radius 7 around the hero";
    // The minute is still the same for these 60 frames, so a boss entry that did not remember its
    // spawn would add more.
    frames(60);
    EXPECT_EQ(countByKind()[MonsterId::Boss2], 1) << "the boss spawns once";
}

TEST_F(WavesTest, AFullRegistryHoldsEntriesBackAndCountsTheWait) {
    startRun(true);
    seconds(0.6f);
    // The schedule has already put ten monsters on the field, so 115 more make 125, past the cap
    // of 120.
    for (int i = 0; i < 115; ++i) spawn(MonsterId::Monster15, {-20.0f + 0.3f * static_cast<float>(i % 100), 21.0f});
    ASSERT_FALSE(registry().canCreate());
    const MinuteGenMonsterInfo* minute = waves().minuteGenMonsterInfo;
    ASSERT_NE(minute, nullptr);
    // The counter may have moved before this point, so the test compares the growth and not the
    // value.
    const int before = minute->list.front().waitCreate;
    frames(10);
    EXPECT_EQ(minute->list.front().waitCreate, before + 10) << "one more per frame the cap holds";
}

TEST_F(WavesTest, APointBehindAWallOrOnScreenIsNeverUsed) {
    startRun(true);
    seconds(0.6f);
    // Every point: behind a wall, or on screen.
    for (MonsterCreateManager* point : waves().list) {
        point->outMap = true;
        point->canCreate = true;
    }
    waves().setEnabled(false); // keep the flags as set
    const int before = registry().getCurMonsterTotal();
    // createMonster does not look at the point's flags; choosing a usable point is the schedule's
    // part. The top side has four points, hence the 4 below.
    for (MonsterCreateManager* point : waves().topMCList) point->createMonster(MonsterId::Monster1);
    EXPECT_EQ(registry().getCurMonsterTotal(), before + 4) << "a point asked directly still spawns";
    waves().setEnabled(true);
    // Counted again after the four direct spawns, so whatever is added from here on would be the
    // schedule's.
    const int afterDirect = registry().getCurMonsterTotal();
    for (MonsterCreateManager* point : waves().list) point->canCreate = false;
    // A new minute brings entries that want to spawn, so an unchanged count is due to the points
    // and not to an idle schedule.
    waves().setMinute(1);
    frames(1);
    EXPECT_EQ(registry().getCurMonsterTotal(), afterDirect) << "the schedule finds no usable point";
}

TEST_F(WavesTest, TheClockTellsTheSchedulerEachMinute) {
    startRun(true);
    seconds(0.6f);
    EXPECT_EQ(waves().minute, 0);
    // Just short of a minute: at 1/60 s a frame, two frames bring the clock to about 60.02, and
    // the schedule must follow without a call to setMinute.
    LevelTimeManager::instance()->time = 59.99f;
    frames(2);
    EXPECT_EQ(waves().minute, 1);
}

// Once a second, monsters far off screen come back just beyond the edge the
// hero heads for: the bottom side while the joystick has not moved.
TEST_F(WavesTest, OutrunMonstersComeBackAheadOfTheHeroAndMonster14NeverMoves) {
    startRun(true);
    frames(40); // the spawn points are placed and checked
    Monster& far = spawn(MonsterId::Monster1, heroPos() + eng::Vec2{0, 15.0f});
    // Also far above the screen, so it would be moved too if its kind were not left out.
    Monster& stays = spawn(MonsterId::Monster14, heroPos() + eng::Vec2{0, 15.5f});
    // Long enough for one of the once-a-second passes to take place.
    seconds(1.05f);
    const eng::Vec2 s = eng::Camera::main()->worldToScreen(far.transform().position().xy());
    // Screen y grows upwards, so a negative value is below the bottom edge: the monster has gone
    // from far above the hero to the other side.
    EXPECT_LT(s.y, 0.0f) << "below the screen";
    EXPECT_GT(s.y, -100.0f) << "just below it";
    // It was placed 15.5 above the hero; more than 14 shows that it was not brought round.
    EXPECT_GT(stays.transform().position().y, heroPos().y + 14.0f);
}

} // namespace
} // namespace cf::testworld
