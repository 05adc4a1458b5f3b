/*
 * Checks line casts and overlap queries by building a small scene per case and comparing the
 * answers with geometry worked out by hand. Casts go through the whole world and also against a
 * single collider, and the table-driven cast test demands exact agreement between the two. Overlap
 * queries fill a list supplied by the caller, which is reduced to sorted object names before it is
 * compared. Apart from the rescaled circle, the queries run before any fixed step, so a collider
 * has to be findable as soon as its object is set up.
 */
#include "PhysicsTestKit.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace physics_test;
using eng::LayerMask;
using eng::Vec2;

namespace {

struct CastCase {
    const char* name;
    Vec2 from;
    Vec2 to;
    uint32_t mask;
    const char* hit; // object name, or null for no hit
    Vec2 point;
    Vec2 normal;
    float fraction;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CastCase. Failures then show the case name instead of a dump of the struct's bytes.
void PrintTo(const CastCase& c, std::ostream* out) { *out << c.name; }

class PhysicsLineCast : public ::testing::TestWithParam<CastCase> {};

// Two walls on the x axis: "near" (layer 1) spans x 2.5..3.5, "far" (layer 2)
// 4.5..5.5. Each case is cast through the world, and against each wall alone
// keeping the nearer hit (the walls' own index does that): both must agree.
TEST_P(PhysicsLineCast, ReportsTheNearestColliderOnTheMaskedLayers) {
    const CastCase& c = GetParam();
    PhysicsScene s;
    eng::GameObject* walls[] = {s.wall("near", {3, 0}, {1, 1}, 1), s.wall("far", {5, 0}, {1, 1}, 2)};
    std::optional<eng::RaycastHit2D> hit = s.physics().lineCast(c.from, c.to, c.mask);
    std::optional<eng::RaycastHit2D> alone;
    for (eng::GameObject* wall : walls) {
        auto one = s.physics().lineCast(*wall->getComponent<eng::Collider2D>(), c.from, c.to, c.mask);
        // The strict comparison keeps the earlier wall on a tie. For the cast from x 0 to 10 the
        // fractions are 0.25 and 0.45, so "near" stays.
        if (one && (!alone || one->fraction < alone->fraction)) alone = one;
    }
    // This has to be an ASSERT: the block below dereferences both optionals after testing only one
    // of them.
    ASSERT_EQ(alone.has_value(), hit.has_value());
    if (hit) {
        EXPECT_EQ(alone->collider, hit->collider);
        EXPECT_EQ(alone->point, hit->point);
        EXPECT_EQ(alone->normal, hit->normal);
        EXPECT_EQ(alone->fraction, hit->fraction);
    }
    // The failure text dereferences the hit, which is fine because GoogleTest evaluates it only
    // when the expectation fails, that is, when a hit exists.
    if (!c.hit) {
        EXPECT_FALSE(hit) << "hit " << hit->object->name();
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), c.hit);
    EXPECT_EQ(hit->collider, hit->object->getComponent<eng::Collider2D>());
    EXPECT_NEAR(hit->point.x, c.point.x, 1e-4f);
    EXPECT_NEAR(hit->point.y, c.point.y, 1e-4f);
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
    EXPECT_NEAR(hit->fraction, c.fraction, 1e-4f);
    // The distance is in world units while the fraction is relative to the cast's length: 0.25 of
    // a cast 10 long is 2.5.
    EXPECT_NEAR(hit->distance, c.fraction * Vec2::distance(c.from, c.to), 1e-4f);
}

// Fractions are measured from the start of the cast. "Backwards" starts at 10 and meets the far
// wall's right face at 5.5, giving (10 - 5.5) / 10 = 0.45. "StartInsideIsNotAHit" starts in the
// near wall and meets the far one after 1.5 of 7 units.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsLineCast,
    ::testing::Values(
        CastCase{"NearestFirst", {0, 0}, {10, 0}, LayerMask::all, "near", {2.5f, 0}, {-1, 0}, 0.25f},
        CastCase{"MaskSkipsTheNearer", {0, 0}, {10, 0}, LayerMask::of(2), "far", {4.5f, 0}, {-1, 0}, 0.45f},
        CastCase{"Backwards", {10, 0}, {0, 0}, LayerMask::all, "far", {5.5f, 0}, {1, 0}, 0.45f},
        CastCase{"Vertical", {3, -3}, {3, 3}, LayerMask::all, "near", {3, -0.5f}, {0, -1}, 2.5f / 6.0f},
        CastCase{"StopsShort", {0, 0}, {2, 0}, LayerMask::all, nullptr, {}, {}, 0},
        CastCase{"PassesAbove", {0, 1}, {10, 1}, LayerMask::all, nullptr, {}, {}, 0},
        CastCase{"EmptyMask", {0, 0}, {10, 0}, LayerMask::none, nullptr, {}, {}, 0},
        CastCase{"StartInsideIsNotAHit", {3, 0}, {10, 0}, LayerMask::all, "far", {4.5f, 0}, {-1, 0}, 1.5f / 7.0f},
        CastCase{"ZeroLength", {3, 0}, {3, 0}, LayerMask::all, nullptr, {}, {}, 0}),
    [](const ::testing::TestParamInfo<CastCase>& info) { return std::string(info.param.name); });

TEST(PhysicsLineCastFromInside, ReportsTheContainingColliderWhenAskedTo) {
    PhysicsScene s;
    s.wall("near", {3, 0}, {1, 1}, 1);
    s.wall("far", {5, 0}, {1, 1}, 2);
    eng::PhysicsWorld& physics = s.physics();
    // The table cases above rely on this setting being off by default; here it is switched on for
    // this scene's world only.
    physics.setQueriesStartInColliders(true);

    auto inside = physics.lineCast({3, 0}, {10, 0});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->object->name(), "near");
    EXPECT_EQ(inside->fraction, 0.0f);
    EXPECT_EQ(inside->point, (Vec2{3, 0}));
    // A start inside the box has no face to take a normal from, so the expected one points back
    // against the cast, which runs towards +x.
    EXPECT_EQ(inside->normal, (Vec2{-1, 0}));

    // A cast of no length works as a point test under this setting, whereas the "ZeroLength" case
    // finds nothing at the same place.
    auto point = physics.lineCast({3, 0}, {3, 0});
    ASSERT_TRUE(point);
    EXPECT_EQ(point->object->name(), "near");

    // The mask is applied before containment counts: the near wall around the start is skipped and
    // the far wall's left face at 4.5 is reported.
    auto maskedOut = physics.lineCast({3, 0}, {10, 0}, LayerMask::of(2));
    ASSERT_TRUE(maskedOut);
    EXPECT_EQ(maskedOut->object->name(), "far");
    EXPECT_EQ(maskedOut->point, (Vec2{4.5f, 0}));
}

// A collider that a world cast would not see is not seen alone either.
TEST(PhysicsLineCastAgainstOneCollider, SeesOnlyWhatTheWorldWouldSee) {
    PhysicsScene s;
    eng::GameObject* wall = s.wall("wall", {3, 0}, {1, 1}, 1);
    auto& collider = *wall->getComponent<eng::Collider2D>();
    PhysicsScene other;
    // Same place, size and layer as the first wall, so that only the owning world can make the
    // cast below fail.
    eng::GameObject* elsewhere = other.wall("elsewhere", {3, 0}, {1, 1}, 1);
    EXPECT_TRUE(s.physics().lineCast(collider, {0, 0}, {10, 0}));
    EXPECT_FALSE(s.physics().lineCast(*elsewhere->getComponent<eng::Collider2D>(), {0, 0}, {10, 0}))
        << "a collider of another world";
    EXPECT_FALSE(s.physics().lineCast(collider, {0, 0}, {10, 0}, LayerMask::of(2))) << "masked out";
    collider.setEnabled(false);
    EXPECT_FALSE(s.physics().lineCast(collider, {0, 0}, {10, 0})) << "disabled";
    // Each cause is undone before the next is tried, so a miss can come from one cause alone.
    collider.setEnabled(true);
    wall->setActive(false);
    EXPECT_FALSE(s.physics().lineCast(collider, {0, 0}, {10, 0})) << "object inactive";
    wall->setActive(true);
    s.physics().setQueriesStartInColliders(true);
    auto inside = s.physics().lineCast(collider, {3, 0}, {10, 0});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->fraction, 0.0f);
    EXPECT_EQ(inside->normal, (Vec2{-1, 0}));
}

TEST(PhysicsLineCastTargets, IncludeTriggersOnMovingBodiesAndRoundColliders) {
    PhysicsScene s;
    s.wall("wall", {5, 0}, {1, 1});
    s.body("monster", {2, 0}, {1, 1});
    auto* round = s.scene.createObject("round");
    round->transform().setPosition({0, 3, 0});
    round->addComponent<eng::CircleCollider2D>()->setRadius(0.5f);

    // The monster spans x 1.5..2.5 and the wall starts at 4.5, so the moving body is the nearer
    // hit although both lie on the line.
    auto hit = s.physics().lineCast({0, 0}, {10, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "monster");
    auto circle = s.physics().lineCast({-5, 3}, {5, 3});
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->object, round);
    EXPECT_NEAR(circle->point.x, -0.5f, 1e-4f);

    round->transform().setLocalScale({1, 3, 1}); // the larger scale wins: radius 1.5
    // The new scale reaches the collider's shape in a fixed step; the cast after it must see the
    // circle grown from radius 0.5 to 1.5.
    s.step();
    circle = s.physics().lineCast({-5, 3}, {5, 3});
    ASSERT_TRUE(circle);
    EXPECT_NEAR(circle->point.x, -1.5f, 1e-4f);
}

struct OverlapCase {
    const char* name;
    bool circle;
    Vec2 center;
    Vec2 size; // circle: x is the radius
    float angle;
    uint32_t mask;
    // Must be listed in alphabetical order, because the names found are sorted before the
    // comparison.
    Journal expected;
};

void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }

class PhysicsOverlap : public ::testing::TestWithParam<OverlapCase> {};

// "left" (layer 1) is a static box spanning x -0.5..0.5, "right" (layer 2) a
// body's box spanning 1.5..2.5, "top" (layer 1) a circle of radius 0.5 at (0, 3).
TEST_P(PhysicsOverlap, FindsTheCollidersOnTheMaskedLayers) {
    const OverlapCase& c = GetParam();
    PhysicsScene s;
    s.wall("left", {0, 0}, {1, 1}, 1);
    s.body("right", {2, 0}, {1, 1}, 2);
    auto* top = s.scene.createObject("top");
    top->setLayer(1);
    top->transform().setPosition({0, 3, 0});
    top->addComponent<eng::CircleCollider2D>();

    std::vector<eng::Collider2D*> found{nullptr, nullptr, nullptr}; // stale content is cleared
    // The circle call takes just size.x as its radius; size.y is ignored there.
    size_t count = c.circle ? s.physics().overlapCircle(c.center, c.size.x, c.mask, found)
                            : s.physics().overlapBox(c.center, c.size, c.angle, c.mask, found);
    Journal names;
    for (eng::Collider2D* collider : found) names.push_back(collider->gameObject().name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(count, found.size());
    EXPECT_EQ(names, c.expected);
}

// The gap between "left" and "right" is x 0.5..1.5. A box of 0.8 at x 1 covers 0.6..1.4 and misses
// both, but turned by 45 degrees its half diagonal is about 0.57, so it covers 0.43..1.57 and
// reaches both. For the circles, the centres are 1 apart: 0.6 + 0.5 overlaps, 0.4 + 0.5 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsOverlap,
    ::testing::Values(OverlapCase{"CircleBetween", true, {1, 0}, {0.6f, 0}, 0, LayerMask::all, {"left", "right"}},
                      OverlapCase{"CircleMasked", true, {1, 0}, {0.6f, 0}, 0, LayerMask::of(2), {"right"}},
                      OverlapCase{"CircleTouchesCircle", true, {0, 2}, {0.6f, 0}, 0, LayerMask::all, {"top"}},
                      OverlapCase{"CircleMissesCircle", true, {0, 2}, {0.4f, 0}, 0, LayerMask::all, {}},
                      OverlapCase{"BoxInTheGap", false, {1, 0}, {0.8f, 0.8f}, 0, LayerMask::all, {}},
                      OverlapCase{
                          "TurnedBoxReachesBoth", false, {1, 0}, {0.8f, 0.8f}, 45, LayerMask::all, {"left", "right"}},
                      OverlapCase{"WideBoxMasked", false, {1, 1}, {10, 6}, 0, LayerMask::of(1), {"left", "top"}}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

} // namespace
