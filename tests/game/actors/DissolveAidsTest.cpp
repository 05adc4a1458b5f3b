/*
 * Puts the two dissolve helpers on real objects in a started run and reads the result back from
 * the "_Fade" value of what is drawn.
 */
#include "game/actors/DissolveAids.h"

#include "actors/BodyRenderer.h"
#include "game/actors/WorldScene.h"

namespace cf::testworld {
namespace {

class DissolveAidsTest : public WorldScene {
protected:
    void SetUp() override {
        WorldScene::SetUp();
        startRun();
    }
};

TEST_F(DissolveAidsTest, TheDemoDissolvesABodyAfter5sAndMakesItWhole10sLater) {
    Monster& m = spawn(MonsterId::Monster15, {1.5f, 1.5f});
    auto* demo = m.gameObject().addComponent<ChangeShader>();
    demo->dissolveControl = m.dissolveControl;
    // Stops just short of the helper's 5 s delay; the next 0.6 s reach 5.5 s, and 10 s more reach
    // 15.5 s, past the return at 5 + 10 = 15 s.
    seconds(4.9f);
    EXPECT_FALSE(m.dissolveControl->isDissolving);
    seconds(0.6f);
    EXPECT_TRUE(m.dissolveControl->isDissolving);
    EXPECT_LT(m.meshRenderer->getFloat("_Fade"), 1.0f) << "every part fades";
    seconds(10.0f);
    EXPECT_EQ(m.meshRenderer->getFloat("_Fade"), 1.0f);
}

TEST_F(DissolveAidsTest, SpaceDissolvesAndTBringsTheSpriteBackHeldAtWhole) {
    eng::GameObject* object = scene.createObject("sprite");
    auto* sprite = object->addComponent<eng::SpriteRenderer>();
    auto* aid = object->addComponent<TestControlDissolve>();
    eng::Input::keyEvent("space", true);
    frames(1);
    eng::Input::keyEvent("space", false);
    seconds(0.5f);
    EXPECT_NEAR(sprite->getFloat("_Fade"), 0.5f, 0.05f);
    eng::Input::keyEvent("t", true);
    frames(1);
    eng::Input::keyEvent("t", false);
    // Two seconds would lift 0.5 to about 2.5, so an exact 1 shows the clamp.
    seconds(2.0f);
    EXPECT_EQ(aid->fade, 1.0f);
    EXPECT_EQ(sprite->getFloat("_Fade"), 1.0f);
}

} // namespace
} // namespace cf::testworld
