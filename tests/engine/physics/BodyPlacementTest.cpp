// The bridge places a body that keeps its angle by writing Box2D's fields
// itself and moving its proxies only where the tree would change. These
// tests hold that shortcut to the library it stands in for: the same
// decisions as b2DynamicTree::MoveProxy, and the same world as
// b2Body::SetTransform leaves, down to the fat boxes and the contacts the
// next step finds.
#include "engine/physics/PhysicsWorldDetail.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace eng::physics_detail;

namespace {

bool same(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x == b.lowerBound.x && a.lowerBound.y == b.lowerBound.y && a.upperBound.x == b.upperBound.x &&
           a.upperBound.y == b.upperBound.y;
}

b2AABB boxAt(b2Vec2 centre, b2Vec2 half) { return {centre - half, centre + half}; }

struct TreeMove {
    const char* name;
    b2Vec2 firstShift, firstDisplacement; // the move that made the fat box, and its lead
    b2Vec2 shift, displacement;           // the move tested
};

void PrintTo(const TreeMove& m, std::ostream* out) { *out << m.name; }

class FatBoxTest : public ::testing::TestWithParam<TreeMove> {};

// A box that moved once (its fat box grown along that move) moves again;
// the shortcut must say "kept" exactly when the tree keeps the proxy.
TEST_P(FatBoxTest, DecidesAsTheTreeDoes) {
    const TreeMove& m = GetParam();
    b2DynamicTree tree;
    const b2Vec2 half(0.3f, 0.2f);
    b2AABB box = boxAt({1.0f, -2.0f}, half);
    const int32 id = tree.CreateProxy(box, nullptr);
    box = boxAt(b2Vec2(1.0f, -2.0f) + m.firstShift, half);
    tree.MoveProxy(id, box, m.firstDisplacement);

    const b2AABB fat = tree.GetFatAABB(id);
    const b2AABB next = boxAt(box.GetCenter() + m.shift, half);
    const bool predicted = keepsFatBox(fat, next, m.displacement);
    const bool reinserted = tree.MoveProxy(id, next, m.displacement);
    EXPECT_EQ(predicted, !reinserted);
    EXPECT_EQ(predicted, same(fat, tree.GetFatAABB(id))) << "a kept proxy keeps its fat box";
}

INSTANTIATE_TEST_SUITE_P(
    Moves, FatBoxTest,
    ::testing::Values(TreeMove{"StandingStill", {0, 0}, {0, 0}, {0, 0}, {0, 0}},
                      TreeMove{"WithinTheMargin", {0, 0}, {0, 0}, {0.05f, -0.05f}, {0, 0}},
                      TreeMove{"OutOfTheMargin", {0, 0}, {0, 0}, {0.15f, 0}, {0, 0}},
                      TreeMove{"ExactlyOnTheMargin", {0, 0}, {0, 0}, {0.1f, 0}, {0, 0}},
                      TreeMove{"AheadAlongALead", {0.15f, 0}, {0.05f, 0}, {0.15f, 0}, {0.05f, 0}},
                      TreeMove{"BackAgainstALead", {0.15f, 0}, {0.05f, 0}, {-0.15f, 0}, {-0.05f, 0}},
                      // A fat box grown by a lead is too wide for a box standing still: shrunk.
                      TreeMove{"TooWideOnceStill", {0.15f, 0.15f}, {0.09f, 0.09f}, {-0.07f, -0.07f}, {0, 0}},
                      // The same box kept only thanks to the new lead's growth ahead.
                      TreeMove{"BackInsideALeadThenOnAgain", {0.15f, 0}, {0.09f, 0}, {-0.07f, 0}, {0.01f, 0}},
                      TreeMove{"BackInsideALeadThenOnAgainDown", {0, -0.15f}, {0, -0.09f}, {0, 0.07f}, {0, -0.01f}},
                      TreeMove{"LongMove", {0, 0}, {0, 0}, {3, -4}, {3, -4}},
                      TreeMove{"DownAndLeft", {-0.15f, -0.15f}, {-0.08f, -0.08f}, {-0.2f, -0.3f}, {-0.08f, -0.08f}}),
    [](const ::testing::TestParamInfo<TreeMove>& info) { return std::string(info.param.name); });

TEST(FatBoxTest, DecidesAsTheTreeDoesAlongLongWalks) {
    // Walks of every pace around the margins: slow crowds, leads, jumps.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const float paces[] = {0.004f, 0.02f, 0.06f, 0.099f, 0.1f, 0.2f, 1.5f};
    b2DynamicTree tree;
    const b2Vec2 half(0.25f, 0.4f);
    b2Vec2 at(0.0f, 0.0f);
    const int32 id = tree.CreateProxy(boxAt(at, half), nullptr);
    int disagreements = 0, reinsertions = 0;
    b2Vec2 heading(1.0f, 0.0f);
    for (int i = 0; i < 20000; ++i) {
        const float pace = paces[(i / 50) % std::size(paces)];
        if (i % 6 == 0) heading.Set(unit(random), unit(random)); // a while one way, then another
        const b2Vec2 d(pace * (heading.x + 0.3f * unit(random)), pace * (heading.y + 0.3f * unit(random)));
        at += d;
        const b2AABB box = boxAt(at, half);
        // Half the moves lead by the displacement, half settle with none (as placing does).
        const b2Vec2 handed = i % 2 ? d : b2Vec2(0.0f, 0.0f);
        const bool predicted = keepsFatBox(tree.GetFatAABB(id), box, handed);
        const bool reinserted = tree.MoveProxy(id, box, handed);
        disagreements += predicted == reinserted;
        reinsertions += reinserted;
    }
    EXPECT_EQ(disagreements, 0);
    EXPECT_GT(reinsertions, 1000) << "the walk must cross the margins often";
}

struct BoxCase {
    const char* name;
    b2Vec2 at;
    float angle;
    bool unturned; // whether the bounds alone make the box
};

void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class ShapeBoundsTest : public ::testing::TestWithParam<BoxCase> {};

// Shapes of every kind the bridge makes (and polygons it could), placed
// where rounding bites: the box from the kept bounds must be ComputeAABB's,
// bit for bit, and a turned body must be left to ComputeAABB.
TEST_P(ShapeBoundsTest, MakeComputeAABBsBoxForAnUnturnedBody) {
    const BoxCase& c = GetParam();
    b2PolygonShape box, offset, triangle, octagon;
    box.SetAsBox(0.3f, 0.2f);
    offset.SetAsBox(0.27f, 0.41f, b2Vec2(0.1f, 0.35f), 0.0f);
    const b2Vec2 corners[] = {{-0.3f, -0.1f}, {0.45f, 0.05f}, {0.01f, 0.62f}};
    triangle.Set(corners, 3);
    b2Vec2 ring[8];
    for (int i = 0; i < 8; ++i)
        ring[i].Set(0.7f * std::cos(0.785398f * i + 0.1f), 0.45f * std::sin(0.785398f * i + 0.1f));
    octagon.Set(ring, 8);
    b2CircleShape circle;
    circle.m_p.Set(0.2f, -0.13f);
    circle.m_radius = 0.33f;
    const b2Shape* shapes[] = {&box, &offset, &triangle, &octagon, &circle};

    const b2Transform placed(c.at, b2Rot(c.angle));
    for (const b2Shape* shape : shapes) {
        b2AABB expected, got{{-1.0f, -1.0f}, {-1.0f, -1.0f}};
        shape->ComputeAABB(&expected, placed, 0);
        EXPECT_EQ(unturnedBox(boundsOf(*shape), placed, got), c.unturned) << "shape kind " << shape->GetType();
        if (!c.unturned) continue;
        EXPECT_TRUE(got.lowerBound == expected.lowerBound && got.upperBound == expected.upperBound)
            << "shape kind " << shape->GetType() << ": " << got.lowerBound.x << " " << expected.lowerBound.x;
    }
}

INSTANTIATE_TEST_SUITE_P(Places, ShapeBoundsTest,
                         ::testing::Values(BoxCase{"Origin", {0, 0}, 0, true},
                                           BoxCase{"NegativeZero", {-0.0f, -0.0f}, -0.0f, true},
                                           BoxCase{"OddFractions", {0.1f + 0.2f, -1.0f / 3.0f}, 0, true},
                                           BoxCase{"FarOut", {12345.678f, -9876.543f}, 0, true},
                                           BoxCase{"JustOffAWholeNumber", {0.99999994f, 1.00000012f}, 0, true},
                                           BoxCase{"Turned", {1, 2}, 0.3f, false},
                                           BoxCase{"HalfTurned", {1, 2}, 3.14159265f, false}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// Two worlds built alike: one whose bodies are placed by SetTransform
// (with the bridge's lead before it), one by the shortcut.
struct Twin {
    b2World world{b2Vec2(0.0f, 0.0f)};
    std::vector<b2Body*> bodies;
    b2Body* nudge = nullptr; // no fixtures; placing it asks the next step for a pair search

    explicit Twin(int count) {
        b2BodyDef still;
        nudge = world.CreateBody(&still);
        for (int i = 0; i < count; ++i) {
            b2BodyDef def;
            def.type = i % 4 == 3 ? b2_staticBody : b2_dynamicBody;
            def.position.Set(0.7f * static_cast<float>(i % 5), 0.6f * static_cast<float>(i / 5));
            def.angle = i % 3 == 0 ? 0.0f : 0.3f * static_cast<float>(i);
            def.fixedRotation = true;
            def.allowSleep = false;
            b2Body* body = world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(0.3f, 0.2f + 0.05f * static_cast<float>(i % 3));
            b2FixtureDef fixture;
            fixture.isSensor = true;
            fixture.shape = &box;
            body->CreateFixture(&fixture);
            if (i % 2 == 0) { // a second fixture: the leads' order and Box2D's differ
                b2CircleShape circle;
                circle.m_p.Set(0.2f, 0.1f);
                circle.m_radius = 0.15f;
                fixture.shape = &circle;
                body->CreateFixture(&fixture);
            }
            bodies.push_back(body);
        }
    }
    b2BroadPhase& tree() { return const_cast<b2BroadPhase&>(world.GetContactManager().m_broadPhase); }
    // The bridge leads in its colliders' order, which after a body is
    // switched back on is the reverse of Box2D's fixture list: so here.
    template <class Lead>
    void forEachLeadFixture(b2Body& body, Lead lead) {
        std::vector<b2Fixture*> made;
        for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) made.insert(made.begin(), f);
        for (b2Fixture* f : made) lead(*f);
    }
    void placeBySetTransform(b2Body& body, b2Vec2 to, const b2Vec2* lead) {
        if (lead)
            forEachLeadFixture(body, [&](b2Fixture& f) {
                b2AABB box;
                f.GetShape()->ComputeAABB(&box, b2Transform(to, body.GetTransform().q), 0);
                tree().MoveProxy(proxyOf(f).proxyId, box, *lead);
            });
        body.SetTransform(to, body.GetAngle());
    }
    void placeByShortcut(b2Body& body, b2Vec2 to, const b2Vec2* lead) {
        placeKeepingAngle(body, to);
        boxProxies(body);
        if (lead)
            forEachLeadFixture(body, [&](b2Fixture& f) {
                const b2FixtureProxy& proxy = proxyOf(f);
                moveProxy(tree(), proxy.proxyId, proxy.aabb, *lead);
            });
        settleProxies(tree(), body);
    }
    void step() {
        nudge->SetTransform(b2Vec2(0.0f, 0.0f), 0.0f);
        world.Step(0.0f, 1, 1);
    }
    // Every contact in Box2D's order, with whether it touches.
    std::vector<std::pair<std::pair<int, int>, bool>> contacts() const {
        std::vector<std::pair<std::pair<int, int>, bool>> out;
        auto index = [&](const b2Fixture* f) {
            int i = 0;
            for (const b2Body* b : bodies) {
                for (const b2Fixture* g = b->GetFixtureList(); g; g = g->GetNext(), ++i)
                    if (g == f) return i;
            }
            return -1;
        };
        for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext())
            out.push_back({{index(c->GetFixtureA()), index(c->GetFixtureB())}, c->IsTouching()});
        return out;
    }
};

TEST(BodyPlacement, TheShortcutLeavesTheWorldAsSetTransformDoes) {
    constexpr int kBodies = 24;
    Twin bySetTransform(kBodies), byShortcut(kBodies);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const float paces[] = {0.01f, 0.05f, 0.099f, 0.3f};
    int differences = 0, touches = 0;
    for (int step = 0; step < 600; ++step) {
        for (int i = 0; i < kBodies; ++i) {
            b2Body& a = *bySetTransform.bodies[i];
            b2Body& b = *byShortcut.bodies[i];
            if (a.GetType() == b2_staticBody || (step + i) % 7 == 0) continue; // some stand still
            const float pace = paces[(step / 40 + i) % std::size(paces)];
            // Drawn towards the middle so that the crowd stays a crowd.
            const b2Vec2 d(pace * unit(random) - 0.01f * a.GetPosition().x,
                           pace * unit(random) - 0.01f * (a.GetPosition().y - 1.0f));
            const b2Vec2 to = a.GetPosition() + d;
            const bool lead = std::fabs(d.x) < b2_aabbExtension && std::fabs(d.y) < b2_aabbExtension;
            bySetTransform.placeBySetTransform(a, to, lead ? &d : nullptr);
            byShortcut.placeByShortcut(b, to, lead ? &d : nullptr);
        }
        bySetTransform.step();
        byShortcut.step();

        for (int i = 0; i < kBodies; ++i) {
            const b2Body& a = *bySetTransform.bodies[i];
            const b2Body& b = *byShortcut.bodies[i];
            const b2Transform &ta = a.GetTransform(), &tb = b.GetTransform();
            bool alike = ta.p.x == tb.p.x && ta.p.y == tb.p.y && ta.q.s == tb.q.s && ta.q.c == tb.q.c &&
                         a.GetWorldCenter().x == b.GetWorldCenter().x && a.GetWorldCenter().y == b.GetWorldCenter().y &&
                         a.GetAngle() == b.GetAngle();
            for (const b2Fixture *fa = a.GetFixtureList(), *fb = b.GetFixtureList(); fa && fb;
                 fa = fa->GetNext(), fb = fb->GetNext()) {
                alike = alike && same(fa->GetAABB(0), fb->GetAABB(0)) &&
                        same(bySetTransform.tree().GetFatAABB(proxyOf(const_cast<b2Fixture&>(*fa)).proxyId),
                             byShortcut.tree().GetFatAABB(proxyOf(const_cast<b2Fixture&>(*fb)).proxyId));
            }
            differences += !alike;
        }
        const auto contacts = bySetTransform.contacts();
        differences += contacts != byShortcut.contacts();
        for (const auto& c : contacts) touches += c.second;
    }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(touches, 1000) << "the crowd must touch, or the contacts prove nothing";
}

} // namespace
