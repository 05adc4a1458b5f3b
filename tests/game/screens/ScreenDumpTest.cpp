#include "RunScreensFixture.h"

namespace cf::menutest {
namespace {

// capture() with the text boxes and the run display's pieces taken out.
nlohmann::json withoutLayout(nlohmann::json screens) {
    for (nlohmann::json& s : screens) {
        s.erase("textBoxes");
        nlohmann::json controls = nlohmann::json::array();
        for (const nlohmann::json& e : s["elements"])
            if (e["kind"] != "hud") controls.push_back(e);
        s["elements"] = std::move(controls);
    }
    return screens;
}

// The pilot finds its buttons in captureControls(): every screen, every
// text and every control as the whole dump lists them, at the hero screen,
// over the run's display, and with a level-up offer up on top of it.
TEST_F(RunScreensTest, TheControlsDumpIsTheWholeDumpWithoutItsLayoutParts) {
    launch();
    EXPECT_EQ(ScreenDump::captureControls(), withoutLayout(ScreenDump::capture())) << "the menu";
    tap("NextButton");
    tap("StartButton");
    tap("CloseButton");
    EXPECT_EQ(ScreenDump::captureControls(), withoutLayout(ScreenDump::capture())) << "the run";
    raise(GameEvent::GetExp, 15);
    tickSeconds(0.6f);
    ASSERT_TRUE(interactable("UpgradeUI", "Award1"));
    const nlohmann::json whole = ScreenDump::capture();
    const nlohmann::json controls = ScreenDump::captureControls();
    EXPECT_EQ(controls, withoutLayout(whole)) << "a level-up over the run";
    // Not a dump that had nothing to leave out.
    EXPECT_NE(controls, whole);
    size_t hudPieces = 0;
    for (const nlohmann::json& s : whole)
        for (const nlohmann::json& e : s["elements"]) hudPieces += e["kind"] == "hud";
    EXPECT_GT(hudPieces, 0u);
}

} // namespace
} // namespace cf::menutest
