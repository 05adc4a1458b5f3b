#include "RunScreensFixture.h"

#include "screens/ScreenRoot.h"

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

// The screens' names as a walk of the whole scene meets them: the scene's
// roots in order, each depth first, the active objects only.
std::vector<std::string> walkedScreens(const eng::Scene& scene) {
    std::vector<std::string> names;
    for (const eng::GameObject* root : scene.rootObjects()) {
        std::vector<ScreenRoot*> found;
        root->getComponentsInChildren<ScreenRoot>(found);
        for (const ScreenRoot* s : found)
            if (s->isActiveAndEnabled()) names.push_back(s->gameObject().name());
    }
    return names;
}

std::vector<std::string> dumpedScreens() {
    std::vector<std::string> names;
    for (const nlohmann::json& s : ScreenDump::capture()) names.push_back(s["name"]);
    return names;
}

// The dump finds its screens in the list of live screen roots, not by a
// walk of the scene, and lists them in the walk's order: through the menu,
// the run and a level-up offer, and for screens made in another order
// than they stand (a later root, a later sibling, a child before its
// parent, one switched off).
TEST_F(RunScreensTest, TheDumpListsTheScreensInTheScenesOrder) {
    launch();
    EXPECT_EQ(dumpedScreens(), walkedScreens(scene)) << "the menu";
    tap("NextButton");
    tap("StartButton");
    tap("CloseButton");
    raise(GameEvent::GetExp, 15);
    tickSeconds(0.6f);
    ASSERT_TRUE(shows("UpgradeUI"));
    EXPECT_EQ(dumpedScreens(), walkedScreens(scene)) << "a level-up over the run";

    eng::GameObject* first = scene.createObject("FirstRoot");
    eng::GameObject* second = scene.createObject("SecondRoot");
    eng::GameObject* left = scene.createObject("Left", &first->transform());
    eng::GameObject* right = scene.createObject("Right", &first->transform());
    eng::GameObject* inner = scene.createObject("Inner", &right->transform());
    eng::GameObject* off = scene.createObject("Off", &first->transform());
    // Marked in an order of their own.
    for (eng::GameObject* o : {second, inner, right, left, off}) o->addComponent<ScreenRoot>();
    off->setActive(false);
    scene.tick(kFrame);
    std::vector<std::string> tail = dumpedScreens();
    EXPECT_EQ(tail, walkedScreens(scene));
    tail.erase(tail.begin(), tail.end() - 4);
    EXPECT_EQ(tail, (std::vector<std::string>{"Left", "Right", "Inner", "SecondRoot"}));
}

} // namespace
} // namespace cf::menutest
