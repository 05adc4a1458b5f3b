#include "RunScreensFixture.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace cf::menutest {
namespace {

// The browser page asks to turn a phone held sideways: the game shows only
// its prompt (nothing under it drawn, tappable or in the dump) and, as the
// platform takes the focus away too, a run pauses; upright again, every
// screen is back as it was, a run under its pause screen.
class TurnPromptTest : public RunScreensTest {
protected:
    void TearDown() override {
        eng::Screen::setTurnAsked(false);
        RunScreensTest::TearDown();
    }
    // As the web platform does: the turn and the focus at a frame's start.
    void turn(bool asked) {
        eng::Screen::setTurnAsked(asked);
        eng::Input::focusEvent(!asked);
        eng::Input::beginFrame();
        scene.tick(kFrame);
        eng::Input::beginFrame(); // the focus edge lasts one frame
        tickSeconds(0.2f);
    }
    int shownCanvases() { return static_cast<int>(scene.system<eng::UISystem>().canvases().size()); }
};

TEST_F(TurnPromptTest, TheMenuHidesUnderThePromptAndComesBackWhole) {
    launch();
    const std::vector<std::string> menu = visibleScreens();
    const int canvases = shownCanvases();
    ASSERT_TRUE(shows("HeroUI"));
    turn(true);
    EXPECT_EQ(visibleScreens(), std::vector<std::string>{"TurnUI"});
    EXPECT_EQ(shownCanvases(), 1) << "only the prompt's canvas draws and takes taps";
    EXPECT_FALSE(ScreenDump::findVisible("NextButton").has_value()) << "a script cannot tap under the prompt either";
    EXPECT_TRUE(hasText("TurnUI", "Turn the phone upright"));
    turn(false);
    EXPECT_EQ(visibleScreens(), menu);
    EXPECT_EQ(shownCanvases(), canvases);
    tap("NextButton");
    EXPECT_TRUE(shows("MapUI")) << "the menu takes taps again";
}

// Opened sideways (the browser's 3:4 column), the loading screen waits
// under the prompt and makes the menus for the upright phone they are
// played on, not for the sideways column.
TEST_F(TurnPromptTest, OpenedSidewaysTheMenusAreMadeForTheUprightPhone) {
    eng::Screen::set(585, 780, 320.0f);
    turn(true);
    GameInfo::instance();
    scene.instantiate(eng::Resources::load(kMainScenePath));
    scene.instantiate(eng::Resources::load(kMenuScenePath));
    tickSeconds(6.0f);
    EXPECT_EQ(visibleScreens(), std::vector<std::string>{"TurnUI"});
    EXPECT_EQ(shownCanvases(), 1);
    EXPECT_EQ(find<eng::Canvas>("ShortPhoneCanvas1"), nullptr) << "no menus made for the sideways column";
    eng::Screen::set(780, 1688, 320.0f);
    turn(false);
    EXPECT_TRUE(shows("LoadingUI")) << "the loading screen goes on from where it held";
    tickSeconds(2.5f);
    EXPECT_TRUE(shows("HeroUI"));
    EXPECT_NE(find<eng::Canvas>("NormalPhoneCanvas1"), nullptr) << "the tall phone's menus";
}

TEST_F(TurnPromptTest, ARunPausesUnderThePromptAndWaitsOnItsPauseScreen) {
    startRun();
    ASSERT_FALSE(paused());
    turn(true);
    EXPECT_TRUE(paused());
    EXPECT_EQ(visibleScreens(), std::vector<std::string>{"TurnUI"});
    turn(false);
    EXPECT_TRUE(paused()) << "upright again, the run waits for the player";
    EXPECT_TRUE(shows("PauseUI"));
    EXPECT_TRUE(shows("GameUI"));
    tap("ResumeButton");
    EXPECT_FALSE(paused());
}

} // namespace
} // namespace cf::menutest
