/*
 * Builds the pause screen and the result screen of a run, and registers the cell templates their
 * lists are filled with. registerRunScreens has to run before either builder, because they load
 * those templates by path. Each builder adds its screen component, works out the panel height from
 * the rows it wants to show, then lays out the sections and stores the texts, lists and hidden
 * parts in the component's fields. Buttons are tied to methods of the same component, which takes
 * over from there.
 */
#include "authored/MenuScreens.h"
#include "authored/MenuUi.h"
#include "authored/RunScreens.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "screens/FailUI.h"
#include "screens/FailUIAchievementGrid.h"
#include "screens/FailUIWeaponGrid.h"
#include "screens/PausePropertyGrid.h"
#include "screens/PauseUI.h"
#include "screens/PauseWeaponGrid.h"
#include "screens/ScreenRoot.h"

#include <type_traits>

namespace cf {

using eng::GameObject;
using eng::Image;
using eng::RectTransform;
using eng::UiAlignment;
using eng::Vec2;
using namespace menuUi;

namespace {

// The paths are used twice, for registering a template and for loading it, so both sides must go
// through the same constant.
constexpr const char* kPausePropertyGridPath = "UI/PausePropertyGrid";
constexpr const char* kPauseWeaponGridPath = "UI/PauseWeaponGrid";
constexpr const char* kFailUIWeaponGridPath = "UI/FailUIWeaponGrid";
constexpr const char* kFailUIAchievementGridPath = "UI/FailUIAchievementGrid";
// Two of these fit side by side in a list section: 2 x 300, a gap of 6 and padding of 16 take 622
// of the view's 648.
constexpr Vec2 kPropertyRow{300, 64};
constexpr Vec2 kWeaponCell{100, 116}; // a slot of 44 points on a 360 x 640 phone
// The cell sizes serve both as the templates' own size and as the grid's cell size, and the
// section heights are derived from them, so a change here moves the panels too.
constexpr Vec2 kAchievementCell{96, 96};

// Builds one statistics line and stores its icon and texts in the row component. The name begins
// at 64, which is the icon's left edge of 4, its width of 52 and a gap of 8. Name and icon stay
// blank and the value shows a dash until the row is filled.
GameObject* buildPropertyRow(eng::Scene& scene) {
    GameObject* root = scene.createObject("PausePropertyGrid");
    RectTransform& rt = RectTransform::of(*root);
    rt.setSizeDelta(kPropertyRow);
    auto* row = root->addComponent<PausePropertyGrid>();
    RectTransform& icon = place(*root, "Icon", {0, 0.5f}, {4, 0}, {52, 52});
    row->icon = &picture(icon);
    RectTransform& name = place(*root, "Name", {0, 0.5f}, {64, 0}, {150, 60});
    row->nameText = &label(name, "", 24, kCreamShade, UiAlignment::MiddleLeft, false, 1.5f);
    RectTransform& value = place(*root, "Value", {1, 0.5f}, {-6, 0}, {90, 60});
    row->valueText = &label(value, "-", 28, kFlame, UiAlignment::MiddleRight, true, 2);
    return root;
}

// A weapon or item cell: the icon in a frame, its level under it.
template <class Cell>
GameObject* buildWeaponCell(eng::Scene& scene, const char* name) {
    // One body serves both screens; Cell only has to offer icon and levelText. The cell is 100
    // wide and 116 tall with a square frame at the top, so 16 units stay free below it and the 36
    // tall level box reaches 20 units up into the frame.
    GameObject* root = scene.createObject(name);
    RectTransform& rt = RectTransform::of(*root);
    rt.setSizeDelta(kWeaponCell);
    auto* cell = root->addComponent<Cell>();
    // Decided at compile time: with if constexpr the listener on PauseWeaponGrid::click is not
    // instantiated for any other cell type.
    constexpr bool kTappable = std::is_same_v<Cell, PauseWeaponGrid>;
    RectTransform& frame =
        place(*root, kTappable ? "PauseSlot" : "Frame", {0.5f, 1}, {0, 0}, {kWeaponCell.x, kWeaponCell.x});
    Image& face = image(frame, "ui_cell", Image::Type::Sliced);
    if constexpr (kTappable) {
        // A held slot on the pause screen tells what it does when tapped.
        cellButton(frame, face).onClick.addListener(cell, &PauseWeaponGrid::click);
    } else {
        // Nothing here reacts to a tap, so the face lets the pointer through to the list's own
        // image, which catches the drags.
        face.raycastTarget = false;
    }
    RectTransform& icon = place(frame.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {70, 70});
    cell->icon = &picture(icon);
    RectTransform& level = place(*root, "Level", {1, 0}, {-2, 0}, {60, 36});
    cell->levelText = &label(level, "", 26, kFlame, UiAlignment::MiddleRight, true, 2.5f);
    return root;
}

// The frame sits on the root itself, since this cell has no level text to leave room for, and it
// too lets the pointer through to the list.
GameObject* buildAchievementCell(eng::Scene& scene) {
    GameObject* root = scene.createObject("FailUIAchievementGrid");
    RectTransform& rt = RectTransform::of(*root);
    rt.setSizeDelta(kAchievementCell);
    auto* cell = root->addComponent<FailUIAchievementGrid>();
    image(rt, "ui_cell_selected", Image::Type::Sliced).raycastTarget = false;
    RectTransform& icon = place(*root, "Icon", {0.5f, 0.5f}, {0, 0}, {76, 76});
    cell->icon = &picture(icon);
    return root;
}

// A caption line and under it a masked grid room `height` tall.
menuUi::ScrollList listSection(GameObject& panel, const char* name, const char* caption, float top, float height,
                               Vec2 cell, int columns) {
    // The caption is 46 tall and the room starts 50 below the caption's top, so a section takes 50
    // + height in all. The callers' sums carry that 50 once per section.
    RectTransform& line = band(panel, std::string(name) + "Caption", top, 46, 40);
    label(line, caption, 30, kCream, UiAlignment::MiddleLeft, true, 2.5f);
    // Six held cells of 100 units across a 700-unit panel: 6 x 100, five
    // gaps of 6 and the grid's padding of 8 take 646 of the view's 648.
    RectTransform& room = band(panel, name, top + 50, height, 18);
    image(room, "ui_panel_light", Image::Type::Sliced, kCharcoal).raycastTarget = false;
    // With the inset of 8 on each side and the grid's own padding of 8, a room spends 32 units of
    // its height on borders.
    RectTransform& view = fill(room.gameObject(), "View", 8, 8, 8, 8);
    return scrollGrid(view, cell, {6, 8}, columns);
}

} // namespace

// Ties each path to a function that builds the template in a given scene. The weapon cells need a
// lambda because their builder takes a name as well as the scene.
void registerRunScreens() {
    registerBoxScreen();
    eng::Resources::add(kPausePropertyGridPath, &buildPropertyRow);
    eng::Resources::add(kPauseWeaponGridPath,
                        [](eng::Scene& s) { return buildWeaponCell<PauseWeaponGrid>(s, "PauseWeaponGrid"); });
    eng::Resources::add(kFailUIWeaponGridPath,
                        [](eng::Scene& s) { return buildWeaponCell<FailUIWeaponGrid>(s, "FailUIWeaponGrid"); });
    eng::Resources::add(kFailUIAchievementGridPath, &buildAchievementCell);
}

void buildPauseScreen(GameObject& safe, const MenuLayout& layout) {
    // The negative margins carry the dark ground 40 units past the sides of the safe area and 200
    // past its top and bottom. The panel is centred in this root, so it stays centred in the safe
    // area.
    RectTransform& root = fill(safe, "PauseUI", -40, -200, -40, -200);
    root.gameObject().addComponent<ScreenRoot>();
    auto* screen = root.gameObject().addComponent<PauseUI>();
    image(root, "ui_white", Image::Type::Simple, eng::Color::black().withAlpha(0.7f));
    screen->propertyGridTemplate = eng::Resources::load(kPausePropertyGridPath);
    screen->weaponGridTemplate = eng::Resources::load(kPauseWeaponGridPath);

    // Seven rows: 7 x 72 + 24 = 528. Each row counts one gap of 8, one more than there are between
    // rows, so 24 plus that spare gap makes up the 32 units of borders.
    const float statsH = 7 * (kPropertyRow.y + 8) + 24;
    // Short screens (tablets) show one row of the held cells at a time.
    const float heldRows = layout.panelHeight < kTallPhoneLayout.panelHeight ? 1 : 2;
    // Gives 272 for two rows and 148 for one; the remaining cells are reached by scrolling.
    const float heldH = heldRows * (kWeaponCell.y + 8) + 24;
    // Adds up the head, both sections with their captions, the gap between them and the foot with
    // the buttons: 1220 with two held rows, 1096 with one. A change to a section's top or height
    // has to be made here as well.
    const float panelH = 120 + 50 + statsH + 30 + 50 + heldH + 170;
    RectTransform& panel = place(root.gameObject(), "Panel", {0.5f, 0.5f}, {0, 0}, {700, panelH});
    image(panel, "ui_panel_dark", Image::Type::Sliced);
    ribbon(panel.gameObject(), "PAUSED", -46, layout.ribbonHeight);
    // The room starts at 110 + 50 = 160 and ends at 688. The held section's caption follows 30
    // lower, at 718.
    ScrollList stats = listSection(panel.gameObject(), "Stats", "Statistics", 110, statsH, kPropertyRow, 2);
    screen->propertyContent = stats.content;
    ScrollList held =
        listSection(panel.gameObject(), "Held", "Weapons and items", 110 + 50 + statsH + 30, heldH, kWeaponCell, 6);
    screen->weaponContent = held.content;
    // Only the scroll view of the held cells is handed to the screen; the statistics list hands
    // over just its content.
    screen->scrollRect = held.scroll;

    RectTransform& gear = place(panel.gameObject(), "SettingsButton", {1, 1}, {-14, -14}, {100, 100});
    settingsButton(gear, 54);
    // Over the statistics: the tapped slot's name, level and what it does now.
    RectTransform& detail = place(panel.gameObject(), "SlotDetail", {0.5f, 1}, {0, -160}, {640, statsH});
    Image& detailFace = image(detail, "ui_panel_light", Image::Type::Sliced, kCharcoal);
    // The whole card is the button, so a tap anywhere on it closes the details.
    cellButton(detail, detailFace).onClick.addListener(screen, &PauseUI::hideSlot);
    detail.gameObject().setName("SlotDetailButton");
    RectTransform& detailIcon = place(detail.gameObject(), "Icon", {0, 1}, {24, -24}, {110, 110});
    screen->slotIcon = &picture(detailIcon);
    // The title starts 16 units right of the icon, which spans 24 to 134, and has the icon's
    // height, so its text is centred beside it.
    RectTransform& detailTitle = place(detail.gameObject(), "Title", {0, 1}, {150, -24}, {470, 110});
    screen->slotTitle = &label(detailTitle, "", 34, kFlame, UiAlignment::MiddleLeft, true, 2.5f);
    // The text begins at 150, below the icon that ends at 134, and stops 70 above the foot. The
    // hint takes 16 to 60 above the foot, so the two never meet.
    RectTransform& detailText = fill(detail.gameObject(), "Text", 28, 70, 28, 150);
    screen->slotText = &label(detailText, "", 28, kCream, UiAlignment::UpperLeft);
    RectTransform& hint = band(detail.gameObject(), "Hint", statsH - 60, 44, 28);
    label(hint, "Tap to close", 22, kCreamShade, UiAlignment::MiddleRight);
    // Placed exactly over the statistics room, 160 below the panel's top and statsH tall, so it
    // has to start hidden. The screen keeps the pointer to show it.
    detail.gameObject().setActive(false);
    screen->slotDetail = &detail.gameObject();

    RectTransform& resume = place(panel.gameObject(), "ResumeButton", {0.5f, 0}, {150, 40}, {300, 112});
    button(resume, "orange", "RESUME", 42).onClick.addListener(screen, &PauseUI::clickResume);
    RectTransform& leave = place(panel.gameObject(), "LeaveButton", {0.5f, 0}, {-150, 40}, {300, 112});
    // This only asks. The run is left through the confirmation's own button, which calls
    // clickBack, while its other button calls cancelLeave.
    button(leave, "grey", "LEAVE", 42).onClick.addListener(screen, &PauseUI::askLeave);

    // Leaving ends the run: asked once more, over the whole pause screen.
    Confirmation confirm = confirmation(root.gameObject(), "LeaveConfirmUI", "Leave this run?",
                                        "It ends here: its gold is banked and its achievements counted.",
                                        "ConfirmLeaveButton", "LEAVE", "CancelLeaveButton", "STAY");
    confirm.yes->onClick.addListener(screen, &PauseUI::clickBack);
    confirm.no->onClick.addListener(screen, &PauseUI::cancelLeave);
    // The confirmation comes hidden from its builder, so the screen needs this root to show it and
    // to hide it again.
    screen->leaveConfirm = confirm.root;
}

// Follows the pattern of the pause screen, but with fixed heights: the layout argument sets only
// the ribbon's height.
void buildResultScreen(GameObject& safe, const MenuLayout& layout) {
    RectTransform& root = fill(safe, "FailUI", -40, -200, -40, -200);
    root.gameObject().addComponent<ScreenRoot>();
    auto* screen = root.gameObject().addComponent<FailUI>();
    image(root, "ui_white", Image::Type::Simple, kCharcoalDeep.withAlpha(0.92f));
    screen->weaponGridTemplate = eng::Resources::load(kFailUIWeaponGridPath);
    screen->achievementGridTemplate = eng::Resources::load(kFailUIAchievementGridPath);

    // Two rows of weapon cells: 2 x 124 + 24 = 272. The achievements get a single row: 96 + 8 + 24
    // = 128.
    const float weaponsH = 2 * (kWeaponCell.y + 8) + 24;
    const float achievementsH = kAchievementCell.y + 8 + 24;
    // Comes to 1100: 110 above the portrait, 260 for the portrait and the four lines, 50 for each
    // caption, the two rooms, 60 for gaps and 170 for the foot.
    const float panelH = 110 + 260 + 2 * 50 + weaponsH + achievementsH + 60 + 170;
    RectTransform& panel = place(root.gameObject(), "Panel", {0.5f, 0.5f}, {0, 0}, {700, panelH});
    image(panel, "ui_panel_dark", Image::Type::Sliced);
    ribbon(panel.gameObject(), "RUN OVER", -46, layout.ribbonHeight);

    RectTransform& portrait = place(panel.gameObject(), "Hero", {0, 1}, {40, -110}, {230, 240});
    image(portrait, "ui_cell_selected", Image::Type::Sliced).raycastTarget = false;
    RectTransform& heroIcon = place(portrait.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {200, 210});
    screen->heroIcon = &picture(heroIcon);
    struct Line {
        const char* name;
        const char* caption;
        const char* icon;
        eng::Ref<eng::Text>* text;
    };
    // Each entry holds the address of the screen field that its value text is stored in, so the
    // loop can fill all four alike.
    const Line lines[] = {{"Level", "Level", "ui_star", &screen->levelText},
                          {"Kills", "Kills", "hud_skull", &screen->killText},
                          {"Gold", "Gold", "ui_coin", &screen->coinText},
                          {"Time", "Time", "menu_flame", &screen->timeText}};
    // The bound is a literal that must match the table. Lines are 56 tall at steps of 62, so they
    // leave gaps of 6 and the last one ends at 356, above the lists that start at 370.
    for (int i = 0; i < 4; ++i) {
        RectTransform& line = place(panel.gameObject(), lines[i].name, {1, 1}, {-40, -114 - i * 62.0f}, {360, 56});
        image(line, "ui_panel_light", Image::Type::Sliced, kCharcoal).raycastTarget = false;
        RectTransform& icon = place(line.gameObject(), "Icon", {0, 0.5f}, {12, 0}, {46, 46});
        picture(icon, lines[i].icon);
        RectTransform& caption = fill(line.gameObject(), "Caption", 70, 0, 0, 0);
        label(caption, lines[i].caption, 30, kCreamShade, UiAlignment::MiddleLeft, false, 2);
        // Right of the caption, never over it: the time against 30:00 shrinks to fit.
        RectTransform& value = fill(line.gameObject(), "Value", 150, 0, 18, 0);
        eng::Text& valueText = label(value, "0", 36, kFlame, UiAlignment::MiddleRight, true, 2.5f);
        valueText.shrinkToFit = true;
        *lines[i].text = &valueText;
    }
    ScrollList weapons =
        listSection(panel.gameObject(), "Weapons", "Weapons and items", 110 + 260, weaponsH, kWeaponCell, 6);
    screen->weaponContent = weapons.content;
    screen->scrollRect1 = weapons.scroll;
    // Starts 30 below the weapons room: 370 + 50 + 272 + 30 = 722. The top repeats the terms of
    // the panel sum, so both have to change together.
    ScrollList achievements = listSection(panel.gameObject(), "Achievements", "Achievements this run",
                                          110 + 260 + 50 + weaponsH + 30, achievementsH, kAchievementCell, 6);
    screen->achievementContent = achievements.content;
    screen->scrollRect2 = achievements.scroll;

    // Shown only when the end of the run could not be saved.
    RectTransform& notice = place(panel.gameObject(), "SaveNotice", {0.5f, 0}, {0, 164}, {640, 56});
    screen->saveNotice = &label(notice, "Progress could not be saved: it is kept and saved at the next change", 24,
                                kRed, UiAlignment::MiddleCenter, true, 2);
    // Its text is already set, so the screen only has to activate the object. It sits 8 units
    // above the back button, which reaches from 40 to 156 above the foot.
    notice.gameObject().setActive(false);
    RectTransform& back = place(panel.gameObject(), "BackButton", {0.5f, 0}, {0, 40}, {340, 116});
    button(back, "orange", "BACK", 46).onClick.addListener(screen, &FailUI::back);
}

} // namespace cf
