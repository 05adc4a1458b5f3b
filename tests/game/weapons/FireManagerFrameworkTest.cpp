// The weapon framework: slots that turn a gained weapon into a behaviour,
// the cooldown cycle, bullet pools, pause, lifetime.

#include "WeaponSceneFixture.h"

#include "core/EventManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"

#include <cmath>

namespace cf::weapontest {
namespace {

class WeaponSlots : public WeaponSceneFixture {};

struct UpdateWeaponCounter {
    int count = 0;
    void hit(const Payload&) { ++count; }
};

TEST_F(WeaponSlots, GainingCreatesOneBehaviourAndEveryGainOrLevelRedrawsTheIcons) {
    startRun({{FireManagerType::AK47, countingTemplate(FireManagerType::AK47)}});
    UpdateWeaponCounter redraws;
    EventManager::instance().addListener(GameEvent::UpdateWeapon, Listener::of<&UpdateWeaponCounter::hit>(&redraws));

    holdWeapon(FireManagerType::AK47, 3);
    ASSERT_EQ(slots->getFireManagerList().size(), 1u) << "the hero's own knife has no template in this run";
    CountingFM* ak = behaviour(FireManagerType::AK47);
    ASSERT_NE(ak, nullptr);
    EXPECT_EQ(ak->transform().parent(), &hero->transform());
    EXPECT_TRUE(ak->finished);
    EXPECT_EQ(ak->time, 0.0f) << "the first shot comes one full cooldown after the gain";
    EXPECT_EQ(redraws.count, 3);

    // A weapon without a template is held by the run but has no behaviour.
    holdWeapon(FireManagerType::M1911, 1);
    EXPECT_FALSE(slots->hasFireManagerByType(FireManagerType::M1911));
    EXPECT_EQ(redraws.count, 4);

    // Every live weapon refreshes on every gain of a weapon or an item.
    tickFrames(1);
    int before = ak->refreshes;
    holdWeapon(FireManagerType::M1911, 2);
    build().addWeaponItemByType(WeaponItemType::DanYaoBao);
    EXPECT_EQ(ak->refreshes, before + 2);
}

TEST_F(WeaponSlots, StartUpListAddsEachTypeAsManyTimesAsItsLevel) {
    startRun({{FireManagerType::AK47, countingTemplate(FireManagerType::AK47)},
              {FireManagerType::HandGrenade, countingTemplate(FireManagerType::HandGrenade)}});
    gm->fireManagerTypes = {FireManagerType::AK47, FireManagerType::HandGrenade, FireManagerType::M1911};
    gm->fireManagerLevels = {8, 3}; // the pistol has no level: added once
    slots->addDefault({});
    EXPECT_EQ(build().getFireManagerLevelByType(FireManagerType::AK47), 8);
    EXPECT_EQ(build().getFireManagerLevelByType(FireManagerType::HandGrenade), 3);
    EXPECT_EQ(build().getFireManagerLevelByType(FireManagerType::M1911), 1);
    EXPECT_TRUE(slots->hasFireManagerByType(FireManagerType::HandGrenade));
}

class FiringCycle : public WeaponSceneFixture {};

TEST_F(FiringCycle, CooldownRemainderCarriesAcrossFrames) {
    // The AK-47 cools down 1 s at level 1; frames of 0.7 s.
    startRun({{FireManagerType::AK47, countingTemplate(FireManagerType::AK47)}});
    holdWeapon(FireManagerType::AK47, 1);
    CountingFM* ak = behaviour(FireManagerType::AK47);
    ASSERT_NE(ak, nullptr);
    ASSERT_FLOAT_EQ(ak->info()->cd(), 1.0f);
    const float expectCounter[] = {0.7f, 0.4f, 0.1f, 0.8f, 0.5f};
    const size_t expectShots[] = {0, 1, 2, 2, 3}; // shots at 1.4 s, 2.1 s and 3.5 s
    for (int i = 0; i < 5; ++i) {
        ak->tickCycle(0.7f);
        EXPECT_NEAR(ak->time, expectCounter[i], 1e-5f) << "frame " << i + 1;
        EXPECT_EQ(ak->firedAt.size(), expectShots[i]) << "frame " << i + 1;
    }
}

TEST_F(FiringCycle, NothingCountsWhilePausedOrWithoutALiveHero) {
    startRun({{FireManagerType::AK47, countingTemplate(FireManagerType::AK47)}});
    holdWeapon(FireManagerType::AK47, 1);
    CountingFM* ak = behaviour(FireManagerType::AK47);
    gm->setPause(true);
    ak->tickCycle(5.0f);
    EXPECT_EQ(ak->time, 0.0f);
    gm->setPause(false);
    slots->player = nullptr; // no hero body
    ak->tickCycle(5.0f);
    EXPECT_EQ(ak->time, 0.0f);
    EXPECT_TRUE(ak->firedAt.empty());
}

TEST_F(FiringCycle, ActivePhaseHoldsTheCooldownUntilTheDurationEnds) {
    // The field generator: cooldown 3 s, duration 3 s at level 1.
    auto type = FireManagerType::MagneticFieldGenerator;
    startRun({{type, countingTemplate(type, true)}});
    holdWeapon(type, 1);
    CountingFM* fm = behaviour(type);
    for (int i = 0; i < 10; ++i) fm->tickCycle(1.0f); // 10 s
    // Fires at 3 s, active until 6 s, fires again at 9 s.
    EXPECT_EQ(fm->firedAt.size(), 2u);
    EXPECT_EQ(fm->finishes, 1);
    EXPECT_FALSE(fm->finished);
    EXPECT_NEAR(fm->existTime, 1.0f, 1e-5f);
}

TEST_F(FiringCycle, WeaponWithoutDurationStaysActiveUntilItFinishesItself) {
    // The AK-47 has no duration: an active phase waits for its own finish.
    startRun({{FireManagerType::AK47, countingTemplate(FireManagerType::AK47, true)}});
    holdWeapon(FireManagerType::AK47, 1);
    CountingFM* ak = behaviour(FireManagerType::AK47);
    ak->tickCycle(1.0f);
    ASSERT_EQ(ak->firedAt.size(), 1u);
    for (int i = 0; i < 5; ++i) ak->tickCycle(1.0f);
    EXPECT_EQ(ak->firedAt.size(), 1u);
    EXPECT_EQ(ak->existTime, 0.0f);
    ak->finish();
    ak->tickCycle(1.0f);
    EXPECT_EQ(ak->firedAt.size(), 2u);
}

class BulletPool : public WeaponSceneFixture {
protected:
    CountingFM* ak = nullptr;
    void SetUp() override {
        WeaponSceneFixture::SetUp();
        startRun({{FireManagerType::AK47, countingTemplate(FireManagerType::AK47)}});
        holdWeapon(FireManagerType::AK47, 1);
        ak = behaviour(FireManagerType::AK47);
    }
};

TEST_F(BulletPool, ReuseStartsOnlyWithTwoIdleBodies) {
    Bullet* first = ak->createBullet({1, 0});
    tickFrames(1);
    first->destroySelf();
    Bullet* second = ak->createBullet({1, 0});
    EXPECT_NE(second, first) << "one idle body stays behind";
    EXPECT_EQ(ak->bulletsCreated(), 2);
    tickFrames(1);
    second->destroySelf();
    Bullet* third = ak->createBullet({0, 1});
    EXPECT_EQ(third, first) << "with two idle, the oldest is reused";
    EXPECT_TRUE(third->gameObject().activeSelf());
    EXPECT_EQ(ak->bulletsCreated(), 2);
    EXPECT_EQ(ak->liveBullets(), 1);
    auto* plain = dynamic_cast<PlainBullet*>(third);
    EXPECT_EQ(plain->inits, 1);
    EXPECT_EQ(plain->resumes, 1);
    EXPECT_EQ(third->time, 0.0f);
    EXPECT_TRUE(third->box2D->enabled());
}

TEST_F(BulletPool, BulletStartsAtTheFirePointFacingAwayFromItsArt) {
    struct Case {
        eng::Vec2 dir;
        float facing; // degrees: the art points along -x
    } cases[] = {{{1, 0}, 180.0f}, {{-1, 0}, 0.0f}, {{0, 1}, 270.0f}, {{0, -1}, 90.0f}};
    hero->transform().setPosition({2.0f, -1.0f, 0.0f});
    for (const Case& c : cases) {
        Bullet* b = ak->createBullet(c.dir);
        eng::Vec3 p = b->transform().position();
        EXPECT_NEAR(p.x, 2.0f, 1e-5f);
        EXPECT_NEAR(p.y, -0.7f, 1e-5f);
        EXPECT_NEAR(std::fmod(b->startAngle + 360.0f, 360.0f), c.facing, 1e-3f);
        EXPECT_NEAR(b->rb2D->velocity().x, c.dir.x * 5.0f, 1e-5f);
        EXPECT_NEAR(b->rb2D->velocity().y, c.dir.y * 5.0f, 1e-5f);
    }
    // An offset that is not a unit vector speeds the bullet up in proportion.
    Bullet* far = ak->createBullet({3, 4});
    EXPECT_NEAR(far->rb2D->velocity().y, 20.0f, 1e-4f);
}

TEST_F(BulletPool, PauseFreezesAFlyingBulletAndResumeRestoresItsVelocity) {
    Bullet* b = ak->createBullet({0.6f, 0.8f});
    tickFrames(2);
    eng::Vec2 flying = b->rb2D->velocity();
    gm->setPause(true);
    EXPECT_EQ(b->rb2D->velocity(), eng::Vec2{});
    EXPECT_FALSE(b->box2D->enabled());
    eng::Vec3 at = b->transform().position();
    // A bullet made during the pause (by a routine already running) keeps still too.
    Bullet* late = ak->createBullet({1, 0});
    tickFrames(30);
    EXPECT_EQ(b->transform().position(), at);
    EXPECT_EQ(late->rb2D->velocity(), eng::Vec2{});
    EXPECT_FALSE(late->box2D->enabled());
    gm->setPause(false);
    EXPECT_EQ(b->rb2D->velocity(), flying);
    EXPECT_TRUE(b->box2D->enabled());
    EXPECT_NEAR(late->rb2D->velocity().x, 5.0f, 1e-5f);
    EXPECT_TRUE(late->box2D->enabled());
}

TEST_F(BulletPool, TriggerAskedForDuringAPauseWaitsForTheResume) {
    Bullet* b = ak->createBullet({1, 0});
    b->setTriggerEnabled(false); // like a falling bolt
    tickFrames(1);
    gm->setPause(true);
    gm->setPause(false);
    EXPECT_FALSE(b->box2D->enabled()) << "a pause does not switch on a trigger that was off";
    gm->setPause(true);
    b->setTriggerEnabled(true); // the bolt lands during the pause
    EXPECT_FALSE(b->box2D->enabled());
    gm->setPause(false);
    EXPECT_TRUE(b->box2D->enabled());
}

TEST_F(BulletPool, LifetimeAndSpinCountOnDuringAPause) {
    Bullet* timed = ak->createBullet({1, 0});
    timed->disappearTime = 0.5f;
    timed->rotationBullet = true;
    timed->rotationSpeed = 100.0f;
    Bullet* forever = ak->createBullet({1, 0});
    gm->setPause(true);
    tickFrames(3);
    EXPECT_NEAR(timed->rotationAngle, std::fmod(180.0f + 300.0f, 360.0f), 1e-3f);
    tickSeconds(0.5f);
    EXPECT_TRUE(timed->inPool());
    EXPECT_FALSE(timed->gameObject().activeSelf());
    EXPECT_FALSE(forever->inPool()) << "no lifetime: lives until it hits or is pooled";
    ASSERT_EQ(ak->pool.size(), 1u);
    timed->destroySelf(); // a second return in the same step does not pool it twice
    EXPECT_EQ(ak->pool.size(), 1u);
}

} // namespace
} // namespace cf::weapontest
