// Trails: one after-image per frame of movement, none when still, each
// fading for 0.3 s and then reused.

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/BulletShadow.h"
#include "weapons/ShadowManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace cf {
namespace {

// Every tick has this fixed length, so fade times can be counted in frames: 9 frames are 0.15 s.
constexpr float kFrame = 1.0f / 60.0f;

// The trail hangs under the bullet and the bullet under a holder. Shadows go to the holder, beside
// the bullet, so they stay where they were dropped.
class ShadowTrail : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Resources::add("Test/Shadow", [](eng::Scene& s) {
            eng::GameObject* o = s.createObject("shadow");
            auto* shadow = o->addComponent<BulletShadow>();
            shadow->spr = o->addComponent<eng::SpriteRenderer>();
            return o;
        });
        holder = scene.createObject("bullets");
        body = scene.createObject("bullet", &holder->transform());
        eng::GameObject* trail = scene.createObject("trail", &body->transform());
        manager = trail->addComponent<ShadowManager>();
        manager->shadowTemplate = eng::Resources::load("Test/Shadow");
        // Runs the first frame with the body still at 0, so the tests measure movement from there.
        scene.tick(kFrame);
    }
    void TearDown() override { eng::Resources::remove("Test/Shadow"); }

    // Active shadows under the bullets' holder.
    int activeShadows() const {
        // The bullet is a child of the same holder, so the component check is needed to leave it
        // out. Faded shadows are inactive and are not counted either.
        int n = 0;
        for (eng::Transform* child : holder->transform().children())
            if (child->gameObject().activeSelf() && child->gameObject().getComponent<BulletShadow>()) ++n;
        return n;
    }
    void moveBy(float dx) {
        eng::Vec3 p = body->transform().localPosition();
        body->transform().setLocalPosition({p.x + dx, p.y, p.z});
    }

    eng::Scene scene;
    eng::GameObject* holder = nullptr;
    eng::GameObject* body = nullptr;
    ShadowManager* manager = nullptr;
};

TEST_F(ShadowTrail, OneShadowPerFrameOfMovementNoneWhenStill) {
    // The spacing is measured from the last shadow, not from the last frame. After the one at 0.2
    // the body reaches 0.23, which is too near, and then 0.26, where 0.06 exceeds the 0.05
    // spacing.
    struct Step {
        float dx;    // movement before the frame
        int shadows; // shadows dropped so far
    } steps[] = {
        {0.2f, 1},  // a long step still drops one, not four
        {0.0f, 1},  // standing still drops nothing
        {0.03f, 1}, // below the 0.05 spacing
        {0.03f, 2}, // 0.06 since the last one
        {0.2f, 3},
    };
    for (const Step& s : steps) {
        moveBy(s.dx);
        scene.tick(kFrame);
        EXPECT_EQ(manager->createdCount(), s.shadows) << "after moving " << s.dx;
    }
    // Only five frames, about 0.08 s, have passed, so none of the three has faded yet.
    EXPECT_EQ(activeShadows(), 3);
    // Dropped where the body was, under the holder: they do not follow it.
    std::vector<float> dropped;
    for (eng::Transform* child : holder->transform().children())
        if (child->gameObject().getComponent<BulletShadow>()) dropped.push_back(child->position().x);
    ASSERT_EQ(dropped.size(), 3u);
    const float expect[] = {0.2f, 0.26f, 0.46f};
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(dropped[k], expect[k], 1e-5f);
    // Shadows hanging under the body would shift by 1 with it. This move may drop a further
    // shadow, so the loop below compares only the first three.
    moveBy(1.0f);
    scene.tick(kFrame);
    size_t i = 0;
    for (eng::Transform* child : holder->transform().children())
        if (child->gameObject().getComponent<BulletShadow>() && i < dropped.size()) {
            EXPECT_EQ(child->position().x, dropped[i++]);
        }
}

TEST_F(ShadowTrail, ShadowFadesInAThirdOfASecondAndIsReused) {
    moveBy(0.2f);
    scene.tick(kFrame);
    ASSERT_EQ(manager->createdCount(), 1);
    BulletShadow* shadow = nullptr;
    for (eng::Transform* child : holder->transform().children())
        if (auto* s = child->gameObject().getComponent<BulletShadow>()) shadow = s;
    ASSERT_NE(shadow, nullptr);
    EXPECT_GT(shadow->spr->color.a, 0.9f) << "starts opaque";
    // Half of the 0.3 s fade. The bounds around 0.5 are wide enough not to depend on a single
    // frame.
    for (int i = 0; i < 9; ++i) scene.tick(kFrame); // 0.15 s
    EXPECT_GT(shadow->spr->color.a, 0.2f);
    EXPECT_LT(shadow->spr->color.a, 0.8f);
    // 21 frames in all, 0.35 s, which leaves a small margin after the end of the fade.
    for (int i = 0; i < 12; ++i) scene.tick(kFrame); // past 0.3 s
    EXPECT_FALSE(shadow->gameObject().activeSelf());
    // The list holds idle shadows only: one entry after the fade, none once it is in use again.
    // Unlike the bullet pool, a single idle shadow is enough for reuse.
    ASSERT_EQ(manager->list.size(), 1u);

    moveBy(0.2f);
    scene.tick(kFrame);
    EXPECT_EQ(manager->createdCount(), 1) << "the faded shadow is reused";
    EXPECT_TRUE(shadow->gameObject().activeSelf());
    EXPECT_TRUE(manager->list.empty());
}

} // namespace
} // namespace cf
