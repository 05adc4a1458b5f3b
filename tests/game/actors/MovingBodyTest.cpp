#include "actors/MovingObject.h"
#include "actors/PlayerAnimationManager.h"
#include "actors/Rocker.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/actors/WorldScene.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "run/PropertyManager.h"

#include <cmath>

namespace cf::testworld {
namespace {

class MovingBodyTest : public WorldScene {
protected:
    void SetUp() override {
        WorldScene::SetUp();
        startRun();
        placeHero({0, 0});
        frames(1);
    }
    // Steps the body once a frame for `n` frames with the same request.
    template <class Body>
    void walk(Body& body, eng::Vec2 dir, int n) {
        for (int i = 0; i < n; ++i) {
            body.template attemptMove<Wall>(dir.x, dir.y);
            frame();
        }
    }
};

// The frame rate (60) is above the physics rate (50): the last request of
// each physics step wins, so a body walks moveSpeedMu units a second.
TEST_F(MovingBodyTest, WalksItsSpeedPerSecondAndSlidesAlongAWallAtFullSpeed) {
    hero().setMoveSpeedMu(1.0f);
    const eng::Vec2 start = heroPos();
    walk(hero(), {1, 0}, 60);
    EXPECT_NEAR(heroPos().x - start.x, 1.0f, 0.05f);

    // A wall just to the right blocks the horizontal part of a diagonal: the
    // hero slides straight up at full speed, not at the diagonal's 0.71.
    wall(heroPos() + eng::Vec2{0.25f, 0}, {0.4f, 20.0f});
    frames(2); // the wall joins the physics world at the next step
    const eng::Vec2 before = heroPos();
    walk(hero(), {1, 1}, 60);
    EXPECT_NEAR(heroPos().x, before.x, 1e-3f);
    EXPECT_NEAR(heroPos().y - before.y, 1.0f, 0.05f);
    EXPECT_EQ(hero().velocity, (eng::Vec2{0, 1}));
}

// Probes skip the line cast when no wall stands near; a wall switched off
// must stop blocking, and one made after the run began must block.
TEST_F(MovingBodyTest, WallsBlockFromWhenTheyAreMadeUntilTheyAreSwitchedOff) {
    hero().setMoveSpeedMu(1.0f);
    eng::GameObject& late = wall(heroPos() + eng::Vec2{0.25f, 0}, {0.4f, 0.4f});
    frames(2);
    const float x = heroPos().x;
    walk(hero(), {1, 0}, 30);
    EXPECT_NEAR(heroPos().x, x, 1e-3f) << "blocked";
    late.setActive(false);
    frames(2);
    walk(hero(), {1, 0}, 30);
    EXPECT_GT(heroPos().x, x + 0.4f) << "free again";
}

// Probes are answered from the walls' own index; in a crowd pressed against
// two walls (one turned) the answer must be the world's, segment by segment:
// blocked or not, where, and which wall.
TEST_F(MovingBodyTest, TheWallIndexAnswersProbesAsTheWorldDoes) {
    eng::GameObject& straight = wall({3, 0}, {0.4f, 6.0f});
    eng::GameObject& turned = wall({-3, 2}, {0.5f, 3.0f}, PhysicsLayers::MonsterBlock);
    turned.transform().setLocalRotation(30.0f);
    for (int i = 0; i < 40; ++i)
        spawn(MonsterId::Monster1, {2.6f - 0.05f * static_cast<float>(i % 8), -2.0f + 0.1f * static_cast<float>(i)});
    frames(3);
    const auto& physics = scene.system<eng::PhysicsWorld>();
    struct Case {
        const char* why;
        eng::Vec2 from, to;
        uint32_t mask;
    };
    const Case cases[] = {
        {"a probe into the straight wall through the crowd", {2.7f, 0.3f}, {2.85f, 0.3f}, PhysicsLayers::blocking},
        {"a probe that stops short of it", {2.6f, 0.3f}, {2.7f, 0.3f}, PhysicsLayers::blocking},
        {"a probe near the top of the wall, cells away from its middle",
         {2.7f, 2.9f},
         {2.85f, 2.9f},
         PhysicsLayers::blocking},
        {"a probe just past its top end", {2.7f, 3.2f}, {2.85f, 3.2f}, PhysicsLayers::blocking},
        {"a probe over a cell's edge", {2.2f, -1.0f}, {2.9f, -1.1f}, PhysicsLayers::blocking},
        {"a probe from inside a wall is not blocked by it", {3.0f, 0.0f}, {3.1f, 0.0f}, PhysicsLayers::blocking},
        {"the turned wall on the second layer", {-4.0f, 2.0f}, {-2.0f, 2.0f}, PhysicsLayers::blocking2},
        {"the turned wall is not on the first layer", {-4.0f, 2.0f}, {-2.0f, 2.0f}, PhysicsLayers::blocking},
        {"a spawn point's long line across both",
         {-8.0f, 1.5f},
         {8.0f, 0.5f},
         PhysicsLayers::blocking | PhysicsLayers::blocking2},
        {"a line past the ends", {-8.0f, 6.0f}, {8.0f, 6.0f}, PhysicsLayers::blocking | PhysicsLayers::blocking2},
        {"a mask beyond the walls goes to the world",
         {0.0f, 0.0f},
         {2.7f, 0.3f},
         PhysicsLayers::blocking | eng::LayerMask::of(PhysicsLayers::Monster)},
    };
    for (const Case& c : cases) {
        auto world = physics.lineCast(c.from, c.to, c.mask);
        auto index = Wall::lineCast(physics, c.from, c.to, c.mask);
        ASSERT_EQ(index.has_value(), world.has_value()) << c.why;
        if (!world) continue;
        EXPECT_EQ(index->object, world->object) << c.why;
        EXPECT_EQ(index->point, world->point) << c.why;
        EXPECT_EQ(index->fraction, world->fraction) << c.why;
    }
    EXPECT_TRUE(Wall::lineCast(physics, {2.7f, 0.3f}, {2.85f, 0.3f}, PhysicsLayers::blocking)->object == &straight);
}

// Lines that pass a wall's corners closely, on either side of it, at many
// angles, long and short: the index passes over a wall only where the world
// would find no hit either, so both answer the same, corner by corner.
TEST_F(MovingBodyTest, LinesGrazingAWallsCornersAnswerAsTheWorldDoes) {
    wall({3, 0}, {0.4f, 6.0f});
    eng::GameObject& turned = wall({-3, 2}, {0.5f, 3.0f}, PhysicsLayers::MonsterBlock);
    turned.transform().setLocalRotation(30.0f);
    frames(2);
    const auto& physics = scene.system<eng::PhysicsWorld>();
    const float turn = 30.0f * 3.14159265f / 180.0f;
    auto turnedCorner = [&](float x, float y) {
        return eng::Vec2{-3.0f + x * std::cos(turn) - y * std::sin(turn),
                         2.0f + x * std::sin(turn) + y * std::cos(turn)};
    };
    const eng::Vec2 corners[] = {{2.8f, -3.0f},
                                 {3.2f, -3.0f},
                                 {3.2f, 3.0f},
                                 {2.8f, 3.0f},
                                 turnedCorner(-0.25f, -1.5f),
                                 turnedCorner(0.25f, -1.5f),
                                 turnedCorner(0.25f, 1.5f),
                                 turnedCorner(-0.25f, 1.5f)};
    const uint32_t mask = PhysicsLayers::blocking | PhysicsLayers::blocking2;
    int blocked = 0, open = 0;
    for (eng::Vec2 corner : corners)
        for (int k = 0; k < 24; ++k) {
            const float a = static_cast<float>(k) * 7.5f * 3.14159265f / 180.0f;
            const eng::Vec2 u{std::cos(a), std::sin(a)}, n{-u.y, u.x};
            for (float offset : {-0.08f, -0.011f, -0.002f, 0.0f, 0.002f, 0.011f, 0.08f})
                for (float half : {0.3f, 8.0f}) {
                    const eng::Vec2 through = corner + n * offset;
                    const eng::Vec2 from = through - u * half, to = through + u * half;
                    const auto world = physics.lineCast(from, to, mask);
                    const auto index = Wall::lineCast(physics, from, to, mask);
                    ASSERT_EQ(index.has_value(), world.has_value())
                        << "corner " << corner.x << "," << corner.y << " angle " << k << " offset " << offset
                        << " half " << half;
                    (world ? blocked : open) += 1;
                    if (!world) continue;
                    EXPECT_EQ(index->object, world->object);
                    EXPECT_EQ(index->point, world->point);
                    EXPECT_EQ(index->fraction, world->fraction);
                }
        }
    EXPECT_GT(blocked, 100); // both kinds of line are met many times
    EXPECT_GT(open, 100);
}

// A fan of lines from one place (the pilot's look around the hero) is cast
// against the walls gathered near it: every line, inside the square or
// leaving it, from its centre or not, answers as the index does (blocked
// or not, where), walls reaching over the square's edge among them, and so
// do lines cast after a wall went and another came (the index's order
// shifted under the gathered list).
TEST_F(MovingBodyTest, AFanOfLinesAnswersAsTheWallIndexDoes) {
    eng::GameObject& far = wall({-30, 0}, {0.4f, 6.0f}); // first in the index
    wall({3, 0}, {0.4f, 6.0f});                          // over the edge of a fan of 3 around the origin
    eng::GameObject& turned = wall({-3, 2}, {0.5f, 3.0f}, PhysicsLayers::MonsterBlock);
    turned.transform().setLocalRotation(30.0f);
    wall({0, -2.5f}, {6.0f, 0.3f});
    wall({30, 0}, {0.4f, 6.0f});
    frames(2);
    const auto& physics = scene.system<eng::PhysicsWorld>();
    auto same = [&](const Wall::Fan& fan, eng::Vec2 from, eng::Vec2 to, uint32_t mask, const std::string& why) {
        const auto fanned = fan.lineCast(physics, from, to);
        const auto index = Wall::lineCast(physics, from, to, mask);
        ASSERT_EQ(fanned.has_value(), index.has_value()) << why;
        if (!index) return;
        EXPECT_EQ(fanned->point, index->point) << why;
        EXPECT_EQ(fanned->fraction, index->fraction) << why;
    };
    auto heading = [](int k) {
        const float a = 6.2831853f * static_cast<float>(k) / 24;
        return eng::Vec2{std::cos(a), std::sin(a)};
    };
    const uint32_t masks[] = {PhysicsLayers::blocking, PhysicsLayers::blocking | PhysicsLayers::blocking2,
                              PhysicsLayers::blocking | eng::LayerMask::of(PhysicsLayers::Monster)};
    const eng::Vec2 centres[] = {{0, 0}, {2.5f, 1.0f}, {-2.0f, 2.5f}, {0, -1.5f}, {30, 30}};
    Wall::Fan fan;
    int blocked = 0;
    for (uint32_t mask : masks)
        for (eng::Vec2 centre : centres) {
            fan.gather(centre, 3.0f, mask);
            for (int k = 0; k < 24; ++k)
                for (float length : {1.0f, 2.5f, 3.0f, 8.0f}) { // the last leaves the square
                    const std::string why = "from (" + std::to_string(centre.x) + ", " + std::to_string(centre.y) +
                                            "), heading " + std::to_string(k) + ", " + std::to_string(length);
                    const eng::Vec2 to = centre + heading(k) * length;
                    same(fan, centre, to, mask, why);
                    same(fan, centre + eng::Vec2{0.5f, -0.5f}, to, mask, why + ", off centre");
                    blocked += Wall::lineCast(physics, centre, to, mask).has_value();
                }
        }
    EXPECT_GT(blocked, 50) << "lines that meet walls, not only open ground";

    fan.gather({0, 0}, 3.0f, PhysicsLayers::blocking);
    far.setActive(false);
    eng::GameObject& fresh = wall({-1, 0}, {0.3f, 1.0f});
    frames(1);
    for (int k = 0; k < 24; ++k)
        same(fan, {0, 0}, heading(k) * 2.9f, PhysicsLayers::blocking,
             "after the walls changed, heading " + std::to_string(k));
    EXPECT_TRUE(fan.lineCast(physics, {0, 0}, {-2, 0}).has_value()) << "the new wall is met";
    EXPECT_TRUE(fan.lineCast(physics, {0, 0}, {2.9f, 0}).has_value()) << "the one over the edge still is";
    (void)fresh;
}

// A body in the open skips its probes: the index may say "nothing within"
// only where no probe of that length, in any direction, meets a wall of the
// mask (swept over the ground around two walls, one turned), and must say it
// well away from them (or every probe would still be cast).
TEST_F(MovingBodyTest, TheOpenIsOnlyWhereNoProbeCanReachAWall) {
    wall({3, 0}, {0.4f, 6.0f});
    eng::GameObject& turned = wall({-3, 2}, {0.5f, 3.0f}, PhysicsLayers::MonsterBlock);
    turned.transform().setLocalRotation(30.0f);
    frames(2);
    const auto& physics = scene.system<eng::PhysicsWorld>();
    const uint32_t masks[] = {PhysicsLayers::blocking, PhysicsLayers::blocking2,
                              PhysicsLayers::blocking | PhysicsLayers::blocking2};
    for (float x = -4.6f; x < 4.6f; x += 0.087f)
        for (float y = -3.9f; y < 4.9f; y += 0.093f)
            for (uint32_t mask : masks)
                for (float radius : {0.1f, 0.6f}) {
                    const eng::Vec2 p{x, y};
                    if (!Wall::nothingWithin(p, radius, mask)) continue;
                    for (int k = 0; k < 8; ++k) {
                        const float a = static_cast<float>(k) * 0.785398f;
                        const eng::Vec2 to = p + eng::Vec2{std::cos(a), std::sin(a)} * radius;
                        EXPECT_FALSE(physics.lineCast(p, to, mask)) << "said open at (" << x << ", " << y << ")";
                    }
                }

    struct Case {
        const char* why;
        eng::Vec2 point;
        uint32_t mask;
        bool open;
    };
    const Case cases[] = {
        {"three units from every wall", {0.0f, -3.0f}, PhysicsLayers::blocking | PhysicsLayers::blocking2, true},
        {"far from the walls on the second layer alone", {0.5f, 4.0f}, PhysicsLayers::blocking2, true},
        {"beside the straight wall", {2.75f, 0.0f}, PhysicsLayers::blocking, false},
        {"inside the straight wall", {3.0f, 1.0f}, PhysicsLayers::blocking, false},
        {"a mask beyond the walls", {0.0f, -3.0f}, eng::LayerMask::of(PhysicsLayers::Monster), false},
        {"not a number", {std::nanf(""), 0.0f}, PhysicsLayers::blocking, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Wall::nothingWithin(c.point, 0.1f, c.mask), c.open) << c.why;
}

// The hero's speed modifier scales the step: 5 units a second with shoes
// at level 2 (+0.2) is 6.
TEST_F(MovingBodyTest, TheSpeedModifierScalesTheWalk) {
    hero().setMoveSpeedMu(5.0f);
    PropertyManager& stats = hero().playerInfo().propertyManager();
    struct Case {
        int shoesLevel;
        float perSecond;
    } cases[] = {{0, 5.0f}, {2, 6.0f}};
    for (const Case& c : cases) {
        while (stats.getWeaponItemLevelByType(WeaponItemType::PaoXie) < c.shoesLevel)
            stats.addWeaponItemByType(WeaponItemType::PaoXie);
        placeHero({0, -3});
        frames(2);
        walk(hero(), {0, 1}, 30); // half a second, up the open middle
        EXPECT_NEAR(heroPos().y + 3.0f, c.perSecond * 0.5f, 0.1f) << "shoes level " << c.shoesLevel;
    }
}

TEST_F(MovingBodyTest, AZeroRequestReportsAMoveOfNothing) {
    const eng::Vec2 start = heroPos();
    EXPECT_TRUE(hero().attemptMove<Wall>(0, 0));
    frames(3);
    EXPECT_EQ(hero().velocity, (eng::Vec2{0, 0}));
    EXPECT_NEAR(eng::Vec2::distance(heroPos(), start), 0.0f, 1e-5f);
}

// The second blocking layer stops monsters and lets the hero through.
TEST_F(MovingBodyTest, OnlyTheHeroPassesTheSecondBlockingLayer) {
    wall(heroPos() + eng::Vec2{0.08f, 0}, {0.04f, 20.0f}, PhysicsLayers::MonsterBlock);
    Monster& m = spawn(MonsterId::Monster1, heroPos() + eng::Vec2{0.16f, 3.0f});
    frames(2);
    EXPECT_TRUE(hero().attemptMove<Wall>(1, 0)) << "the hero ignores blockingLayer2";
    EXPECT_FALSE(m.attemptMove<Wall>(-1, 0)) << "a monster is stopped by it";
}

TEST_F(MovingBodyTest, NothingStepsWhileTheRunIsPausedEvenBeforeThePauseEventArrives) {
    gm->pause = true; // the flag alone: no GamePause has been raised
    EXPECT_FALSE(hero().attemptMove<Wall>(1, 0));
    gm->setPause(true);
    EXPECT_TRUE(hero().pause);
    EXPECT_FALSE(hero().boxCollider2D->enabled());
    gm->setPause(false);
    EXPECT_TRUE(hero().boxCollider2D->enabled());
    EXPECT_TRUE(hero().attemptMove<Wall>(1, 0));
}

// A knockback moves the monster by |vDir| x repelPercent in one physics
// step, and the monster refuses to walk for 0.1 s.
TEST_F(MovingBodyTest, KnockbackPushesAMonsterScaledByItsRepelPercentAndStopsItFor0_1s) {
    struct Case {
        MonsterId id;
        float repelPercent; // from the table
        const char* why;
    } cases[] = {
        {MonsterId::Monster1, 1.0f, "full knockback"},
        {MonsterId::Monster3, 0.8f, "partial knockback"},
        {MonsterId::Monster5, 0.0f, "immune"},
    };
    for (const Case& c : cases) {
        Monster& m = spawn(c.id, heroPos() + eng::Vec2{3.0f, 0});
        frames(2);
        const eng::Vec2 before = m.transform().position().xy();
        m.setRepel(true, {}); // zero: 1/6 unit away from the hero
        EXPECT_FALSE(m.attemptMove<Wall>(-1, 0)) << c.why;
        frames(2);
        const eng::Vec2 moved = m.transform().position().xy() - before;
        EXPECT_NEAR(moved.x, c.repelPercent / 6.0f, 1e-3f) << c.why;
        EXPECT_TRUE(m.repelling) << c.why;
        seconds(0.1f);
        EXPECT_FALSE(m.repelling) << c.why;
        m.hpManager->forceDestroy();
    }
}

TEST_F(MovingBodyTest, RepelDirectionIsASixthOfAUnitAwayFromTheAttacker) {
    const eng::Vec2 d = MovingObject::getRepelDir({3, 4}, {0, 0});
    EXPECT_NEAR(d.x, 0.6f / 6.0f, 1e-6f);
    EXPECT_NEAR(d.y, 0.8f / 6.0f, 1e-6f);
}

class JoystickTest : public MovingBodyTest {
protected:
    Rocker& rocker() { return *Rocker::instance(); }
    void press(eng::Vec2 at) {
        eng::Input::touchDown(1, at);
        frames(1);
    }
    void drag(eng::Vec2 to) {
        eng::Input::touchMove(1, to);
        frames(1);
    }
    void release() {
        eng::Input::touchUp(1, eng::Input::pointerPosition());
        frames(2);
    }
};

TEST_F(JoystickTest, AShortDragWalksAsFastAsALongOneAndTheKnobStaysWithinTheRadius) {
    hero().setMoveSpeedMu(1.0f);
    for (float pull : {10.0f, 300.0f}) {
        press({200, 300});
        const eng::Vec2 start = heroPos();
        drag({200 + pull, 300});
        seconds(1.0f);
        EXPECT_NEAR(heroPos().x - start.x, 1.0f, 0.06f) << "pull " << pull;
        const float knob = eng::Vec2::distance(rocker().knobPosition(), {200, 300});
        EXPECT_LE(knob, rocker().radius + 1e-3f) << "pull " << pull;
        release();
    }
}

TEST_F(JoystickTest, ReleaseStandsTheHeroIdleAndKeepsTheLastDirection) {
    press({200, 300});
    drag({200, 400});
    frames(5);
    release();
    PlayerAnimationManager& anim = *hero().getAnimManager();
    EXPECT_EQ(anim.actionStatus, ActionStatus::Idle);
    EXPECT_EQ(anim.display->currentName(0), "standby");
    EXPECT_EQ(rocker().getCurDir(), (eng::Vec2{0, 1}));
    EXPECT_FALSE(rocker().isPressing);
}

TEST_F(JoystickTest, FacingFollowsTheDragAndAVerticalDragKeepsTheFlip) {
    struct Case {
        eng::Vec2 drag;
        FaceDirection face;
        float scaleX; // sign of the display's x scale: the art faces left
    } cases[] = {
        {{100, 0}, FaceDirection::Right, -1.0f},
        {{0, 70}, FaceDirection::Top, -1.0f}, // keeps the right flip
        {{-1, 99}, FaceDirection::Left, 1.0f},
        {{0, -50}, FaceDirection::Bottom, 1.0f},
    };
    PlayerAnimationManager& anim = *hero().getAnimManager();
    press({200, 300});
    for (const Case& c : cases) {
        drag(eng::Vec2{200, 300} + c.drag);
        EXPECT_EQ(anim.getFaceDirection(), c.face);
        EXPECT_EQ(anim.display->transform().localScale().x > 0 ? 1.0f : -1.0f, c.scaleX);
        EXPECT_EQ(anim.display->currentName(0), "walk");
    }
}

TEST_F(JoystickTest, WeaponsFiringTwiceWithin0_3sPlayTheAttackOnce) {
    PlayerAnimationManager& anim = *hero().getAnimManager();
    anim.playAttack();
    seconds(0.1f);
    anim.playAttack();
    EXPECT_TRUE(anim.inPlayerAttack);
    seconds(0.25f);
    EXPECT_FALSE(anim.inPlayerAttack) << "the first overlay ends 0.3 s after it began";
    EXPECT_TRUE(anim.display->currentName(1).empty());
}

} // namespace
} // namespace cf::testworld
