// The prompt to turn the phone upright, over everything: the game keeps its
// portrait layout, and a phone held sideways leaves it too small a column
// to play with a finger.
#include "authored/MenuScreens.h"
#include "authored/MenuUi.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "screens/TurnPrompt.h"

namespace cf {
namespace {

using eng::GameObject;
using eng::Image;
using eng::RectTransform;
using eng::UiAlignment;
using namespace menuUi;

constexpr int kTurnCanvasOrder = 200; // above the loading screen

GameObject* buildTurnCanvas(eng::Scene& scene) {
    RectTransform& root = coveringScreen(scene, "TurnCanvas", kTurnCanvasOrder, "TurnUI");
    GameObject* canvas = &root.transform().parent()->gameObject();

    // A phone standing upright, the flame on its screen.
    RectTransform& phone = place(root.gameObject(), "Phone", {0.5f, 0.62f}, {0, 190}, {170, 290});
    image(phone, "ui_panel_dark", Image::Type::Sliced).raycastTarget = false;
    RectTransform& flame = place(phone.gameObject(), "Flame", {0.5f, 0.5f}, {0, 0}, {110, 110});
    picture(flame, "menu_flame");

    RectTransform& title = place(root.gameObject(), "Title", {0.5f, 0.62f}, {0, -20}, {880, 96});
    eng::Text& heading = label(title, "Turn the phone upright", 64, kFlame, UiAlignment::MiddleCenter, true, 4);
    heading.wrap = false;
    heading.shrinkToFit = true;
    RectTransform& line = place(root.gameObject(), "Line", {0.5f, 0.62f}, {0, -150}, {800, 140});
    label(line, "The game is played upright, and waits for you meanwhile.", 44, kCreamShade, UiAlignment::MiddleCenter,
          false, 2);

    auto* prompt = canvas->addComponent<TurnPrompt>();
    prompt->screen = &root.gameObject();
    root.gameObject().setActive(false);
    return canvas;
}

} // namespace

void registerTurnScreen() { eng::Resources::add(kTurnCanvasPath, &buildTurnCanvas); }

} // namespace cf
