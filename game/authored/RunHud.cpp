#include "authored/MenuUi.h"
#include "authored/RunScreens.h"
#include "core/LevelTimeManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SafeArea.h"
#include "screens/GameUI.h"
#include "screens/HudCameraInsets.h"
#include "screens/HudElement.h"
#include "screens/MoveHint.h"
#include "screens/ScreenRoot.h"
#include "world/ExpManager.h"

namespace cf {

using eng::GameObject;
using eng::Image;
using eng::RectTransform;
using eng::UiAlignment;
using namespace menuUi;

namespace {

constexpr float kSlot = 76;      // one slot's box
constexpr float kSlotGap = 8;    // between slots
constexpr float kBarHeight = 40; // the experience bar
constexpr float kEdge = 16;      // from the screen's sides
// Below the bar: two rows of slots on the left, and on the right the pause
// button over the two counters. The canvas is at least 740 units wide on
// the tallest phones, so the column (from 740 - 16 - 190 = 534) stays clear
// of the sixth slot (ending at 16 + 6 x 84 - 8 = 520).
constexpr float kRowsTop = 60;
constexpr float kCounterWidth = 190;
constexpr float kCounterHeight = 56;
constexpr float kPauseSize = 100; // 44 points on a 360 x 640 phone, as the menu's header

// A row of six slot frames, each with its (hidden) icon; the frames join
// the pieces the camera frames the hero below.
std::vector<eng::Ref<Image>> slotRow(GameObject& parent, const char* name, float top, HudCameraInsets& insets) {
    std::vector<eng::Ref<Image>> icons;
    for (int k = 0; k < GameUI::kSlotCount; ++k) {
        RectTransform& frame = place(parent, std::string(name) + std::to_string(k), {0, 1},
                                     {16 + k * (kSlot + kSlotGap), -top}, {kSlot, kSlot});
        image(frame, "ui_cell", Image::Type::Sliced, eng::Color::white().withAlpha(0.8f)).raycastTarget = false;
        frame.gameObject().addComponent<HudElement>();
        insets.topPieces.emplace_back(&frame);
        RectTransform& icon = place(frame.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {kSlot - 16, kSlot - 16});
        icons.emplace_back(&picture(icon));
    }
    return icons;
}

// "icon 123" at the top right, returns the number's text.
eng::Text& counter(GameObject& parent, const char* name, const char* icon, float top, HudCameraInsets& insets) {
    RectTransform& box = place(parent, name, {1, 1}, {-kEdge, -top}, {kCounterWidth, kCounterHeight});
    insets.topPieces.emplace_back(&box);
    image(box, "ui_panel_dark", Image::Type::Sliced, eng::Color::white().withAlpha(0.85f)).raycastTarget = false;
    box.gameObject().addComponent<HudElement>();
    RectTransform& pic = place(box.gameObject(), "Icon", {0, 0.5f}, {8, 0}, {40, 40});
    picture(pic, icon);
    RectTransform& amount = fill(box.gameObject(), "Amount", 54, 0, 14, 0);
    return label(amount, "0", 34, kFlame, UiAlignment::MiddleRight, true, 2.5f);
}

} // namespace

void buildGameHud(GameObject& canvas, const MenuLayout&) {
    RectTransform& root = fill(canvas, "GameUI");
    root.gameObject().addComponent<ScreenRoot>();
    auto* hud = root.gameObject().addComponent<GameUI>();
    // Everything along the top (the pieces add themselves); the camera
    // frames the hero below it.
    auto* insets = root.gameObject().addComponent<HudCameraInsets>();
    GameObject* safe = canvas.scene().createObject("SafeArea", &root.transform());
    safe->addComponent<eng::SafeArea>();
    RectTransform::of(*safe);

    // The experience bar across the top; the fill slides in from the left
    // inside its masked channel, the level at its right end.
    RectTransform& frame = band(*safe, "ExpBar", 8, kBarHeight, 12);
    image(frame, "ui_bar_frame", Image::Type::Sliced).raycastTarget = false;
    frame.gameObject().addComponent<HudElement>();
    insets->topPieces.emplace_back(&frame);
    RectTransform& channel = fill(frame.gameObject(), "Channel", 8, 8, 8, 8);
    channel.gameObject().addComponent<eng::RectMask>();
    RectTransform& fillBar = fill(channel.gameObject(), "Fill");
    image(fillBar, "ui_bar_fill_exp", Image::Type::Sliced).raycastTarget = false;
    RectTransform& level = place(frame.gameObject(), "Level", {1, 0.5f}, {-70, 0}, {140, kBarHeight});
    eng::Ref<eng::Text> levelText = &label(level, "Lv.1", 30, kCream, UiAlignment::MiddleCenter, true, 3);
    auto* exp = root.gameObject().addComponent<ExpManager>();
    exp->bar = &fillBar.gameObject();
    exp->levelText = [levelText](const std::string& v) {
        if (eng::Text* t = levelText.get()) t->text = "Lv." + v;
    };

    // The clock under the bar's middle.
    RectTransform& clock = place(*safe, "Clock", {0.5f, 1}, {0, -236}, {220, 64});
    clock.gameObject().addComponent<HudElement>();
    insets->topPieces.emplace_back(&clock);
    eng::Ref<eng::Text> clockText = &label(clock, "00:00", 46, kCream, UiAlignment::MiddleCenter, true, 4);
    if (LevelTimeManager* time = LevelTimeManager::instance())
        time->txt = [clockText](const std::string& v) {
            if (eng::Text* t = clockText.get()) t->text = v;
        };

    hud->weaponImageList = slotRow(*safe, "WeaponSlot", kRowsTop, *insets);
    hud->itemImageList = slotRow(*safe, "ItemSlot", kRowsTop + kSlot + kSlotGap, *insets);
    const float countersTop = kRowsTop + kPauseSize + kSlotGap;
    hud->killMonsterAmountText = &counter(*safe, "Kills", "hud_skull", countersTop, *insets);
    hud->goldAmountText = &counter(*safe, "Gold", "ui_coin", countersTop + kCounterHeight + kSlotGap, *insets);

    // The first run's hint, low over the field where the thumb goes.
    RectTransform& hintBand = place(*safe, "MoveHint", {0.5f, 0}, {0, 360}, {640, 120});
    image(hintBand, "ui_panel_dark", Image::Type::Sliced, eng::Color::white().withAlpha(0.85f)).raycastTarget = false;
    RectTransform& hintText = fill(hintBand.gameObject(), "Text", 24, 8, 24, 8);
    label(hintText, MoveHint::kText, 32, kCream, UiAlignment::MiddleCenter, true, 2);
    hintBand.gameObject().addComponent<HudElement>();
    hintBand.gameObject().setActive(false);
    root.gameObject().addComponent<MoveHint>()->hint = &hintBand.gameObject();

    RectTransform& pause = place(*safe, "PauseButton", {1, 1}, {-kEdge, -kRowsTop}, {kPauseSize, kPauseSize});
    insets->topPieces.emplace_back(&pause);
    Image& face = image(pause, "ui_button_pause");
    cellButton(pause, face).onClick.addListener(hud, &GameUI::clickPause);
}

} // namespace cf
