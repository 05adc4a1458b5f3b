// The run's display as a player sees it from the first run after launch on.
#include "RunScreensFixture.h"

#include "engine/render/Confiner2D.h"
#include "screens/HudCameraInsets.h"
#include "world/ExpManager.h"

#include <algorithm>

namespace cf::menutest {
namespace {

TEST_F(RunScreensTest, EveryRunStartsWithAnEmptyExperienceBarAndTheFirstGemFillsIt) {
    startRun(); // the first run after launch: the display wakes with it
    ExpManager* bar = ExpManager::instance();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->shownFill(), 0.0f) << "first run, no gem yet";
    EXPECT_EQ(bar->shownLevel(), "1");
    raise(GameEvent::GetExp, 2);
    EXPECT_GT(bar->shownFill(), 0.0f);

    tap("PauseButton");
    tap("LeaveButton");
    tap("ConfirmLeaveButton");
    tap("BackButton");
    tap("NextButton");
    tap("StartButton");
    tap("CloseButton");
    EXPECT_FLOAT_EQ(bar->shownFill(), 0.0f) << "second run, no gem yet";
}

// The camera keeps the hero in the part of the screen the display leaves
// open at the top: the inset it is given is the distance from the top edge
// to the lowest top piece's box, on every screen and safe area, from the
// frame after the screen changes.
TEST_F(RunScreensTest, TheCameraFramesTheHeroBelowTheDisplaysTopPiecesOnEveryScreen) {
    startRun();
    const HudCameraInsets* insets = find<HudCameraInsets>("GameUI");
    ASSERT_NE(insets, nullptr);
    ASSERT_FALSE(insets->topPieces.empty());
    eng::GameObject* camera = GameManager::instance()->followCamera.get();
    ASSERT_NE(camera, nullptr);
    const auto* confiner = camera->getComponent<eng::Confiner2D>();
    ASSERT_NE(confiner, nullptr);
    struct Shape {
        const char* name;
        int width, height;
        eng::Rect safe; // screen pixels
    };
    const Shape shapes[] = {
        {"reference phone", 750, 1624, {0, 0, 750, 1624}},
        {"notch and home bar", 750, 1624, {0, 68, 750, 1624 - 68 - 88}},
        {"small phone", 360, 640, {0, 0, 360, 640}},
        {"tall phone with a notch", 1080, 2400, {0, 90, 1080, 2400 - 90 - 60}},
        {"tablet", 768, 1024, {0, 0, 768, 1024}},
        {"landscape with a notch at the side", 1624, 750, {68, 40, 1624 - 68 - 68, 750 - 40}},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        eng::Screen::set(shape.width, shape.height, 326.0f, shape.safe);
        tickSeconds(2 * kFrame);
        const float height = static_cast<float>(shape.height);
        float lowest = height;
        for (const eng::Ref<eng::RectTransform>& piece : insets->topPieces)
            lowest = std::min(lowest, piece->screenRect().y);
        EXPECT_GT(height - lowest, 0.0f);
        EXPECT_EQ(confiner->screenInsets.top, height - lowest);
    }
}

} // namespace
} // namespace cf::menutest
