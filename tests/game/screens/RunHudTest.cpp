// The run's display as a player sees it from the first run after launch on.
#include "RunScreensFixture.h"

#include "world/ExpManager.h"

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

} // namespace
} // namespace cf::menutest
