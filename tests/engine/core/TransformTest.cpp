// World values of nested transforms against cases worked out by hand, and
// re-parenting with and without keeping the world placement.
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float kTol = 1e-4f;

void expectNear(eng::Vec3 actual, eng::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTol);
    EXPECT_NEAR(actual.y, expected.y, kTol);
    EXPECT_NEAR(actual.z, expected.z, kTol);
}
void expectNear(eng::Vec2 actual, eng::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTol);
    EXPECT_NEAR(actual.y, expected.y, kTol);
}

// A parent at (2, 1, 1), turned 90° and scaled 2, with one child.
struct Rig {
    eng::Scene scene;
    eng::Transform& parent = scene.createObject("parent")->transform();
    eng::Transform& child = scene.createObject("child", &parent)->transform();
    Rig() {
        parent.setLocalPosition({2, 1, 1});
        parent.setLocalRotation(90);
        parent.setLocalScale({2, 2, 1});
    }
};

TEST(Transform, WorldValuesComposeTheParentChain) {
    Rig rig;
    rig.child.setLocalPosition({1, 0, 2});
    rig.child.setLocalRotation(30);
    rig.child.setLocalScale({1, 3, 1});
    // (1, 0) scaled by 2 is (2, 0), turned 90° is (0, 2), moved is (2, 3).
    expectNear(rig.child.position(), {2, 3, 3});
    EXPECT_NEAR(rig.child.rotation(), 120, kTol);
    expectNear(rig.child.lossyScale(), {2, 6});
    expectNear(rig.child.transformPoint({0, 1}), {2 - 6 * 0.8660254f, 3 - 6 * 0.5f});
    expectNear(rig.child.inverseTransformPoint(rig.child.transformPoint({0.25f, -4})), {0.25f, -4});
    expectNear(rig.child.right(), {-0.5f, 0.8660254f});
    expectNear(rig.child.up(), {-0.8660254f, -0.5f});

    // World (0, 0): minus (2, 1) is (-2, -1), turned back 90° is (-1, 2), halved.
    rig.child.setPosition({0, 0, 0});
    expectNear(rig.child.localPosition(), {-0.5f, 1, -1});
    rig.child.setRotation(45);
    EXPECT_NEAR(rig.child.localRotation(), -45, kTol);
}

TEST(Transform, SetParentKeepsTheWorldPlacementOrTheLocalValues) {
    Rig rig;
    eng::Transform& mover = rig.scene.createObject("mover")->transform();
    mover.setLocalPosition({3, 4, 0});
    mover.setLocalRotation(10);

    mover.setParent(&rig.parent, true);
    // (3, 4) - (2, 1) = (1, 3); turned back 90° is (3, -1); halved.
    expectNear(mover.localPosition(), {1.5f, -0.5f, -1});
    EXPECT_NEAR(mover.localRotation(), -80, kTol);
    expectNear(mover.localScale(), {0.5f, 0.5f, 1});
    expectNear(mover.position(), {3, 4, 0});
    EXPECT_NEAR(mover.rotation(), 10, kTol);

    mover.setParent(nullptr, true);
    expectNear(mover.localPosition(), {3, 4, 0});
    expectNear(mover.localScale(), {1, 1, 1});

    mover.setLocalPosition({1, 0, 0});
    mover.setParent(&rig.parent, false);
    expectNear(mover.localPosition(), {1, 0, 0});
    expectNear(mover.position(), {2, 3, 1});
}

TEST(Transform, AStretchedAndTurnedParentKeepsAChildsWorldShapeOnReparenting) {
    eng::Scene scene;
    eng::Transform& parent = scene.createObject("parent")->transform();
    parent.setLocalRotation(90);
    parent.setLocalScale({2, 1, 1});
    eng::Transform& mover = scene.createObject("mover")->transform();

    mover.setParent(&parent, true);
    // The parent's x axis points up the world: the world x extent comes from
    // the parent's y scale, so keeping a unit shape needs (1, 0.5) locally.
    expectNear(mover.localScale(), {1, 0.5f, 1});
    eng::Affine2D world = mover.localToWorld();
    EXPECT_NEAR(world.a, 1, kTol);
    EXPECT_NEAR(world.b, 0, kTol);
    EXPECT_NEAR(world.c, 0, kTol);
    EXPECT_NEAR(world.d, 1, kTol);
    expectNear(mover.lossyScale(), {1, 1});

    // A child turned 90° inside a parent stretched along x is stretched along y.
    eng::Transform& turned = scene.createObject("turned")->transform();
    eng::Transform& stretched = scene.createObject("stretched")->transform();
    stretched.setLocalScale({2, 1, 1});
    turned.setParent(&stretched, false);
    turned.setLocalRotation(90);
    expectNear(turned.lossyScale(), {1, 2});
}

// World values are kept between reads; after any change above a transform
// they must equal a fresh walk down the chain from its root, bit for bit,
// whichever parts were read in between (each step reads only some, in the
// order given, so that fresh and stale parts mix).
TEST(Transform, KeptWorldValuesFollowEveryChangeAboveThem) {
    eng::Scene scene;
    eng::Transform& root = scene.createObject("root")->transform();
    eng::Transform& mid = scene.createObject("mid", &root)->transform();
    eng::Transform& leaf = scene.createObject("leaf", &mid)->transform();
    eng::Transform& other = scene.createObject("other")->transform();
    auto check = [](const eng::Transform& t, const char* step) {
        std::vector<const eng::Transform*> chain;
        for (const eng::Transform* p = &t; p; p = p->parent()) chain.insert(chain.begin(), p);
        eng::Affine2D world = chain[0]->localMatrix(), parentWorld;
        float depth = chain[0]->localPosition().z, turn = chain[0]->localRotation() + 0.0f;
        for (size_t i = 1; i < chain.size(); ++i) {
            parentWorld = world;
            world = world * chain[i]->localMatrix();
            depth = chain[i]->localPosition().z + depth;
            turn = chain[i]->localRotation() + turn;
        }
        const std::string name = t.gameObject().name();
        EXPECT_EQ(t.localToWorld(), world) << step << ": " << name;
        EXPECT_EQ(t.rotation(), turn) << step << ": " << name;
        eng::Vec3 at = t.position();
        EXPECT_EQ(at.z, depth) << step << ": " << name;
        if (t.parent()) {
            EXPECT_EQ(at.xy(), parentWorld.apply(t.localPosition().xy())) << step << ": " << name;
        }
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<eng::Transform*> read;
    };
    const Step steps[] = {
        {"placed",
         [&] {
             root.setLocalPosition({1, 2, 0.5f});
             mid.setLocalRotation(30);
             leaf.setLocalPosition({0.5f, 0, 1});
         },
         {&leaf}},
        {"the root moves after the leaf was read",
         [&] {
             root.setLocalPosition({-3, 1, 0});
         },
         {&mid}},
        {"the root turns after only the middle was read", [&] { root.setLocalRotation(45); }, {&leaf, &root}},
        {"the middle scales",
         [&] {
             mid.setLocalScale({2, 0.5f, 1});
         },
         {&leaf}},
        {"the middle moves to another parent", [&] { mid.setParent(&other, true); }, {&leaf, &other}},
        {"the new parent moves, nothing below read since",
         [&] {
             other.setLocalPosition({7, -2, 2});
         },
         {}},
        {"the leaf is placed and turned in the world",
         [&] {
             leaf.setPosition({4, 4, 4});
             leaf.setRotation(-20);
         },
         {&mid}},
        {"the leaf goes back to the root keeping its local values", [&] { leaf.setParent(&root, false); }, {&leaf}},
        {"the root scales",
         [&] {
             root.setLocalScale({3, 3, 1});
         },
         {&leaf, &mid, &other, &root}},
    };
    for (const Step& step : steps) {
        step.change();
        for (eng::Transform* t : step.read) check(*t, step.what);
    }
}

TEST(Transform, ParentsThatWouldMakeACycleAreRefused) {
    Rig rig;
    rig.parent.setParent(&rig.child);
    EXPECT_EQ(rig.parent.parent(), nullptr);
    rig.child.setParent(&rig.child);
    EXPECT_EQ(rig.child.parent(), &rig.parent);
}

} // namespace
