/*
 * Checks how a body's place passes between its transform, its queued moves and the fixed step, and
 * which trigger notices follow. The tests build a small scene, ask for a change, tick frames, then
 * compare transforms, line casts and the sorted journal. A queued move or a velocity takes hold
 * only in a fixed step, while a transform write is read by the body at once and its contacts
 * follow in the step. A frame is shorter than the 0.02 s step, so some tests align first to be
 * sure a frame passes between request and step.
 */
#include "PhysicsTestKit.h"

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace physics_test;
using eng::LayerMask;
using eng::Vec2;

namespace {

// For places that come out of velocity times step or a parent's scale, where rounding creeps in.
// Where a move must land on the very value asked for, the tests compare with == instead.
void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// True when a horizontal line at height y through x in [-50, 50] hits `object`.
bool castHits(PhysicsScene& s, eng::GameObject* object, float y = 0.0f) {
    // The cast gives one hit at most, so false can also mean that another object on the line was
    // reported in its stead.
    auto hit = s.physics().lineCast({-50, y}, {50, y}, LayerMask::all);
    return hit && hit->object == object;
}

TEST(PhysicsRigidBody2D, AMoveShowsInTheTransformOnlyAfterTheNextFixedStep) {
    PhysicsScene s;
    auto* a = s.body("a", {0, 0});
    // Makes sure the single frame() below runs no fixed step. Without it that frame might step,
    // and the move would no longer be queued when the checks look for it.
    s.alignToFrameWithoutStep();
    rb(a).movePosition({5, 0});
    EXPECT_EQ(where(a), (Vec2{0, 0}));
    EXPECT_EQ(rb(a).position(), (Vec2{0, 0})) << "the body has not moved yet either";

    s.frame(); // a frame without a fixed step
    EXPECT_EQ(where(a), (Vec2{0, 0}));
    EXPECT_TRUE(rb(a).hasQueuedMove());
    EXPECT_TRUE(castHits(s, a)) << "queries see the old place";

    s.step();
    EXPECT_EQ(where(a), (Vec2{5, 0}));
    EXPECT_EQ(rb(a).position(), (Vec2{5, 0}));
    EXPECT_FALSE(rb(a).hasQueuedMove());
    // Cast from the right, so it meets the near face of the 1-wide box: 5 + 0.5 = 5.5. This shows
    // that the collider moved and not just the transform.
    auto hit = s.physics().lineCast({10, 0}, {0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, a);
    EXPECT_NEAR(hit->point.x, 5.5f, 1e-4f);
}

// A body teleported or switched on at one place and then carried off before
// the step: notices are about where the step leaves things, so a place a
// body only passed through between two steps touches nothing.
TEST(PhysicsRigidBody2D, APlaceOnlyPassedThroughBetweenStepsTouchesNothing) {
    // arrange acts on a mover already settled at (5, 0); expected is the sorted journal after the
    // next step, empty where nothing may be told.
    struct Case {
        const char* what;
        void (*arrange)(eng::GameObject* mover);
        std::vector<std::string> expected;
    };
    // The wall ends at x 0.5 and the mover is 0.1 to each side of its centre, so at 0.9 its left
    // face is at 0.8 and clear of the wall.
    const Case cases[] = {
        {"teleported onto the wall, then moved off before the step",
         [](eng::GameObject* m) {
             m->transform().setPosition({0, 0});
             rb(m).movePosition({0.9f, 0});
         },
         {}},
        {"switched on at the wall with a velocity that carries it off",
         [](eng::GameObject* m) {
             // Switched off first, so that the body enters the world already overlapping the wall
             // and with its velocity set; one step then takes it to 0.9.
             m->setActive(false);
             m->transform().setPosition({0, 0});
             rb(m).setVelocity({45, 0}); // 0.9 units a step
             m->setActive(true);
         },
         {}},
        {"teleported onto the wall and left there",
         [](eng::GameObject* m) {
             m->transform().setPosition({0, 0});
         },
         {"mover+wall", "wall+mover"}},
        {"teleported next to the wall and moved onto it",
         [](eng::GameObject* m) {
             m->transform().setPosition({0.9f, 0});
             rb(m).movePosition({0, 0});
         },
         {"mover+wall", "wall+mover"}},
    };
    for (const Case& c : cases) {
        PhysicsScene s;
        s.wall("wall", {0, 0}, {1, 1});
        eng::GameObject* mover = s.body("mover", {5, 0}, {0.2f, 0.2f});
        // Settles the mover away from the wall; with the journal then emptied, only notices caused
        // by arrange are compared.
        s.step();
        s.journal.clear();
        s.alignToFrameWithoutStep();
        c.arrange(mover);
        s.step();
        EXPECT_EQ(s.takeSorted(), c.expected) << c.what;
    }
}

TEST(PhysicsRigidBody2D, TheLastMoveBeforeAStepWinsAndAMoveReplacesTheVelocityForThatStep) {
    PhysicsScene s;
    auto* a = s.body("a", {0, 0});
    rb(a).setVelocity({10, 0});
    s.alignToFrameWithoutStep();
    rb(a).movePosition({1, 0});
    s.frame();
    rb(a).movePosition({2, 3});
    s.step();
    // A first move that stood would give x 1, and a velocity added on top of the second would give
    // 2.2.
    EXPECT_EQ(where(a), (Vec2{2, 3}));
    s.step();
    expectNear(where(a), {2.2f, 3}); // the velocity carries on from there
}

// Walks one unit per fixed step from fixedUpdate, noting where it starts each time.
class StepWalker : public eng::Component {
public:
    std::vector<float> seen;
    void fixedUpdate(float) override {
        float x = transform().position().x;
        seen.push_back(x);
        // Builds on the place the last step wrote back rather than on a counter, so a move that
        // took effect a step late would show as a repeated value in seen.
        gameObject().getComponent<eng::RigidBody2D>()->movePosition({x + 1.0f, 0});
    }
};

TEST(PhysicsRigidBody2D, AMoveFromFixedUpdateTakesEffectInTheSameStep) {
    PhysicsScene s;
    auto* a = s.body("a", {0, 0});
    auto* walker = a->addComponent<StepWalker>();
    s.frame(); // start()
    // The starting frame may have run a step already, so the record is emptied and startX is taken
    // from wherever the walker now stands.
    walker->seen.clear();
    float startX = where(a).x;
    s.steps(3);
    ASSERT_EQ(walker->seen.size(), 3u);
    EXPECT_EQ(walker->seen, (std::vector<float>{startX, startX + 1, startX + 2}));
    EXPECT_EQ(where(a).x, startX + 3);
}

// Counts the fixed steps that really ran, so that a test can work out the simulated time instead
// of assuming it from the frames.
class StepCounter : public eng::Component {
public:
    int steps = 0;
    void fixedUpdate(float) override { ++steps; }
};

TEST(PhysicsRigidBody2D, VelocityIsIntegratedByEachFixedStep) {
    PhysicsScene s;
    auto* a = s.body("a", {1, 1});
    auto* counter = a->addComponent<StepCounter>();
    rb(a).setVelocity({3, -1});
    for (int i = 0; i < 60; ++i) s.frame();
    // Sixty frames make one second, about 50 steps of 0.02 s, and one fewer is allowed. The
    // expected place uses the true count: 50 steps give t = 1 and the place (4, 0).
    EXPECT_GE(counter->steps, 49);
    float t = counter->steps * eng::Time::fixedDeltaTime;
    expectNear(where(a), {1 + 3 * t, 1 - t});
    EXPECT_EQ(rb(a).velocity(), (Vec2{3, -1}));
}

TEST(PhysicsRigidBody2D, MovingTheTransformTeleportsTheBodyAndItsContacts) {
    PhysicsScene s;
    auto* a = s.body("a", {0, 0});
    s.wall("far", {10, 5});
    rb(a).setVelocity({1, 0});
    s.step();
    a->transform().setPosition({10, 5, 0});
    EXPECT_EQ(rb(a).position(), (Vec2{10, 5})) << "the body reads the new place before the step";
    s.step();
    // The velocity outlives the teleport: 10 plus one step of 1 * 0.02.
    expectNear(where(a), {10.02f, 5});
    EXPECT_EQ(s.takeSorted(), (Journal{"a+far", "far+a"}));
}

TEST(PhysicsRigidBody2D, ABodyUnderAParentWritesBackInTheParentsSpaceAndKeepsItsDepth) {
    PhysicsScene s;
    auto* parent = s.scene.createObject("parent");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setLocalScale({2, 2, 1});
    auto* a = s.body("a", {0, 0}, {1, 1}, 0, &parent->transform());
    // In the world this is 10 + 2 * 1 = 12. The depth of -3 has no place in a 2D body, so writing
    // back must leave it alone.
    a->transform().setLocalPosition({1, 0, -3});
    s.step(); // the parent placed it: (12, 0)
    expectNear(rb(a).position(), {12, 0});

    rb(a).movePosition({13, 2});
    s.step();
    eng::Vec3 local = a->transform().localPosition();
    // The world place (13, 2) taken back through the parent: (13 - 10) / 2 = 1.5 and 2 / 2 = 1.
    EXPECT_NEAR(local.x, 1.5f, 1e-5f);
    EXPECT_NEAR(local.y, 1.0f, 1e-5f);
    EXPECT_EQ(local.z, -3.0f);
    // The parent moves: the body goes with it.
    parent->transform().setPosition({0, 0, 0});
    s.step();
    expectNear(rb(a).position(), {3, 2});
    // Its box is scaled by the parent too: 2 x 2 around (3, 2).
    EXPECT_TRUE(castHits(s, a, 2.9f));
    // The scaled box spans y 1 to 3. Unscaled it would end at 2.5, and the line at 2.9 would miss
    // too.
    EXPECT_FALSE(castHits(s, a, 3.1f));
}

TEST(PhysicsRigidBody2D, AMoveAskedOfABodyThatIsNotSimulatedIsDropped) {
    PhysicsScene s;
    auto* a = s.body("a", {0, 0});
    rb(a).setSimulated(false);
    // Dropped when asked, not kept for later: otherwise the body would jump to 5 in the first step
    // after it is simulated again.
    rb(a).movePosition({5, 0});
    rb(a).setSimulated(true);
    s.step();
    EXPECT_EQ(where(a), (Vec2{0, 0}));

    rb(a).movePosition({5, 0});
    a->setActive(false); // going back to a pool forgets the request
    a->setActive(true);
    s.step();
    EXPECT_EQ(where(a), (Vec2{0, 0}));

    // A pooled body that was placed by its transform while inactive comes back there.
    a->setActive(false);
    a->transform().setPosition({7, 0, 0});
    a->setActive(true);
    EXPECT_EQ(rb(a).position(), (Vec2{7, 0}));
    EXPECT_TRUE(castHits(s, a)) << "seen at once, before any step";
    s.step();
    EXPECT_EQ(where(a), (Vec2{7, 0}));
}

TEST(PhysicsRigidBody2D, AColliderAddedBeforeItsBodyMovesWithTheBody) {
    PhysicsScene s;
    auto* a = s.scene.createObject("a");
    // Added by hand because the kit's body() adds the rigid body first. Here the collider has no
    // body to join yet, so the body must take it over when it arrives.
    a->addComponent<eng::BoxCollider2D>();
    a->addComponent<ContactLog>(s.journal, "a");
    a->addComponent<eng::RigidBody2D>();
    EXPECT_EQ(box(a).attachedRigidbody(), &rb(a));
    s.wall("w", {4, 0});
    rb(a).movePosition({4, 0});
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"a+w", "w+a"}));
}

TEST(PhysicsRigidBody2D, AStaticBodyStaysWhereItsTransformIs) {
    PhysicsScene s;
    auto* a = s.body("a", {0, 0});
    auto* b = s.body("b", {3, 0});
    // Static before the velocity and the move are given, so neither may shift it from 0 in the
    // step.
    rb(a).setBodyType(eng::BodyType::Static);
    rb(a).setVelocity({5, 0});
    rb(a).movePosition({3, 0});
    s.step();
    EXPECT_EQ(where(a), (Vec2{0, 0}));
    // Still touched by moving bodies.
    rb(b).movePosition({0.5f, 0});
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"a+b", "b+a"}));
}

TEST(PhysicsRigidBody2D, TheBodyTurnsWithItsTransform) {
    PhysicsScene s;
    auto* blade = s.body("blade", {0, 0}, {2.0f, 0.2f});
    // Lying flat the blade reaches only y 0.1; after a quarter turn it reaches 1.0, so 0.8 hits
    // and 1.1 misses.
    EXPECT_FALSE(castHits(s, blade, 0.8f));
    blade->transform().setRotation(90);
    s.step();
    EXPECT_TRUE(castHits(s, blade, 0.8f));
    EXPECT_FALSE(castHits(s, blade, 1.1f));
}

TEST(PhysicsRigidBody2D, APlaceThatIsNotANumberLeavesThePhysicsWhereItWasAndIsReported) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    eng::LogCapture log;
    eng::setLogEcho(false);
    PhysicsScene s;
    auto* a = s.body("a", {1, 0});
    s.wall("w", {1.5f, 0});
    s.step();
    // The boxes overlap from x 1 to 1.5, so the enter notices came in this step and are thrown
    // away. Any notice after this would mean that a bad value had disturbed the contact.
    s.takeSorted();

    a->transform().setPosition({nan, 0, 0});
    s.step();
    rb(a).setVelocity({nan, 1});
    s.step();
    a->transform().setLocalScale({nan, 1, 1});
    s.step();
    eng::setLogEcho(true);
    EXPECT_TRUE(s.takeSorted().empty()) << "the contact stands";
    // The line comes from the left and a's box begins at 0.5, before the wall's at 1, so a is hit
    // first only while its box stands.
    EXPECT_TRUE(castHits(s, a)) << "and the box is where it was";
    EXPECT_GE(log.count("physics: 'a'"), 1u);
    // The object has two physics components, the body and the collider, hence at most two reports.
    EXPECT_LE(log.count("physics: 'a'"), 2u) << "reported once per component, not every step";

    // A move to a real place heals it.
    rb(a).setVelocity({0, 0});
    a->transform().setLocalScale({1, 1, 1});
    rb(a).movePosition({5, 0});
    s.step();
    EXPECT_EQ(where(a), (Vec2{5, 0}));
    EXPECT_EQ(s.takeSorted(), (Journal{"a-w", "w-a"}));
}

TEST(PhysicsRigidBody2D, BodiesLeavingAndJoiningInAnyOrderKeepMoving) {
    // Pools switch bodies on and off in any order; every body still in the
    // world must still be the one that moves.
    PhysicsScene s;
    std::vector<eng::GameObject*> bodies;
    for (int i = 0; i < 12; ++i) bodies.push_back(s.body("b" + std::to_string(i), {float(i) * 3, 0}));
    // Takes bodies from both ends and the middle, out of order. They stand 3 apart with boxes 1
    // wide, so none touch.
    for (int i : {3, 0, 11, 7, 5, 9}) bodies[size_t(i)]->setActive(false);
    EXPECT_EQ(s.physics().simulatedBodyCount(), 6u);
    EXPECT_EQ(s.physics().colliderCount(), 6u);
    // Also asks the bodies that are switched off, whose requests must come to nothing: their y
    // stays 0.
    for (size_t i = 0; i < bodies.size(); ++i) rb(bodies[i]).movePosition({float(i) * 3, 10});
    s.step();
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_EQ(where(bodies[i]).y, bodies[i]->activeSelf() ? 10.0f : 0.0f) << bodies[i]->name();

    for (int i : {9, 3, 0}) bodies[size_t(i)]->setActive(true);
    for (int i : {1, 10}) bodies[size_t(i)]->setActive(false);
    EXPECT_EQ(s.physics().simulatedBodyCount(), 7u);
    for (size_t i = 0; i < bodies.size(); ++i) rb(bodies[i]).movePosition({float(i) * 3, 20});
    s.step();
    // Bodies 1 and 10 made the first move before they were switched off, so they rest at 10; 5, 7
    // and 11 have been off throughout and stay at 0.
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_EQ(where(bodies[i]).y, bodies[i]->activeSelf() ? 20.0f : (i == 1 || i == 10 ? 10.0f : 0.0f))
            << bodies[i]->name();
}

TEST(PhysicsRigidBody2D, RemovingOnlyTheBodyComponentLeavesItsColliderStatic) {
    PhysicsScene s;
    auto* a = s.body("a", {0, 0});
    auto* b = s.body("b", {0.5f, 0});
    s.step();
    s.takeSorted();

    s.scene.destroy(&rb(a));
    s.frame();
    ASSERT_EQ(a->getComponent<eng::RigidBody2D>(), nullptr);
    EXPECT_EQ(box(a).attachedRigidbody(), nullptr);
    s.step();
    // Sorting puts "+" before "-", so the list doesn't show the order in which the notices came.
    EXPECT_EQ(s.takeSorted(), (Journal{"a+b", "a-b", "b+a", "b-a"})) << "its body went, then its static box came";

    // A static collider still follows its transform when the game moves it.
    rb(b).movePosition({5, 0});
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"a-b", "b-a"}));
    // With no body left to ask, the transform is what moves this box: it now spans 5 to 6 and
    // overlaps b, which ends at 5.5.
    a->transform().setPosition({5.5f, 0, 0});
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"a+b", "b+a"}));
}

} // namespace
