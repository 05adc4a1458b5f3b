#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Confiner2D.h"
#include "engine/render/FollowCamera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float frameTime = 1.0f / 60.0f;

// Each test gets a new fixture and so a new scene, which is why no camera of an earlier test is
// around when the main camera is looked up. The screen is global and is put back by hand.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Screen::set(750, 1624, 163.0f); }
    void TearDown() override { eng::Screen::set(450, 975, 163.0f); }

    eng::Camera* makeCamera(eng::Vec2 at) {
        auto* object = scene.createObject("Main Camera");
        object->transform().setPosition({at.x, at.y, -10});
        return object->addComponent<eng::Camera>();
    }
    eng::Scene scene;
};

TEST_F(CameraTest, ProjectsTenUnitsOntoTheScreenHeight) {
    eng::Camera* camera = makeCamera({3, -2});
    // 1624 pixels over 10 units gives 162.4 pixels a unit.
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 162.4f);
    struct Case {
        eng::Vec2 world, screen;
    };
    // Screen y grows upwards from the bottom edge. The last point lies 3 units left of the centre
    // and 2 above it, at about (-112.2, 1136.8): points off the screen are not clamped.
    const Case cases[] = {
        {{3, -2}, {375, 812}},                // the centre
        {{3, 3}, {375, 1624}},                // five units up: the top edge
        {{3, -7}, {375, 0}},                  // the bottom edge
        {{3 + 375 / 162.4f, -2}, {750, 812}}, // the right edge
        {{0, 0}, {375 - 3 * 162.4f, 812 + 2 * 162.4f}},
    };
    for (const Case& c : cases) {
        eng::Vec2 s = camera->worldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
        eng::Vec2 back = camera->screenToWorld(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
    // The z of a point does not matter to an orthographic camera.
    EXPECT_EQ(camera->worldToScreen(eng::Vec3{1, 1, 5}), camera->worldToScreen(eng::Vec2{1, 1}));
    eng::Rect view = camera->viewRect();
    EXPECT_NEAR(view.height, 10.0f, 1e-5f);
    EXPECT_NEAR(view.width, 10.0f * 750.0f / 1624.0f, 1e-5f);
}

TEST_F(CameraTest, TheFirstEnabledCameraIsTheMainOne) {
    EXPECT_EQ(eng::Camera::main(), nullptr);
    eng::Camera* first = makeCamera({0, 0});
    eng::Camera* second = makeCamera({1, 0});
    EXPECT_EQ(eng::Camera::main(), first);
    // The change shows at once, without a tick in between.
    first->setEnabled(false);
    EXPECT_EQ(eng::Camera::main(), second);
}

TEST_F(CameraTest, FollowsItsTargetAfterTheTargetHasMoved) {
    eng::Camera* camera = makeCamera({0, 0});
    auto* follow = camera->gameObject().addComponent<eng::FollowCamera>();
    auto* hero = scene.createObject("hero");
    follow->target = hero;

    // The hero moves during update; the camera catches up in the same frame.
    class Walker : public eng::Component {
    public:
        void update(float dt) override { transform().setPosition(transform().position() + eng::Vec3{dt * 60, 0, 0}); }
    };
    hero->addComponent<Walker>();
    // At 1/60 s a tick and 60 units a second the hero walks one unit a tick and stands at x = 2
    // after two. A camera that moved before the hero's update would still be at 1.
    scene.tick(frameTime);
    scene.tick(frameTime);
    EXPECT_NEAR(camera->center().x, hero->transform().position().x, 1e-5f);
    EXPECT_NEAR(camera->transform().position().z, -10.0f, 1e-6f); // keeps its depth

    // The follow component still has its target set. The position is recorded after one tick with
    // the hero destroyed, and the next tick must not change it.
    scene.destroy(hero);
    scene.tick(frameTime);
    float stoppedAt = camera->center().x;
    scene.tick(frameTime); // a dead target: the camera stays
    EXPECT_FLOAT_EQ(camera->center().x, stoppedAt);
}

TEST_F(CameraTest, ConfinerKeepsTheWholeViewInsideABox) {
    eng::Screen::set(100, 200, 163.0f); // view: 5 x 10 units, half extents (2.5, 5)
    eng::Camera* camera = makeCamera({0, 0});
    auto* follow = camera->gameObject().addComponent<eng::FollowCamera>();
    auto* confiner = camera->gameObject().addComponent<eng::Confiner2D>();
    // The box is x, y, width and height, so it spans -10 to 10 across and -20 to 20 along. Taking
    // off the half extents leaves the camera's centre -7.5 to 7.5 and -15 to 15.
    confiner->setBox({-10, -20, 20, 40});
    auto* hero = scene.createObject("hero");
    follow->target = hero;
    struct Case {
        eng::Vec2 hero, camera;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},
        {{9, 0}, {7.5f, 0}},      // stops at the right edge
        {{-30, 30}, {-7.5f, 15}}, // a corner
        {{3, -19}, {3, -15}},
    };
    for (const Case& c : cases) {
        hero->transform().setPosition(c.hero);
        scene.tick(frameTime);
        EXPECT_NEAR(camera->center().x, c.camera.x, 1e-4f) << c.hero.x << "," << c.hero.y;
        EXPECT_NEAR(camera->center().y, c.camera.y, 1e-4f) << c.hero.x << "," << c.hero.y;
    }
    // A box narrower than the view: centred across, still confined along.
    confiner->setBox({10, -20, 3, 40});
    // The box is 3 wide against a view of 5, so x goes to its middle, 10 + 1.5 = 11.5, wherever
    // the hero is. Along y the limit is still 20 - 5 = 15.
    hero->transform().setPosition({0, 50});
    scene.tick(frameTime);
    EXPECT_NEAR(camera->center().x, 11.5f, 1e-4f);
    EXPECT_NEAR(camera->center().y, 15.0f, 1e-4f);
    // A box smaller than the view both ways: centred.
    confiner->setBox({0, 0, 2, 2});
    scene.tick(frameTime);
    EXPECT_NEAR(camera->center().x, 1.0f, 1e-4f);
    EXPECT_NEAR(camera->center().y, 1.0f, 1e-4f);
}

TEST_F(CameraTest, CoveredScreenEdgesKeepTheTargetInTheOpenPartAndThatPartInside) {
    // 100 x 200 pixels at 20 per unit: a 5 x 10 view inside a 20 x 40 box.
    // The target draws 1 x 2 units over its feet.
    eng::Screen::set(100, 200, 163.0f);
    eng::Camera* camera = makeCamera({0, 0});
    auto* follow = camera->gameObject().addComponent<eng::FollowCamera>();
    auto* confiner = camera->gameObject().addComponent<eng::Confiner2D>();
    confiner->setBox({-10, -20, 20, 40});
    follow->targetBox = {-0.5f, 0, 1, 2};
    auto* hero = scene.createObject("hero");
    follow->target = hero;
    struct Case {
        const char* where;
        eng::ScreenInsets covered; // pixels
        eng::Vec2 hero, camera;
    };
    const Case cases[] = {
        {"room enough: on the target", {.left = 20, .top = 40}, {1, 1}, {1, 1}},
        // The open part ends at the camera's centre: up by the box's height.
        {"the top half covered: moved only until the box is clear", {.top = 100}, {0, 0}, {0, 2}},
        {"the top edge: the open part's top on it, the covered band past it", {.top = 40}, {2, 18}, {2, 17}},
        {"the bottom edge: the view's bottom on it", {.top = 40}, {2, -19.5f}, {2, -15}},
        {"the left edge: the open part's left on it", {.left = 20}, {-9, 0}, {-8.5f, 0}},
        {"the right edge: the view's right on it", {.left = 20}, {9.4f, 0}, {7.5f, 0}},
    };
    for (const Case& c : cases) {
        confiner->screenInsets = c.covered;
        hero->transform().setPosition(c.hero);
        scene.tick(frameTime);
        EXPECT_NEAR(camera->center().x, c.camera.x, 1e-4f) << c.where;
        EXPECT_NEAR(camera->center().y, c.camera.y, 1e-4f) << c.where;
        // What the target draws is on the open part of the screen.
        eng::Vec2 low = camera->worldToScreen(c.hero + eng::Vec2{-0.5f, 0});
        eng::Vec2 high = camera->worldToScreen(c.hero + eng::Vec2{0.5f, 2});
        EXPECT_GE(low.x, c.covered.left - 1e-3f) << c.where;
        EXPECT_LE(high.y, 200 - c.covered.top + 1e-3f) << c.where;
    }
    // Covered edges taller than the screen leave no open part: a line, still
    // placed inside the box.
    confiner->screenInsets = {.bottom = 150, .top = 150};
    follow->targetBox = {};
    hero->transform().setPosition({0, 30});
    scene.tick(frameTime);
    EXPECT_NEAR(camera->center().y, 20.0f, 1e-4f);
    // Without pixels to measure by, the insets are not applied.
    EXPECT_EQ(confiner->confineView({3, 4}, {1, 1}, 0.0f), confiner->confine({3, 4}, {1, 1}));
}

// Tests that the point is on the left of every edge, by the sign of the cross product, so the
// corners must run counter-clockwise. For the edge (0, 0) to (10, 0) and the point (5, -1) the
// product is -10: outside. The small negative limit accepts points that rounding puts just past an
// edge. An empty polygon accepts any point.
bool insideConvex(const std::vector<eng::Vec2>& poly, eng::Vec2 p) {
    for (size_t i = 0; i < poly.size(); ++i) {
        eng::Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < -1e-3f) return false;
    }
    return true;
}

TEST_F(CameraTest, ConfinerKeepsTheViewCornersInsideAPolygon) {
    eng::Scene local;
    auto* confiner = local.createObject("c")->addComponent<eng::Confiner2D>();
    // An octagon given clockwise: the winding does not matter.
    confiner->setPolygon({{-4, 10}, {4, 10}, {10, 4}, {10, -4}, {4, -10}, {-4, -10}, {-10, -4}, {-10, 4}});
    eng::Vec2 half{2, 3};
    // Of these only (0, 0) needs no correction; the others push the 4 x 6 view over an edge or a
    // cut corner.
    for (eng::Vec2 wanted : {eng::Vec2{0, 0}, {20, 20}, {-9, 0}, {0, -30}, {8, 7}, {-6.5f, -6}}) {
        eng::Vec2 c = confiner->confine(wanted, half);
        // The shape is convex, so the whole view is inside when its four corners are.
        for (eng::Vec2 corner : {eng::Vec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            EXPECT_TRUE(insideConvex(confiner->shape(), {c.x + corner.x * half.x, c.y + corner.y * half.y}))
                << "wanted " << wanted.x << "," << wanted.y << " got " << c.x << "," << c.y;
        if (std::fabs(wanted.x) < 1 && std::fabs(wanted.y) < 1) {
            EXPECT_EQ(c, wanted); // inside: untouched
        }
    }
    // Along the flat right edge the view just touches it.
    eng::Vec2 right = confiner->confine({20, 0}, half);
    // The edge is at x = 10 and the view reaches 2 to each side, so its centre stops at 8. Its
    // corners at y = -3 and 3 stay on the flat part, which runs from -4 to 4.
    EXPECT_NEAR(right.x, 8.0f, 1e-3f);
    EXPECT_NEAR(right.y, 0.0f, 1e-3f);
}

TEST_F(CameraTest, AConcaveOutlineIsConfinedByItsHullWithAWarning) {
    eng::Scene local;
    auto* confiner = local.createObject("c")->addComponent<eng::Confiner2D>();
    // The capture has to be in place before setPolygon, which is where the warning is logged.
    eng::LogCapture log;
    confiner->setPolygon({{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}}); // a notch in the top
    EXPECT_TRUE(log.contains("not convex"));
    // The hull drops the notch at (5, 2) and keeps the other four corners.
    EXPECT_EQ(confiner->shape().size(), 4u);
    confiner->setPolygon({{0, 0}, {1, 1}}); // too few corners: no shape, nothing confined
    // The earlier hull must not survive a refused outline; without a shape, confine returns the
    // wanted centre unchanged.
    EXPECT_FALSE(confiner->hasShape());
    EXPECT_EQ(confiner->confine({50, 50}, {1, 1}), (eng::Vec2{50, 50}));
}

} // namespace
