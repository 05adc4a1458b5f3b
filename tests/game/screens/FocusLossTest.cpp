#include "RunScreensFixture.h"
#include "engine/input/Input.h"
#include "screens/GameUI.h"

namespace cf::menutest {
namespace {

// Where the game stands when the window loses focus, and what the player
// must find on coming back.
class FocusLossTest;

struct FocusCase {
    const char* name;
    void (*reach)(FocusLossTest&);
    bool pauseScreen; // the pause screen is up afterwards
    bool paused;      // the run is held (no run: false)
    const char* kept; // the screen that stays as it was ("" none)
};

class FocusLossTest : public RunScreensTest, public ::testing::WithParamInterface<FocusCase> {
public:
    using RunScreensTest::startRun;
    void open(GameEvent event, const Payload& payload, const char* screenName) {
        raise(event, payload);
        tickSeconds(0.6f);
        ASSERT_TRUE(shows(screenName)) << screenName;
    }
    // The platform delivers the edge at a frame's start; a frame runs on it.
    void focus(bool gained) {
        eng::Input::focusEvent(gained);
        eng::Input::beginFrame();
        scene.tick(kFrame);
        eng::Input::beginFrame(); // the edge lasts one frame
        tickSeconds(0.2f);
    }
    using RunScreensTest::launch;
    using RunScreensTest::paused;
    using RunScreensTest::shows;
    using RunScreensTest::tap;
};

const FocusCase kCases[] = {
    {"Playing", [](FocusLossTest& t) { t.startRun(); }, true, true, ""},
    {"Menu", [](FocusLossTest& t) { t.launch(); }, false, false, "HeroUI"},
    {"LevelUp",
     [](FocusLossTest& t) {
         t.startRun();
         t.open(GameEvent::GetExp, 20, "UpgradeUI");
     },
     false, true, "UpgradeUI"},
    {"TreasureBox",
     [](FocusLossTest& t) {
         t.startRun();
         t.open(GameEvent::OpenBoxUI, {}, "BoxUI");
     },
     false, true, "BoxUI"},
    {"FirstPick",
     [](FocusLossTest& t) {
         t.launch();
         t.tap("NextButton");
         t.tap("StartButton");
         ASSERT_TRUE(t.shows("FirstChooseUI"));
     },
     false, true, "FirstChooseUI"},
    {"Results",
     [](FocusLossTest& t) {
         t.startRun();
         t.open(GameEvent::PlayerSubHp, 100000, "FailUI");
     },
     false, true, "FailUI"},
    // Already paused: the loss must not toggle the pause off under the screen.
    {"AlreadyPaused",
     [](FocusLossTest& t) {
         t.startRun();
         GameUI::instance()->clickPause();
         ASSERT_TRUE(t.shows("PauseUI"));
     },
     true, true, "PauseUI"},
};

TEST_P(FocusLossTest, LosingFocusPausesOnlyAPlayingRunAndRegainingItResumesNothing) {
    const FocusCase& c = GetParam();
    c.reach(*this);
    if (HasFatalFailure()) return;
    focus(false);
    EXPECT_EQ(shows("PauseUI"), c.pauseScreen) << "after the loss";
    EXPECT_EQ(paused(), c.paused) << "after the loss";
    if (*c.kept) {
        EXPECT_TRUE(shows(c.kept)) << "after the loss";
    }
    focus(true);
    EXPECT_EQ(shows("PauseUI"), c.pauseScreen) << "coming back";
    EXPECT_EQ(paused(), c.paused) << "coming back";
    if (*c.kept) {
        EXPECT_TRUE(shows(c.kept)) << "coming back";
    }
    if (c.pauseScreen) {
        tap("ResumeButton");
        EXPECT_FALSE(paused()) << "the resume button sets the run going";
        EXPECT_FALSE(shows("PauseUI"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FocusLossTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace cf::menutest
