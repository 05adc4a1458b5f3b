/*
 * Builds the menu's interface in code and registers it by resource path. Each phone layout gets
 * two canvases: one holds the run display, the start screen, the tab bar and the offer to
 * continue; the other, drawn above it, holds the first pick, the run pop-ups and the settings. The
 * builders nest rectangles from the outside in, add the screen components, then hand them
 * references to their texts and icons and bind the buttons to their methods. Siblings built later
 * are drawn over earlier ones, so the order of the build calls matters.
 */
#include "authored/MenuScreens.h"
#include "authored/MenuUi.h"
#include "authored/RunScreens.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScaleToFitWidth.h"
#include "screens/ContinueUI.h"
#include "screens/FirstChooseUI.h"
#include "screens/MainButton.h"
#include "screens/MainUIButtonManager.h"
#include "screens/MenuGoldText.h"
#include "screens/ScreenRoot.h"
#include "screens/SettingsUI.h"
#include "screens/StartUI.h"

#include <array>

namespace cf {
namespace {

using eng::GameObject;
using eng::Image;
using eng::RectTransform;
using eng::UiAlignment;
using eng::Vec2;
using namespace menuUi;

// Canvas draw order: the menu, the in-run pop-ups above it, the loading screen on top.
constexpr int kMenuCanvasOrder = 10;
constexpr int kPopupCanvasOrder = 20;

// No parent is passed, so a canvas is a root of its own in the scene. Canvases are ranked against
// each other by `order`, while inside one canvas the order of creation decides.
GameObject& makeCanvas(eng::Scene& scene, const char* name, int order) {
    GameObject* root = scene.createObject(name);
    root->addComponent<eng::Canvas>()->sortOrder = order;
    RectTransform::of(*root);
    return *root;
}

// Makes a new child on every call. The menu canvas ends up with two: one inside the start screen
// for the header and the tab screens, and one directly under the canvas for the tab bar and the
// continue offer.
GameObject& safeAreaOf(GameObject& parent) {
    GameObject* safe = parent.scene().createObject("SafeArea", &parent.transform());
    safe->addComponent<eng::SafeArea>();
    RectTransform::of(*safe);
    return *safe;
}

// Every size here is a share of the header's height, so both layouts use the same code. Positions
// are measured from the edge named by the anchor: the left group counts from x = 0 and the right
// group from the right edge with negative offsets.
void buildHeader(GameObject& safe, const MenuLayout& layout) {
    RectTransform& header = band(safe, "Header", 0, layout.headerHeight);
    float h = layout.headerHeight;
    if (eng::Application::quitOffered()) {
        // On a desktop the program's own Quit stands where the emblem would.
        // A target of the header's height: 44 points and more on every phone.
        RectTransform& quit = place(header.gameObject(), "QuitButton", {0, 0.5f}, {4, 0}, {h, h});
        Image& face = image(quit, "ui_button_round");
        cellButton(quit, face).onClick.addListener([] { eng::Application::quit(); });
        RectTransform& cross = place(quit.gameObject(), "Cross", {0.5f, 0.5f}, {0, 3}, {h * 0.34f, h * 0.34f});
        picture(cross, "menu_icon_close");
    } else {
        RectTransform& emblem = place(header.gameObject(), "Emblem", {0, 0.5f}, {20, 0}, {h * 0.8f, h * 0.8f});
        picture(emblem, "menu_flame");
    }
    // The start at 24 + 0.8h clears either occupant of the left slot. At h = 96 the title begins
    // at 100.8, while the quit button ends at 100 and the emblem at 96.8; at h = 100 both the
    // title's start and the quit button's end are 104.
    RectTransform& title = place(header.gameObject(), "Title", {0, 0.5f}, {24 + h * 0.8f, 0}, {380, h});
    // The name is one word: it is never broken across lines.
    label(title, "CINDERFALLOW", h * 0.36f, kFlame, UiAlignment::MiddleLeft, true, 3).wrap = false;

    // The gear's target is the header's whole height (44 points and more on
    // every phone), its picture smaller inside it.
    RectTransform& gear = place(header.gameObject(), "SettingsButton", {1, 0.5f}, {-8, 0}, {h, h});
    settingsButton(gear, h * 0.46f);
    // Kept 4 units left of the gear: at h = 96 the gear covers -104 to -8 from the right edge and
    // the purse ends at -108.
    RectTransform& purse = place(header.gameObject(), "Gold", {1, 0.5f}, {-12 - h, 0}, {200, h * 0.72f});
    image(purse, "ui_panel_dark", Image::Type::Sliced).raycastTarget = false;
    // At h = 96 the coin ends at 14 + 48 = 62 and the amount's room begins at 24 + 48 = 72, which
    // leaves 10 units between them whatever the height.
    RectTransform& coin = place(purse.gameObject(), "Coin", {0, 0.5f}, {14, 0}, {h * 0.5f, h * 0.5f});
    picture(coin, "ui_coin");
    // Clear of the panel's rivets at its right end; long amounts shrink.
    RectTransform& amount = fill(purse.gameObject(), "Amount", 24 + h * 0.5f, 0, 38, 0);
    auto* gold = header.gameObject().addComponent<MenuGoldText>();
    gold->text = &label(amount, "0", h * 0.34f, kFlame, UiAlignment::MiddleRight, true, 2.5f);
    gold->text->wrap = false;
    gold->text->shrinkToFit = true;
}

// The start screen: the backdrop, the header and the room of the tab screens.
void buildStartScreen(GameObject& canvas, const MenuLayout& layout) {
    RectTransform& root = fill(canvas, "StartUI");
    root.gameObject().addComponent<ScreenRoot>();
    root.gameObject().addComponent<StartUI>();
    image(root, "ui_white", Image::Type::Simple, kCharcoalDeep);
    RectTransform& glow = fill(root.gameObject(), "Backdrop");
    picture(glow, "menu_backdrop", false).color = eng::Color::white().withAlpha(0.9f);
    GameObject& safe = safeAreaOf(root.gameObject());
    buildHeader(safe, layout);
    // The insets run left, bottom, right, top. On the tall layout the screens lose 150 units below
    // and 96 above. The tab bar is built elsewhere but takes its height from the same layout
    // field, so the two stay in step.
    RectTransform& area = fill(safe, "Screens", 0, layout.tabBarHeight, 0, layout.headerHeight);
    // All five screens are given the same rectangle and so lie on top of each other. They don't
    // match the tabs one to one: the map screen has no tab in the table of buildTabBar, and the
    // shop tab has no screen here.
    buildHeroScreen(area.gameObject(), layout);
    buildMapScreen(area.gameObject(), layout);
    buildTalentScreen(area.gameObject(), layout);
    buildAchievementScreen(area.gameObject(), layout);
    buildBookScreen(area.gameObject(), layout);
}

// The tab bar is a sibling of the start screen, not a child, and is built after it so that it lies
// on top. The continue offer comes last in the same safe area, which lets its dimmed sheet cover
// the tab bar too.
GameObject* buildMenuCanvas(eng::Scene& scene, const MenuLayout& layout, const char* name) {
    GameObject& canvas = makeCanvas(scene, name, kMenuCanvasOrder);
    // The run's display first: the start screen covers it between runs.
    buildGameHud(canvas, layout);
    buildStartScreen(canvas, layout);
    GameObject& safe = safeAreaOf(canvas);
    buildTabBar(safe, layout);
    buildContinueScreen(safe, layout);
    return &canvas;
}

// Settings are built last, so they lie above the first pick and the run pop-ups when more than one
// is showing.
GameObject* buildPopupCanvas(eng::Scene& scene, const MenuLayout& layout, const char* name) {
    GameObject& canvas = makeCanvas(scene, name, kPopupCanvasOrder);
    GameObject& safe = safeAreaOf(canvas);
    buildFirstChooseScreen(safe, layout);
    buildRunPopups(safe, layout);
    buildSettingsScreen(safe, layout);
    return &canvas;
}

// One row of the tab table: the object's name, the text shown in the chosen state, and the picture
// used by both states.
struct Tab {
    const char* name;
    const char* caption;
    const char* icon;
};

} // namespace

// Each tab carries two looks, "Normal" and a wider "Chosen", and MainButton gets references to
// both. The loop builds the tabs from left to right, and a second pass then links the neighbours.
void buildTabBar(GameObject& safe, const MenuLayout& layout) {
    float h = layout.tabBarHeight;
    // The bar's plate spans the screen; the tabs sit in a 750-unit row at its centre.
    GameObject* barObject = safe.scene().createObject("MainUIButton", &safe.transform());
    RectTransform& bar = RectTransform::of(*barObject);
    // Anchored to the whole bottom edge, so the zero in the size delta means the parent's full
    // width and only the height is fixed. The pivot at the bottom makes the bar grow upwards.
    bar.setAnchors({0, 0}, {1, 0});
    bar.setPivot({0.5f, 0});
    bar.setSizeDelta({0, h});
    bar.setAnchoredPosition({0, 0});
    barObject->addComponent<ScreenRoot>();
    // Negative insets push the plate out of the bar by 12 units on each side and 20 below, past
    // the safe area's edge.
    RectTransform& plate = fill(*barObject, "Plate", -12, -20, -12, 0);
    image(plate, "ui_panel_dark", Image::Type::Sliced);
    RectTransform& row = place(*barObject, "Tabs", {0.5f, 0.5f}, {0, -4}, {750, h});
    // The tallest phones' canvas is a little narrower than 750 units.
    row.gameObject().addComponent<eng::ScaleToFitWidth>();

    auto* manager = barObject->addComponent<MainUIButtonManager>();
    // Created before the tabs so that it is drawn beneath them, and it takes no taps, which would
    // otherwise miss the tab. Its 244 units equal the width of a "Chosen" part; with four plain
    // tabs of 125 that makes 744, inside the row's 750.
    RectTransform& highlight = place(row.gameObject(), "MoveBtnBg", {0.5f, 0.5f}, {0, 0}, {244, h - 16});
    image(highlight, "menu_tab_selected", Image::Type::Sliced).raycastTarget = false;
    manager->moveBtnBg = &highlight.gameObject();

    // The position in this table becomes MainButton::index. Two numbers below depend on it: 2 is
    // HeroTab, passed to layoutXs, and 4 is ShopTab, whose icon is faded. Moving a row means
    // changing them as well.
    static const std::array<Tab, 5> tabs{{
        {"BookTab", "Book", "menu_tab_book"},
        {"TalentTab", "Talents", "menu_tab_talent"},
        {"HeroTab", "Heroes", "menu_tab_hero"},
        {"AchievementTab", "Awards", "menu_tab_achievement"},
        {"ShopTab", "Soon", "menu_tab_locked"},
    }};
    std::vector<MainButton*> buttons;
    std::vector<float> xs = MainUIButtonManager::layoutXs(2, static_cast<int>(tabs.size()));
    for (size_t i = 0; i < tabs.size(); ++i) {
        RectTransform& tab = place(row.gameObject(), tabs[i].name, {0.5f, 0.5f}, {xs[i], 0}, {125, h - 16});
        // A fully transparent image gives the button a hit area over the whole tab, so a tap
        // beside the icon counts too.
        Image& hit = image(tab, "ui_white", Image::Type::Simple, eng::Color::clear());
        auto* mb = tab.gameObject().addComponent<MainButton>();
        mb->index = static_cast<int>(i);
        mb->mainUIButtonManager = manager;

        RectTransform& normal = fill(tab.gameObject(), "Normal");
        RectTransform& normalIcon = place(normal.gameObject(), "Icon", {0.5f, 0.5f}, {0, 4}, {h * 0.5f, h * 0.5f});
        picture(normalIcon, tabs[i].icon).color = i == 4 ? eng::Color::white().withAlpha(0.45f) : kCreamShade;
        mb->normalTran = &normal.gameObject();
        mb->normalIcon = &normalIcon.gameObject();

        // Centred on a tab of only 125 units, this part sticks out 59.5 units on both sides. The
        // icon hangs from its top edge and the caption stands on its bottom edge, so neither
        // depends on the other's height.
        RectTransform& chosen = place(tab.gameObject(), "Chosen", {0.5f, 0.5f}, {0, 0}, {244, h - 16});
        RectTransform& chosenIcon = place(chosen.gameObject(), "Icon", {0.5f, 1}, {0, -4}, {h * 0.56f, h * 0.56f});
        picture(chosenIcon, tabs[i].icon);
        RectTransform& caption = place(chosen.gameObject(), "Caption", {0.5f, 0}, {0, 10}, {230, h * 0.26f});
        label(caption, tabs[i].caption, h * 0.2f, kCream, UiAlignment::MiddleCenter, true, 2.5f);
        // Every tab is left in its normal look; none is shown as chosen by this function.
        chosen.gameObject().setActive(false);
        mb->chooseTran = &chosen.gameObject();
        mb->selectIcon = &chosenIcon.gameObject();

        // Inner borders get two lines, the right one of one tab and the left one of the next, so
        // each tab has its own to show or hide. Five tabs make eight lines. The first tab's
        // left_line and the last tab's right_line are not set here.
        for (int side = 0; side < 2; ++side) {
            // The outer ends of the row have no neighbour to divide from.
            if ((side == 0 && i == 0) || (side == 1 && i + 1 == tabs.size())) continue;
            RectTransform& line = place(tab.gameObject(), side == 0 ? "LeftLine" : "RightLine",
                                        {side == 0 ? 0.0f : 1.0f, 0.5f}, {0, 0}, {3, h * 0.5f});
            image(line, "ui_white", Image::Type::Simple, kTan.withAlpha(0.35f)).raycastTarget = false;
            (side == 0 ? mb->left_line : mb->right_line) = &line.gameObject();
        }
        auto* b = cellButton(tab, hit).gameObject().getComponent<eng::Button>();
        b->onClick.addListener(mb, &MainButton::click);
        buttons.push_back(mb);
        // Appended in table order, so on an empty list a button's place equals its index.
        manager->list.emplace_back(mb);
    }
    // Needs a pass of its own, because a tab's right neighbour does not exist yet while that tab
    // is being built. The first button gets no leftBtn and the last no rightBtn.
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i > 0) buttons[i]->leftBtn = buttons[i - 1];
        if (i + 1 < buttons.size()) buttons[i]->rightBtn = buttons[i + 1];
    }
}

// The settings screen lives on the other canvas, so it is looked up at the moment of the tap
// instead of being captured. If there is no instance then, the tap does nothing.
void settingsButton(RectTransform& rt, float glyph) {
    Image& face = image(rt, "ui_button_round");
    cellButton(rt, face).onClick.addListener([] {
        if (SettingsUI* settings = SettingsUI::instance()) settings->open();
    });
    // The bottom inset of 4 lifts the centre of the glyph by 2 units.
    RectTransform& mark = fill(rt.gameObject(), "Gear", 0, 4, 0, 0);
    label(mark, "\u2699", glyph, kInk, UiAlignment::MiddleCenter, true);
}

void buildSettingsScreen(GameObject& safe, const MenuLayout& layout) {
    // Negative insets carry the dimmed sheet 40 units past the sides of the safe area and 200 past
    // its top and bottom, so that the strips outside it are dimmed as well. The continue and first
    // pick screens use the same figures.
    RectTransform& root = fill(safe, "SettingsUI", -40, -200, -40, -200);
    root.gameObject().addComponent<ScreenRoot>();
    auto* screen = root.gameObject().addComponent<SettingsUI>();
    image(root, "ui_white", Image::Type::Simple, eng::Color::black().withAlpha(0.75f));
    // Rows tall enough for buttons of 44 points on a 360 x 640 phone (100
    // units); eight of them and the ribbon still fit a tablet's 1274 units.
    constexpr float kRow = 118, kTop = 100, kButton = kRow - 18;
    // 100 + 8 * 118 + 146 = 1190 units. The last row ends at 926 + 104 = 1030, and the DONE button
    // reaches 36 + 108 = 144 up from the bottom, so 16 units stay free between them.
    RectTransform& panel = place(root.gameObject(), "Panel", {0.5f, 0.5f}, {0, 0}, {680, kTop + 8 * kRow + 146});
    image(panel, "ui_panel_dark", Image::Type::Sliced);
    ribbon(panel.gameObject(), "SETTINGS", -46, layout.ribbonHeight);
    // Row i starts at kTop + i * kRow, so row 7 is at 926. The plate is 14 units lower than the
    // step, which is the gap between rows. The return type is spelled out because a deduced one
    // would drop the reference and return a copy.
    auto row = [&](int i, const char* name, const char* caption) -> RectTransform& {
        RectTransform& line = band(panel.gameObject(), name, kTop + i * kRow, kRow - 14, 36);
        image(line, "ui_panel_light", Image::Type::Sliced, kCharcoal).raycastTarget = false;
        RectTransform& text = fill(line.gameObject(), "Caption", 22, 0, 0, 0);
        label(text, caption, 30, kCreamShade, UiAlignment::MiddleLeft, false, 2);
        return line;
    };
    // A row whose value steps on at a tap of the button showing it.
    auto stepper = [&](int i, const char* name, const char* caption, const char* control, void (SettingsUI::*step)(),
                       eng::Ref<eng::Text>& value) {
        RectTransform& line = row(i, name, caption);
        RectTransform& b = place(line.gameObject(), control, {1, 0.5f}, {-8, 0}, {230, kButton});
        eng::Button& pressed = button(b, "teal", "", 30);
        pressed.onClick.addListener(screen, step);
        // The value is the button's own caption, made by button() and not returned by it, so it is
        // searched for among the children and the first text is taken. `value` refers to a field
        // of the screen, so the assignment is what connects the two; with no text found the field
        // stays as it was.
        std::vector<eng::Text*> texts;
        b.gameObject().getComponentsInChildren<eng::Text>(texts);
        if (!texts.empty()) value = texts.front();
    };
    auto volume = [&](int i, const char* name, const char* caption, const char* down, const char* up,
                      void (SettingsUI::*less)(), void (SettingsUI::*more)(), eng::Ref<eng::Text>& value) {
        RectTransform& line = row(i, name, caption);
        // From the right: plus, the value, minus, 8 units apart.
        RectTransform& minus = place(line.gameObject(), down, {1, 0.5f}, {-104 - kButton, 0}, {kButton, kButton});
        button(minus, "grey", "-", 36).onClick.addListener(screen, less);
        // Measured from the right edge, plus covers -108 to -8, the value -196 to -116 and minus
        // -304 to -204. A change of kButton moves all three together, since the offsets are
        // derived from it.
        RectTransform& shown = place(line.gameObject(), "Value", {1, 0.5f}, {-16 - kButton, 0}, {80, kButton});
        value = &label(shown, "", 28, kFlame, UiAlignment::MiddleCenter, true, 2);
        value->wrap = false;
        value->shrinkToFit = true;
        RectTransform& plus = place(line.gameObject(), up, {1, 0.5f}, {-8, 0}, {kButton, kButton});
        button(plus, "grey", "+", 36).onClick.addListener(screen, more);
    };
    volume(0, "Music", "Music", "MusicDownButton", "MusicUpButton", &SettingsUI::musicDown, &SettingsUI::musicUp,
           screen->musicText);
    volume(1, "Effects", "Effects", "EffectsDownButton", "EffectsUpButton", &SettingsUI::effectsDown,
           &SettingsUI::effectsUp, screen->effectsText);
    stepper(2, "DamageNumbers", "Damage numbers", "DamageNumbersButton", &SettingsUI::toggleDamageNumbers,
            screen->damageNumbersText);
    stepper(3, "Joystick", "Joystick", "JoystickButton", &SettingsUI::toggleJoystick, screen->joystickText);
    stepper(4, "JoystickSize", "Joystick size", "JoystickSizeButton", &SettingsUI::stepJoystickSize,
            screen->joystickSizeText);
    stepper(5, "Vibration", "Vibration", "VibrationButton", &SettingsUI::toggleVibration, screen->vibrationText);
    stepper(6, "FrameRate", "Frame rate", "FrameRateButton", &SettingsUI::toggleFrameRate, screen->frameRateText);
    // The last of the eight rows counted in the panel's height. A further row needs that 8 raised
    // too, or it would run into the DONE button.
    RectTransform& reset = row(7, "Reset", "Profile");
    RectTransform& resetButton = place(reset.gameObject(), "ResetProfileButton", {1, 0.5f}, {-8, 0}, {230, kButton});
    // This button only asks. The reset itself is bound to the yes button of the confirmation
    // below.
    button(resetButton, "grey", "RESET", 30).onClick.addListener(screen, &SettingsUI::askReset);
    screen->resetRow = &reset.gameObject();

    RectTransform& close = place(panel.gameObject(), "CloseSettingsButton", {0.5f, 0}, {0, 36}, {300, 108});
    button(close, "orange", "DONE", 40).onClick.addListener(screen, &SettingsUI::close);

    // A child of the whole screen, built after the panel, so the question lies above the rows.
    Confirmation confirm = confirmation(root.gameObject(), "ResetConfirmUI", "Reset the profile?",
                                        "All gold, talents, unlocks and achievements are lost.", "ConfirmResetButton",
                                        "RESET", "CancelResetButton", "KEEP");
    confirm.yes->onClick.addListener(screen, &SettingsUI::confirmReset);
    confirm.no->onClick.addListener(screen, &SettingsUI::cancelReset);
    screen->resetConfirm = confirm.root;
}

// The component sits on an outer holder and the visible part is a child of it. The child can
// therefore be switched off, as the last line does, while the holder with ContinueUI stays active.
void buildContinueScreen(GameObject& safe, const MenuLayout& layout) {
    RectTransform& holder = fill(safe, "ContinueOffer");
    auto* offer = holder.gameObject().addComponent<ContinueUI>();
    RectTransform& root = fill(holder.gameObject(), "ContinueUI", -40, -200, -40, -200);
    root.gameObject().addComponent<ScreenRoot>();
    // Above the menu and its tab bar: the kept run is answered first.
    image(root, "ui_white", Image::Type::Simple, eng::Color::black().withAlpha(0.7f));
    offer->panel = &root.gameObject();

    RectTransform& panel = place(root.gameObject(), "Panel", {0.5f, 0.5f}, {0, 0}, {640, 760});
    image(panel, "ui_panel_dark", Image::Type::Sliced);
    ribbon(panel.gameObject(), "YOUR RUN", -46, layout.ribbonHeight);
    RectTransform& ask = band(panel.gameObject(), "Question", 110, 60, 40);
    label(ask, "Continue where you left off?", 34, kCream, UiAlignment::MiddleCenter, true, 2.5f);
    // Holds the address of a field in ContinueUI, so the loop can both build a row and fill in the
    // matching reference.
    struct Line {
        const char* name;
        const char* caption;
        eng::Ref<eng::Text>* text;
    };
    const Line lines[] = {{"Hero", "Hero", &offer->heroText},
                          {"Map", "Map", &offer->mapText},
                          {"Clock", "Time", &offer->clockText},
                          {"Level", "Level", &offer->levelText},
                          {"Gold", "Gold", &offer->goldText}};
    // Rows start at 186, 256, 326, 396 and 466, each 60 high with 10 between. The 5 here and the
    // one in the note's position must both follow the number of entries in `lines`. The note then
    // lies at 540 to 584, and the buttons begin at 760 - 144 = 616.
    for (int i = 0; i < 5; ++i) {
        RectTransform& line = band(panel.gameObject(), lines[i].name, 186 + i * 70.0f, 60, 50);
        image(line, "ui_panel_light", Image::Type::Sliced, kCharcoal).raycastTarget = false;
        RectTransform& caption = fill(line.gameObject(), "Caption", 20, 0, 0, 0);
        label(caption, lines[i].caption, 28, kCreamShade, UiAlignment::MiddleLeft, false, 2);
        RectTransform& value = fill(line.gameObject(), "Value", 0, 0, 20, 0);
        *lines[i].text = &label(value, "", 32, kFlame, UiAlignment::MiddleRight, true, 2.5f);
    }
    RectTransform& note = band(panel.gameObject(), "Note", 186 + 5 * 70.0f + 4, 44, 40);
    label(note, "Ending it banks its gold.", 24, kCreamShade, UiAlignment::MiddleCenter);

    // Two buttons of 280 centred at 150 and -150 leave 20 units between them and 30 to each side
    // of the 640-unit panel.
    RectTransform& go = place(panel.gameObject(), "ContinueButton", {0.5f, 0}, {150, 36}, {280, 108});
    button(go, "orange", "CONTINUE", 38).onClick.addListener(offer, &ContinueUI::clickContinue);
    RectTransform& end = place(panel.gameObject(), "EndRunButton", {0.5f, 0}, {-150, 36}, {280, 108});
    button(end, "grey", "END RUN", 38).onClick.addListener(offer, &ContinueUI::clickEnd);
    root.gameObject().setActive(false);
}

void buildFirstChooseScreen(GameObject& safe, const MenuLayout& layout) {
    RectTransform& root = fill(safe, "FirstChooseUI", -40, -200, -40, -200);
    root.gameObject().addComponent<ScreenRoot>();
    auto* screen = root.gameObject().addComponent<FirstChooseUI>();
    // The dimmed run behind takes every stray tap.
    image(root, "ui_white", Image::Type::Simple, eng::Color::black().withAlpha(0.62f));

    // The fixed parts need the 390, and the layout's panel height comes on top: 720 units on tall
    // phones, 640 on the short layout.
    float panelH = layout.panelHeight + 390;
    RectTransform& panel = place(root.gameObject(), "Panel", {0.5f, 0.5f}, {0, 10}, {640, panelH});
    image(panel, "ui_panel_dark", Image::Type::Sliced);
    ribbon(panel.gameObject(), "FIRST PICK", -46, 104);

    RectTransform& well = place(panel.gameObject(), "IconFrame", {0.5f, 1}, {0, -86}, {196, 196});
    image(well, "ui_cell_selected", Image::Type::Sliced).raycastTarget = false;
    RectTransform& icon = place(well.gameObject(), "Icon", {0.5f, 0.5f}, {0, 4}, {140, 140});
    screen->icon = &picture(icon);
    RectTransform& level = place(panel.gameObject(), "Level", {0.5f, 1}, {0, -292}, {200, 44});
    screen->levelText = &label(level, "Lv.1", 32, kFlame, UiAlignment::MiddleCenter, true, 2.5f);
    RectTransform& name = band(panel.gameObject(), "Name", 340, 56, 40);
    screen->nameText = &label(name, "", 42, kCream, UiAlignment::MiddleCenter, true, 3);
    // The description gets what remains between the name, which ends at 396, and the TAKE button,
    // which reaches 156 from the bottom. That is 720 - 168 - 408 = 144 units on the tall layout
    // but only 64 on the short one, hence the shrinking text.
    RectTransform& desc = fill(panel.gameObject(), "Desc", 56, 168, 56, 408);
    screen->descText = &label(desc, "", 30, kCreamShade, UiAlignment::UpperCenter);
    screen->descText->shrinkToFit = true;

    RectTransform& take = place(panel.gameObject(), "TakeButton", {0.5f, 0}, {0, 40}, {320, 116});
    button(take, "orange", "TAKE", 46).onClick.addListener(screen, &FirstChooseUI::clickGet);
    // Anchored to the panel's top right corner and moved 18 units outwards both ways, so the
    // button overlaps the corner.
    RectTransform& close = place(panel.gameObject(), "CloseButton", {1, 1}, {18, 18}, {100, 100});
    Image& closeFace = image(close, "ui_button_round");
    cellButton(close, closeFace).onClick.addListener(screen, &FirstChooseUI::clickClose);
    RectTransform& cross = place(close.gameObject(), "Cross", {0.5f, 0.5f}, {0, 3}, {44, 44});
    picture(cross, "menu_icon_close");
}

// Number 1 of a pair is the menu canvas and number 2 the pop-ups above it; the two families differ
// only in the layout and the object's name.
void registerMenuCanvases() {
    eng::Resources::add(kNormalPhoneCanvas1Path, [](eng::Scene& scene) {
        return buildMenuCanvas(scene, kTallPhoneLayout, "NormalPhoneCanvas1");
    });
    eng::Resources::add(kNormalPhoneCanvas2Path, [](eng::Scene& scene) {
        return buildPopupCanvas(scene, kTallPhoneLayout, "NormalPhoneCanvas2");
    });
    eng::Resources::add(kShortPhoneCanvas1Path, [](eng::Scene& scene) {
        return buildMenuCanvas(scene, kShortPhoneLayout, "ShortPhoneCanvas1");
    });
    eng::Resources::add(kShortPhoneCanvas2Path, [](eng::Scene& scene) {
        return buildPopupCanvas(scene, kShortPhoneLayout, "ShortPhoneCanvas2");
    });
}

// The scene builder loads its three parts by path when it runs, so their registrations have to be
// done by then. The four menu canvases are registered here but not instantiated by it.
void registerMenuScreens() {
    registerMenuSprites();
    registerHeroScreens();
    registerCollectionScreens();
    registerMenuCanvases();
    registerLoadingScreen();
    registerTurnScreen();
    eng::Resources::add(kMenuScenePath, [](eng::Scene& scene) {
        GameObject* root = scene.createObject("Menu");
        scene.instantiate(eng::Resources::load(kSpriteManagerPath), &root->transform());
        scene.instantiate(eng::Resources::load(kLoadingCanvasPath), &root->transform());
        scene.instantiate(eng::Resources::load(kTurnCanvasPath), &root->transform());
        return root;
    });
}

} // namespace cf
