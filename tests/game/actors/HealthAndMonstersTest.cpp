/*
 * Drives damage, death, contact hurt, regeneration and monster movement through a running world
 * and checks both what is drawn and what is counted. Hits enter through a monster's hpManager or
 * as PlayerSubHp events, and the results are read from the body's components, the monster
 * registry, the gem list, the statistics and the event logs. The tests advance the world with
 * frames and seconds, so many waits are picked to fall just before or just after a moment when
 * something is due.
 */
#include "actors/BeAttackControl.h"
#include "actors/BodyRenderer.h"
#include "actors/DamageText.h"
#include "actors/DissolveControl.h"
#include "actors/EmbraceMonster.h"
#include "actors/LinearMoveOutScreenFadeOutMonster.h"
#include "actors/PlayerHpManager.h"
#include "actors/SortingLayers.h"
#include "content/MonsterConfig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/WorldScene.h"
#include "profile/AchievementManager.h"
#include "run/PropertyManager.h"
#include "world/MapItemManager.h"
#include "world/MapPickItem.h"

#include <set>

namespace cf::testworld {
namespace {

// Each test begins with a started run, the hero at the origin and one frame already stepped, so
// positions in the tests can be read as offsets from the hero.
class HealthTest : public WorldScene {
protected:
    void SetUp() override {
        WorldScene::SetUp();
        startRun();
        placeHero({0, 0});
        frames(1);
    }
    // Returns a copy of the list, so a result already taken does not change when gems come or go
    // later.
    std::vector<ExpEntity*> gems() { return ExpEntity::list(); }
    // Counts the current run's kills; the lifetime count is kept in separate statistics.
    int kills() {
        return GameInfo::instance()
            .achievementManager()
            .singleGameAchievementConditionStatisticsData()
            .killMonsterAmount;
    }
};

// Two hits in one step on a monster with 5 health left, 5 damage each: the
// first kills it (one gem, one kill), the second is ignored entirely.
TEST_F(HealthTest, AMonsterIsKilledCountedAndDroppedOnceAndPooledASecondAfterItsDissolve) {
    EventLog<GameEvent::KillMonster> killEvents;
    Monster& m = spawn(MonsterId::Monster2, {1.5f, 1.5f}); // 5 health
    frames(1);
    // The second argument asks for knockback, which is what holds the dissolve back here; the boss
    // test passes false and sees it start at once.
    m.hpManager->subHp(5, true, {});
    m.hpManager->subHp(5, true, {});
    EXPECT_TRUE(m.hpManager->isDead());
    EXPECT_EQ(m.hpManager->hp(), 0) << "the ignored hit took nothing";
    EXPECT_EQ(killEvents.count(), 1u);
    EXPECT_EQ(killEvents.sum(), 1);
    EXPECT_EQ(kills(), 1);
    EXPECT_EQ(GameInfo::instance()
                  .achievementManager()
                  .totalGameAchievementAccumulateStatisticsData()
                  .getKillMonsterAmountById(MonsterId::Monster2),
              1)
        << "and in the lifetime statistics";
    EXPECT_EQ(gems().size(), 1u);
    EXPECT_FALSE(m.boxCollider2D->enabled()) << "a dying body touches nothing";
    EXPECT_EQ(m.anim->timeScale(), 0.0f) << "a dying body freezes";

    // With knockback the dissolve starts 0.2 s later, the body is cleared
    // 1 s after that and goes back to its kind's pool.
    seconds(0.1f);
    EXPECT_FALSE(m.dissolveControl->isDissolving);
    // Now 0.25 s after the kill, past the 0.2 s delay; the further second below ends at 1.25 s,
    // past the clearing due at 1.2 s.
    seconds(0.15f);
    EXPECT_TRUE(m.dissolveControl->isDissolving);
    EXPECT_EQ(registry().getCurMonsterTotal(), 1) << "the dying count until cleared";
    seconds(1.0f);
    EXPECT_FALSE(m.gameObject().activeSelf());
    EXPECT_EQ(registry().getCurMonsterTotal(), 0);
    // The order of these two requests matters: the first takes the body out of the pool, so
    // getting it a second time would mean it had been put back twice.
    EXPECT_EQ(registry().getMonsterById(MonsterId::Monster2), &m) << "the same body comes back from the pool";
    EXPECT_EQ(registry().getMonsterById(MonsterId::Monster2) == &m, false) << "and is in its pool once";
}

TEST_F(HealthTest, AKillWithoutKnockbackDissolvesAtOnceAndABossAlsoLeavesABox) {
    Monster& boss = spawn(MonsterId::Boss1, {1.5f, 1.5f});
    frames(1);
    // Hitting for exactly the current health kills in one blow without tying the test to the
    // boss's table value.
    boss.hpManager->subHp(boss.hpManager->hp(), false, {});
    EXPECT_TRUE(boss.dissolveControl->isDissolving);
    frames(1);
    std::vector<MapPickItem*> picks;
    MapItemManager::instance()->pickItemContent->getComponentsInChildren<MapPickItem>(picks);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]->id, MapPickItemID::Box);
    EXPECT_NEAR(eng::Vec2::distance(picks[0]->transform().position().xy(), {1.5f, 1.5f}), 0.0f, 0.05f);
    EXPECT_EQ(gems().size(), 1u) << "the boss's gem as well";
}

// The number shown is a random value in [v/2, v), not the damage.
TEST_F(HealthTest, DamageNumbersShowHalfToJustBelowTheDamageAndAtMostThreeDigits) {
    // Damage 7 allows 3.5 up to but not including 7, shown as 3 to 6; damage 1 leaves only 0; 2500
    // gives four digits, one more than there are slots.
    struct Case {
        int damage;
        int low, high; // shown value range, inclusive
    } cases[] = {{1, 0, 0}, {7, 3, 6}, {2500, 1250, 2499}};
    for (const Case& c : cases) {
        std::set<int> shown;
        // The value is random, so each damage is drawn 40 times and the bounds are checked on the
        // smallest and largest seen; the ends themselves need not turn up.
        for (int i = 0; i < 40; ++i) {
            Monster& m = spawn(MonsterId::Monster17, {1.5f, 1.5f}); // 500 health
            // With its own 500 health the monster would die from the 2500 hit, so it is given far
            // more.
            m.hpManager->setHpMax(1000000);
            m.hpManager->setHp(1000000);
            m.hpManager->subHp(c.damage, false, {});
            DamageText* number = nullptr;
            // Numbers are root objects of the scene, not children of the monster. Each round hides
            // its own at the end, so the one found showing belongs to this hit.
            for (eng::GameObject* root : scene.rootObjects())
                if (auto* t = root->getComponent<DamageText>(); t && t->showing) number = t;
            ASSERT_NE(number, nullptr);
            shown.insert(number->value);
            const std::string digits = std::to_string(number->value);
            // A value of 5 lights one slot, and 1250 lights all three because every slot index is
            // below 4.
            for (size_t slot = 0; slot < 3; ++slot)
                EXPECT_EQ(number->iconList[slot]->gameObject().activeSelf(), slot < digits.size());
            number->hide();
            m.hpManager->forceDestroy();
        }
        EXPECT_GE(*shown.begin(), c.low) << c.damage;
        EXPECT_LE(*shown.rbegin(), c.high) << c.damage;
    }
    EXPECT_GT(DamageText::poolSize(), 0u) << "hidden numbers wait in the pool";
}

// Strength over time of a flash with a second hit at 0.15 s (strength 0.5,
// falling): it rises again from 0.5, peaks 0.05 s later and is back at 0
// another 0.1 s after that.
TEST_F(HealthTest, AHitDuringTheFallingFlashRisesAgainFromWhereItIs) {
    Monster& m = spawn(MonsterId::Monster17, {1.5f, 1.5f});
    frames(1);
    BeAttackControl& flash = *m.beAttackControl;
    // One point out of 500 starts the flash without killing the monster, which would bring in the
    // dissolve as well.
    m.hpManager->subHp(1, false, {});
    frames(6); // 0.1 s: at the top
    EXPECT_EQ(flash.status, BeAttackStatus::BeAttack2);
    frames(3); // 0.15 s
    EXPECT_NEAR(flash.fillPhaseValue, 0.5f, 0.02f);
    m.hpManager->subHp(1, false, {});
    // Three frames add 0.5 to the 0.5 already there; a flash restarted from 0 would be only
    // halfway up now.
    frames(3);
    EXPECT_NEAR(flash.fillPhaseValue, 1.0f, 0.02f);
    EXPECT_NEAR(m.meshRenderer->getFloat("_FillPhase"), flash.fillPhaseValue, 1e-6f) << "every part is written";
    frames(6);
    EXPECT_EQ(flash.status, BeAttackStatus::BeAttackFinish);
    EXPECT_EQ(m.meshRenderer->getFloat("_FillPhase"), 0.0f);
}

TEST_F(HealthTest, HitsPlayTheHitEffectOnceEvery0_3s) {
    Monster& m = spawn(MonsterId::Monster17, {1.5f, 1.5f});
    frames(1);
    m.hpManager->subHp(1, false, {});
    EXPECT_TRUE(m.aidaAnim->gameObject().activeSelf());
    EXPECT_EQ(m.aidaAnim->currentName(0), "aida");
    seconds(0.1f);
    m.hpManager->subHp(1, false, {});
    // This is 0.35 s after the first hit and 0.25 s after the second, so an effect prolonged by
    // the second hit would still be running.
    seconds(0.25f);
    EXPECT_FALSE(m.inBeAttacking) << "the second hit did not extend the first";
    m.hpManager->subHp(1, false, {});
    EXPECT_TRUE(m.inBeAttacking);
}

TEST_F(HealthTest, TheDyingAreDrawnUnderTheLivingAndAReusedBodyIsDrawnAmongTheLivingAgain) {
    Monster& m = spawn(MonsterId::Monster1, {1.5f, 1.5f});
    frames(1);
    EXPECT_EQ(m.meshRenderer->sortingLayer(), SortingLayers::Default);
    EXPECT_EQ(m.meshRenderer->sortingOrder(), 9999 - 100 * 1);
    // A single point kills this kind, and without knockback the body is cleared about 1 s later,
    // inside the 1.1 s waited below.
    m.hpManager->subHp(1, false, {});
    frames(2);
    EXPECT_EQ(m.meshRenderer->sortingLayer(), SortingLayers::BulletGround);
    seconds(1.1f);
    Monster& again = spawn(MonsterId::Monster1, {0.5f, -2.5f});
    // The checks after this mean something only if the pool handed back the same body, so the test
    // stops here otherwise.
    ASSERT_EQ(&again, &m);
    frames(1);
    EXPECT_EQ(again.meshRenderer->sortingLayer(), SortingLayers::Default);
    // -2.5 becomes -2, giving 10199; rounding down to -3 would give 10299.
    EXPECT_EQ(again.meshRenderer->sortingOrder(), 9999 - 100 * -2) << "y truncates towards zero";
    EXPECT_EQ(again.dissolveControl->fade, 1.0f);
    EXPECT_EQ(again.hpManager->hp(), again.hpManager->hpMax());
}

// Contact damage at first touch and every 0.5 s of touching; none while
// paused; leaving and coming back restarts the count.
TEST_F(HealthTest, ATouchingMonsterHurtsAtContactAndEveryHalfSecond) {
    EventLog<GameEvent::PlayerSubHp> hurt;
    Monster& m = spawn(MonsterId::Monster3, heroPos() + eng::Vec2{0.3f, 0.3f}); // 10 damage
    // Held still, the monster neither pushes on nor loses contact, so the count depends on time
    // alone.
    m.setMoveSpeedMu(0.0f);
    seconds(1.2f);
    EXPECT_EQ(hurt.count(), 3u) << "at contact, at 0.5 s and at 1.0 s";
    EXPECT_EQ(hurt.sum(), 30);

    gm->setPause(true);
    seconds(1.0f);
    EXPECT_EQ(hurt.count(), 3u) << "no damage accrues while paused";
    gm->setPause(false);
    // Three frames are 0.05 s, too short for the half-second count to come due, so this fourth hit
    // can only come from touching anew.
    frames(3);
    EXPECT_EQ(hurt.count(), 4u) << "the trigger's fresh contact after the pause";
}

TEST_F(HealthTest, MonstersChaseTheHeroAndTurnTowardsIt) {
    Monster& left = spawn(MonsterId::Monster1, {-2.0f, 0.0f});
    Monster& right = spawn(MonsterId::Monster1, {2.0f, 0.0f});
    seconds(1.0f);
    // 70 speed: 0.35 units a second.
    EXPECT_NEAR(left.transform().position().x, -2.0f + 0.35f, 0.03f);
    EXPECT_NEAR(right.transform().position().x, 2.0f - 0.35f, 0.03f);
    EXPECT_EQ(left.faceDir, "right");
    EXPECT_EQ(right.faceDir, "left");
    EXPECT_EQ(left.anim->currentName(0), "right_walk");
    EXPECT_EQ(right.anim->currentName(0), "left_walk");
}

TEST_F(HealthTest, FacingByAngleKeepsTheSideStraightDown) {
    Monster& m = spawn(MonsterId::Monster1, {1.5f, 1.5f});
    struct Case {
        eng::Vec2 dir;
        // The cases run in order on one body, and the order matters: straight down gives left
        // after a left-facing case and right after {0.1, -1}, since it keeps the side already
        // taken.
        const char* face;
    } cases[] = {{{1, 0}, "right"},     {{-1, 0.1f}, "left"}, {{0, 1}, "left"},  {{0, -1}, "left"},
                 {{0.1f, -1}, "right"}, {{0, -1}, "right"},   {{-1, -1}, "left"}};
    for (const Case& c : cases) {
        m.updateFace(c.dir);
        EXPECT_EQ(m.faceDir, c.face) << c.dir.x << "," << c.dir.y;
    }
}

TEST_F(HealthTest, RingMonstersTakeTheirHealthFromTheHeroLevel) {
    // The level is raised before the spawn, and the health is read with no frame in between, so it
    // has to be set by the time spawn returns.
    for (int i = 0; i < 6; ++i) EventManager::instance().triggerEvent(GameEvent::GetExp, int32_t{100000});
    ASSERT_EQ(hero().playerInfo().level(), 7);
    Monster& m = spawn(MonsterId::Monster20, {1.5f, 1.5f});
    EXPECT_EQ(m.hpManager->hp(), 210);
}

// The two sweeping kinds keep the direction they first took and leave
// without a death: no gem, no kill.
TEST_F(HealthTest, AnEmbraceMonsterSweepsStraightAndIsClearedAfter30sForMonster19) {
    EventLog<GameEvent::KillMonster> killEvents;
    Monster& m = spawn(MonsterId::Monster19, {3.0f, 0.0f});
    ASSERT_NE(dynamic_cast<EmbraceMonster*>(&m), nullptr);
    // These frames let the monster take its direction along y = 0 while the hero is still there;
    // moving the hero sooner would change the path under test.
    frames(2);
    placeHero({0, 3});
    seconds(1.0f);
    EXPECT_NEAR(m.transform().position().y, 0.0f, 1e-3f) << "it does not turn after the hero";
    // Together with the second above this makes 29.5 s, just before the clearing, and the next
    // second goes just past it.
    seconds(28.5f);
    EXPECT_TRUE(m.gameObject().activeSelf());
    seconds(1.0f);
    EXPECT_FALSE(m.gameObject().activeSelf());
    EXPECT_EQ(registry().getCurMonsterTotal(), 0);
    EXPECT_EQ(killEvents.count(), 0u);
    EXPECT_TRUE(ExpEntity::list().empty());
}

TEST_F(HealthTest, ACrossingMonsterSpawnedOnScreenIsClearedWhenItLeavesTheScreen) {
    Monster& m = spawn(MonsterId::Monster22, {1.5f, 0.0f});
    ASSERT_NE(dynamic_cast<LinearMoveOutScreenFadeOutMonster*>(&m), nullptr);
    frames(2);
    EXPECT_EQ(m.LinearMonsterMoveState, "InScreen");
    placeHero({0, 0.001f}); // it keeps its first direction: left, across the screen
    // After one second it is near x = -0.25, still on screen; after three it would be near -3.75.
    seconds(1.0f);
    EXPECT_TRUE(m.gameObject().activeSelf()) << "still crossing";
    seconds(2.0f);
    // 350 speed is 1.75 units a second: from x 1.5 out past the left edge
    // (about -2.3) within 3 s.
    EXPECT_FALSE(m.gameObject().activeSelf());
    EXPECT_TRUE(ExpEntity::list().empty());
}

// Regeneration pays at most one point a second, whatever the stat.
TEST_F(HealthTest, RegenerationPaysOnePointPerWholeAccumulatedPoint) {
    struct Case {
        int tinLevel; // tin: 0.2 regeneration per level
        float seconds;
        // Level 3 gathers 0.6 a second, at most 2.7 in 4.5 s, which pays 2 points; level 1 gathers
        // at most 0.9 and pays none.
        size_t points;
    } cases[] = {{1, 4.5f, 0}, {3, 4.5f, 2}, {5, 3.5f, 3}}; // items only level up
    for (const Case& c : cases) {
        // Both accumulators are cleared, or the fraction left by one case, about 0.8 after the
        // first, could buy an extra point in the next.
        hero().recoverTime = 0;
        hero().recoverHp = 0;
        PropertyManager& stats = hero().playerInfo().propertyManager();
        while (stats.getWeaponItemLevelByType(WeaponItemType::GuanTou) < c.tinLevel)
            stats.addWeaponItemByType(WeaponItemType::GuanTou);
        EventLog<GameEvent::PlayerAddHp> healed;
        seconds(c.seconds);
        EXPECT_EQ(healed.count(), c.points) << "tin level " << c.tinLevel;
    }
}

TEST_F(HealthTest, TheHeroFlashesWhenHurtAndItsBarFollowsItsHealth) {
    auto* bar = dynamic_cast<PlayerHpManager*>(hero().hpManager);
    ASSERT_NE(bar, nullptr);
    EventManager::instance().triggerEvent(GameEvent::PlayerSubHp, int32_t{25});
    EXPECT_EQ(bar->status, BeAttackStatus::BeAttack1);
    // The bar has moved within the event itself, with no frame stepped: a quarter of the health
    // gone shifts it left by 0.25 * 1.05 = 0.2625.
    EXPECT_NEAR(bar->barTran->transform().localPosition().x, -0.25f * 1.05f, 1e-4f);
    // The flash strength grows with time, so a few frames must pass before the material shows any
    // of it.
    frames(3);
    EXPECT_GT(bar->meshRenderer->getFloat("_FillPhase"), 0.0f);
}

} // namespace
} // namespace cf::testworld
