// The AK-47, the pistol and the bazooka: aiming, bursts and series, the
// shared target rule and the rocket's penetration.

#include "WeaponWorldFixture.h"

#include "weapons/AK47FM.h"
#include "weapons/M1911FM.h"
#include "weapons/ShadowManager.h"
#include "weapons/Type70BazookaFM.h"
#include "weapons/WeaponTargets.h"

#include "engine/core/Angle.h"

#include <cmath>

namespace cf::weapontest {
namespace {

// Calls the two static helpers without a scene. spreadPosition is given the stick but not the
// facing, so an unused stick shifts along x whether the hero faces left or top.
TEST(AK47Aim, BurstFollowsTheStickElseTheFacingAndSpreadsAlongOrAcrossIt) {
    struct Case {
        const char* why;
        eng::Vec2 stick;
        FaceDirection face;
        eng::Vec2 dir;
        bool spreadAlongY;
    } cases[] = {
        {"stick never used, facing left: left, shifted along x", {0, 0}, FaceDirection::Left, {-1, 0}, false},
        {"stick never used, facing top", {0, 0}, FaceDirection::Top, {0, 1}, false},
        {"stick up: along its own line (y)", {0, 1}, FaceDirection::Left, {0, 1}, true},
        {"stick right: along its own line (x)", {1, 0}, FaceDirection::Left, {1, 0}, false},
        {"stick down: across it (x)", {0, -1}, FaceDirection::Right, {0, -1}, false},
        {"stick left: across it (y)", {-1, 0}, FaceDirection::Right, {-1, 0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AK47FM::burstDirection(c.stick, c.face), c.dir) << c.why;
        // From (1, 2) a shift of 0.3 gives (1, 2.3) along y or (1.3, 2) along x. It is added as a
        // positive amount even when the stick points left or down.
        eng::Vec3 p = AK47FM::spreadPosition({1, 2, 0}, c.stick, 0.3f);
        EXPECT_FLOAT_EQ(p.x, c.spreadAlongY ? 1.0f : 1.3f) << c.why;
        EXPECT_FLOAT_EQ(p.y, c.spreadAlongY ? 2.3f : 2.0f) << c.why;
    }
}

class Projectiles : public WeaponWorldFixture {
protected:
    void SetUp() override {
        WeaponWorldFixture::SetUp();
        startArmedRun();
    }
};

TEST_F(Projectiles, TargetRuleGivesTheFirepitOnlyWhenStrictlyNearer) {
    // Two units from the origin, the point the choice is measured from; the firepits below lie at
    // 2, 1.5 and 2.5 units.
    Monster* m = spawnMonster({2, 0});
    struct Case {
        const char* why;
        eng::Vec2 firepit;
        bool firepitWins;
    } cases[] = {{"same distance: the monster", {0, 2}, false},
                 {"firepit nearer", {0, 1.5f}, true},
                 {"firepit farther", {0, 2.5f}, false}};
    for (const Case& c : cases) {
        // Firepits of earlier cases stay in the scene, which does no harm: choose() weighs only
        // the two candidates it is handed.
        MapItem* item = spawnFirepit(c.firepit);
        WeaponTarget t = WeaponTargets::choose(m, item, {0, 0, 0});
        EXPECT_EQ(t.mapItem != nullptr, c.firepitWins) << c.why;
        EXPECT_EQ(t.monster != nullptr, !c.firepitWins) << c.why;
    }
    // With neither candidate the result converts to false, which is how a caller can tell that
    // there is nothing to aim at.
    EXPECT_FALSE(WeaponTargets::choose(nullptr, nullptr, {}));
}

TEST_F(Projectiles, AK47BurstLeavesOneBulletEvery100msAndCoolsDownFromTheLast) {
    holdWeapon(FireManagerType::AK47, 3); // three bullets a burst
    auto* ak = behaviour<AK47FM>(FireManagerType::AK47);
    ASSERT_NE(ak, nullptr);
    // The first bullet leaves inside this call and the others follow 6 frames apart, so a burst of
    // three keeps `finished` false for 0.2 s.
    ak->fireToNearest();
    EXPECT_EQ(ak->bulletsCreated(), 1);
    EXPECT_FALSE(ak->finished);
    tickSeconds(0.1f);
    EXPECT_EQ(ak->bulletsCreated(), 2);
    tickSeconds(0.1f);
    EXPECT_EQ(ak->bulletsCreated(), 3);
    EXPECT_TRUE(ak->finished) << "the cooldown starts as the last bullet leaves";
}

TEST_F(Projectiles, AK47BulletStopsInTheFirstMonsterAndBreaksFirepitsOnTheWay) {
    holdWeapon(FireManagerType::AK47, 1);
    auto* ak = behaviour<AK47FM>(FireManagerType::AK47);
    // The hero faces down before the stick is used: a column below it.
    eng::Ref<MapItem> firepit = spawnFirepit({0, -1.0f});
    Monster* first = spawnMonster({0, -2.0f});
    Monster* second = spawnMonster({0, -2.2f});
    Bullet* b = ak->createBullet({0, -1});
    tickSeconds(1.0f);
    EXPECT_TRUE(b->inPool());
    // The monsters stand only 0.2 units apart, so the test does not insist on which one is hit.
    // The sum still fails if both are hit or one is hit twice.
    EXPECT_EQ(lost(first) + lost(second), ak->info()->damage()) << "one monster hit, once";
    EXPECT_FALSE(firepit) << "broken on the way";
}

TEST_F(Projectiles, BurstsAndSeriesKeepTheirBeatShotAfterShotAndRoundAfterRound) {
    struct Case {
        const char* why;
        FireManagerType type;
        int shots;       // a round at level 8
        int shotFrames;  // between shots of a round
        // Last shot of the round, plus the wait for the finish, plus 60 frames of cooldown: 5 * 6
        // + 60 = 90 for the AK-47 and 3 * 18 + 30 + 60 = 144 for the pistol.
        int roundFrames; // between the first shots of two rounds
    } cases[] = {
        {"AK-47: six bullets 0.1 s apart, the cooldown of 1 s from the last", FireManagerType::AK47, 6, 6, 90},
        {"pistol: four shots 0.3 s apart, finished 0.5 s after the last, then 1 s", FireManagerType::M1911, 4, 18, 144},
    };
    spawnMonster({1.5f, 0.3f}, 1 << 30); // the pistol's target, never killed
    for (const Case& c : cases) holdWeapon(c.type, 8);
    std::vector<std::vector<int>> shotFrames(std::size(cases));
    // Four rounds of the slower weapon. The pistol needs one cooldown before its first shot and
    // then 2 * 144 + 3 * 18 = 342 frames to reach the end of its third round, about 402 of the
    // 576.
    for (int frame = 1; frame <= 4 * 144; ++frame) {
        std::vector<int> before;
        // The counters are read before the tick, so a rise afterwards belongs to exactly this
        // frame.
        for (const Case& c : cases) before.push_back(behaviour<FireManager>(c.type)->shotsFired());
        tickFrames(1);
        for (size_t i = 0; i < std::size(cases); ++i)
            if (behaviour<FireManager>(cases[i].type)->shotsFired() > before[i]) shotFrames[i].push_back(frame);
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Must be fatal: the comparison below takes 3 * shots entries by iterator and would run
        // past the end of a shorter list.
        ASSERT_GE(shotFrames[i].size(), static_cast<size_t>(3 * c.shots)) << c.why;
        // Counted from the weapon's first shot, so the start may fall on any frame but every later
        // shot must hit its own. The third AK-47 bullet of the second round is due 90 + 2 * 6 =
        // 102 frames after the first.
        std::vector<int> expected;
        for (int round = 0; round < 3; ++round)
            for (int shot = 0; shot < c.shots; ++shot)
                expected.push_back(shotFrames[i][0] + round * c.roundFrames + shot * c.shotFrames);
        EXPECT_EQ(std::vector<int>(shotFrames[i].begin(), shotFrames[i].begin() + 3 * c.shots), expected) << c.why;
    }
}

TEST_F(Projectiles, PistolSeriesWithoutTargetsFiresNothingAndStillEnds) {
    holdWeapon(FireManagerType::M1911, 4); // three shots a series
    auto* pistol = behaviour<M1911FM>(FireManagerType::M1911);
    // The times below depend on three shots: the attempts come at 0, 0.3 and 0.6 s and the finish
    // at 1.1 s.
    ASSERT_EQ(pistol->info()->amount(), 3);
    pistol->fireToNearest();
    // Stops at 1.05 s, just before the finish; the next 0.1 s leads to 1.15 s, just after it.
    tickSeconds(0.6f + 0.45f); // third attempt at 0.6 s, finish 0.5 s later
    EXPECT_FALSE(pistol->finished);
    tickSeconds(0.1f);
    EXPECT_TRUE(pistol->finished);
    EXPECT_EQ(pistol->bulletsCreated(), 0);
}

TEST_F(Projectiles, PistolAndBazookaAimAtTheMonsterOnATie) {
    // Both well inside the screen (about 1.8 units each way from the hero).
    Monster* m = spawnMonster({1.2f, 0});
    spawnFirepit({-1.2f, 0});
    holdWeapon(FireManagerType::M1911, 1);
    holdWeapon(FireManagerType::Type70Bazooka, 1);
    auto* pistol = behaviour<M1911FM>(FireManagerType::M1911);
    pistol->fireToNearest();
    tickSeconds(0.5f);
    EXPECT_EQ(lost(m), pistol->info()->damage());

    auto* bazooka = behaviour<Type70BazookaFM>(FireManagerType::Type70Bazooka);
    bazooka->fireToNearest();
    // All three rockets leave within the call; no frame has passed yet, so their starting
    // velocities can be read below.
    ASSERT_EQ(bazooka->bulletsCreated(), 3);
    // The middle rocket flies straight at the monster, the others 15 degrees off.
    eng::Vec2 aim = FireManager::getFireDir({0, 0.3f}, {1.2f, 0}); // from the fire point
    int towards = 0;
    for (eng::Transform* child : scene.find("bullets")->transform().children()) {
        auto* rocket = child->gameObject().getComponent<Bullet>();
        // The holder has children of other kinds too, and the pistol's spent bullet lies there in
        // its pool; neither may be counted as a rocket.
        if (!rocket || rocket->inPool()) continue;
        eng::Vec2 v = rocket->rb2D->velocity();
        EXPECT_NEAR(std::sqrt(v.sqrLength()), bazooka->info()->moveSpeed(), 1e-4f)
            << "rockets fly at the weapon's speed";
        // The cosine of the angle between flight and aim, as `aim` has length 1. Above 0.9999
        // means within about 0.8 degrees; 15 degrees gives about 0.966, the lower limit below.
        float along = (v.x * aim.x + v.y * aim.y) / std::sqrt(v.sqrLength());
        if (along > 0.9999f) ++towards;
        EXPECT_GT(along, std::cos(eng::kPi / 12.0f) - 1e-4f);
    }
    EXPECT_EQ(towards, 1);
}

TEST_F(Projectiles, RocketPassesThroughPenetrateAmountObjectsAndStopsInTheNext) {
    holdWeapon(FireManagerType::Type70Bazooka, 1); // penetrates 1
    auto* bazooka = behaviour<Type70BazookaFM>(FireManagerType::Type70Bazooka);
    struct Case {
        const char* why;
        bool firepitFirst;
    } cases[] = {{"two monsters: both hit", false}, {"a firepit, then a monster: broken and hit", true}};
    float y = 1.0f;
    for (const Case& c : cases) {
        // Each case gets a lane 3 units from the last, because the monster left standing at the
        // back would otherwise be in the next rocket's way.
        y += 3.0f;
        hero->transform().setPosition({0, y, 0});
        Monster* a = c.firepitFirst ? nullptr : spawnMonster({0.8f, y});
        eng::Ref<MapItem> firepit = c.firepitFirst ? spawnFirepit({0.8f, y}) : nullptr;
        Monster* b = spawnMonster({1.6f, y});
        Monster* behind = spawnMonster({2.4f, y});
        auto* rocket = bazooka->createBullet({1, 0});
        rocket->moveSpeed = 4.0f;
        rocket->moveTo({1, 0});
        // At 4 units a second this is 4.8 units of flight, twice the way to the last monster, so
        // that one is spared because the rocket stopped and not because time ran out.
        tickSeconds(1.2f);
        EXPECT_TRUE(rocket->inPool()) << c.why;
        // The object that stops the rocket is counted as well: one passed through plus the one it
        // ends in makes 2, and a firepit counts like a monster.
        EXPECT_EQ(rocket->penetrated(), 2) << c.why;
        if (a) {
            EXPECT_GT(lost(a), 0) << c.why;
        }
        if (c.firepitFirst) {
            EXPECT_FALSE(firepit) << c.why;
        }
        EXPECT_GT(lost(b), 0) << c.why;
        EXPECT_EQ(lost(behind), 0) << c.why;
    }
}

TEST_F(Projectiles, StraightShotsStopAtAWallAndSpareWhatStandsBehindIt) {
    struct Case {
        const char* why;
        FireManagerType type;
    } cases[] = {{"AK-47 bullet", FireManagerType::AK47},
                 {"pistol bullet", FireManagerType::M1911},
                 {"bazooka rocket", FireManagerType::Type70Bazooka}};
    float y = 0.0f;
    for (const Case& c : cases) {
        y += 3.0f; // a lane of its own
        hero->transform().setPosition({0, y, 0});
        // Raised by 0.3 to the height of the fire point. The wall is 0.4 wide around x = 1.5, so
        // its near face is at 1.3; its height of 2 keeps it inside its own lane.
        spawnWall({1.5f, y + 0.3f}, {0.4f, 2.0f});
        Monster* behind = spawnMonster({2.5f, y + 0.3f});
        holdWeapon(c.type, 1);
        auto* fm = behaviour<FireManager>(c.type);
        ASSERT_NE(fm, nullptr) << c.why;
        Bullet* b = fm->createBullet({1, 0});
        b->moveSpeed = 5.0f;
        b->moveTo({1, 0});
        // 5 units a second for 0.6 s is 3 units, enough to reach the monster if the wall did not
        // stop the shot.
        tickSeconds(0.6f); // the wall at 1.3 units, the monster at 2.3
        EXPECT_TRUE(b->inPool()) << c.why << ": back in its pool before its lifetime ends";
        EXPECT_EQ(lost(behind), 0) << c.why;
    }
}

TEST_F(Projectiles, SmallShotsLeaveATrailAndKeepTheirHitBoxes) {
    // The hit boxes as they were before the shots were drawn larger: their
    // look may grow, what they hit may not.
    struct Case {
        const char* why;
        FireManagerType type;
        eng::Vec2 hitBox;
    } cases[] = {{"AK-47 bullet", FireManagerType::AK47, {0.32f, 0.12f}},
                 {"pistol bullet", FireManagerType::M1911, {0.18f, 0.18f}},
                 {"bazooka rocket", FireManagerType::Type70Bazooka, {0.55f, 0.25f}}};
    for (const Case& c : cases) {
        holdWeapon(c.type, 1);
        auto* fm = behaviour<FireManager>(c.type);
        ASSERT_NE(fm, nullptr) << c.why;
        Bullet* b = fm->createBullet({1, 0});
        ASSERT_NE(b, nullptr) << c.why;
        // The bullet holds its collider by a general type; only the box type has the size and
        // offset compared here.
        const auto* box = dynamic_cast<const eng::BoxCollider2D*>(b->box2D.get());
        ASSERT_NE(box, nullptr) << c.why;
        EXPECT_EQ(box->size(), c.hitBox) << c.why;
        EXPECT_EQ(box->offset(), (eng::Vec2{0, 0})) << c.why;
        // Its own trail, puffs dropped as it flies.
        const auto* trail = b->gameObject().getComponentInChildren<ShadowManager>();
        // Fatal because the trail is read again after the flight.
        ASSERT_NE(trail, nullptr) << c.why << " leaves no trail";
        b->moveSpeed = 5.0f;
        b->moveTo({1, 0});
        // 18 frames at 5 units a second, about 1.5 units of flight, in which at least one puff
        // must appear.
        tickSeconds(0.3f);
        EXPECT_GT(trail->createdCount(), 0) << c.why;
        // Sends the shot back to its pool, so it is not still flying while the next weapon is
        // tested.
        b->destroySelf();
    }
}

} // namespace
} // namespace cf::weapontest
