/*
 * Runs the main scene frame by frame and checks what GameManager and the run clock write into the
 * single-run statistics held by the profile. The tests ask GameManager for a game, then read the
 * result back through the profile.
 */
#include "authored/AuthoredContent.h"
#include "core/Analytics.h"
#include "core/GameManager.h"
#include "core/LevelTimeManager.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "game/profile/ProfileTestSupport.h"
#include "profile/AchievementManager.h"

namespace cf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The run controller and the clock feed the run's statistics.
class RunStatisticsWiringTest : public profiletest::ProfileTest {
protected:
    // The order matters: the data folder is redirected first, content is registered before the
    // scene is loaded, and one tick passes before GameManager::instance() is read.
    void SetUp() override {
        ProfileTest::SetUp();
        registerAuthoredContent();
        scene.instantiate(eng::Resources::load(kMainScenePath));
        scene.tick(kFrame);
        gm = GameManager::instance();
        ASSERT_NE(gm, nullptr);
    }
    void tickSeconds(float seconds) {
        // Half a frame is added before truncating, so a product just under a whole number loses no
        // tick: 59.5 seconds give 3570.
        for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) scene.tick(kFrame);
    }
    const SingleGameAchievementConditionStatisticsData& runStats() {
        return GameInfo::instance().achievementManager().singleGameAchievementConditionStatisticsData();
    }

    eng::Scene scene;
    GameManager* gm = nullptr;
};

TEST_F(RunStatisticsWiringTest, CreatingARunResetsTheStatisticsAndRecordsHeroMapAndLevelOne) {
    // Gold left from an earlier run makes the reset visible; with 0 the last check would pass
    // without one.
    GameInfo::instance().achievementManager().singleGameAchievementConditionStatisticsData().addGainGoldAmount(99);
    eng::LogCapture log;
    gm->setMapId(MapId::Grassland);
    gm->setHeroId(HeroId::Hero2);
    gm->createGame();
    EXPECT_TRUE(log.contains("重置单次游戏统计数据"));
    EXPECT_EQ(runStats().heroId, HeroId::Hero2);
    EXPECT_EQ(runStats().mapId, MapId::Grassland);
    EXPECT_EQ(runStats().heroLevel, 1);
    EXPECT_EQ(runStats().gainGoldAmount, 0);
}

TEST_F(RunStatisticsWiringTest, ARefusedRunLeavesTheStatisticsAlone) {
    GameInfo::instance().achievementManager().singleGameAchievementConditionStatisticsData().addGainGoldAmount(99);
    gm->setHeroId(HeroId::Hero9); // no table row
    gm->createGame();
    EXPECT_EQ(runStats().gainGoldAmount, 99);
}

TEST_F(RunStatisticsWiringTest, EachNewMinuteBecomesTheRunsSurvivalTime) {
    gm->createGame();
    // The readings fall at 59.5, 60.5 and 120.5 seconds, half a second clear of the minute marks,
    // so rounding in the summed frames cannot tip a result.
    tickSeconds(59.5f);
    EXPECT_EQ(runStats().survivalTime, 0);
    tickSeconds(1.0f);
    EXPECT_EQ(runStats().survivalTime, 1);
    tickSeconds(60.0f);
    EXPECT_EQ(runStats().survivalTime, 2);
}

} // namespace
} // namespace cf
