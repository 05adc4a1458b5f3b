/*
 * Builds a sample menu screen out of the same helpers, art names and palette as the game's menus,
 * filled with fixed example values. buildUiDemo makes the canvas, a backdrop and a safe-area
 * object, then has one builder per section add its part under the safe area. The sections work by
 * themselves, except that the buttons need the ribbon's title text, which must exist before them.
 * Taps are handled by listeners that outlive these functions, so they hold eng::Ref handles and
 * shared vectors instead of references to locals, and check that an element is still there before
 * changing it.
 */
#include "demos/UiDemo.h"

#include "authored/MenuUi.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::RectTransform;
using eng::Text;
using eng::UiAlignment;
using eng::Vec2;

// The helpers and palette the menu screens build with, so the demo shows
// the same elements the game does.
using cf::menuUi::art;
using cf::menuUi::button;
using cf::menuUi::fill;
using cf::menuUi::kCharcoalDeep;
using cf::menuUi::kCream;
using cf::menuUi::kEmber;
using cf::menuUi::kFlame;
using cf::menuUi::kTan;
using cf::menuUi::label;
using cf::menuUi::place;
// The same colour as the <color=#5fdcc8> tag in the hero's description; change the two together.
constexpr Color kTealLight = Color::hex(0x5fdcc8);

// A dark panel with a title line.
RectTransform& panel(GameObject& parent, const std::string& name, float top, float height, const std::string& title) {
    // `top` counts downwards and is negated for the layout. The callers stack by hand: the hero
    // panel takes 300 to 600, the collection 620 to 1180 and the settings 1200 to 1320, with the
    // buttons at 1338. Changing one height means moving what lies below it. An empty title adds no
    // heading object, and the panel is returned so that callers can add children to it.
    RectTransform& rt = place(parent, name, {0.5f, 1}, {0, -top}, {690, height});
    cf::menuUi::image(rt, "ui_panel_dark", Image::Type::Sliced);
    if (!title.empty()) {
        RectTransform& heading = place(rt.gameObject(), "Title", {0, 1}, {36, -26}, {500, 48});
        label(heading, title, 34, kFlame, UiAlignment::MiddleLeft, true, 2);
    }
    return rt;
}

// The figures are literals, not read from a run. Positions are fixed too, so a longer number has
// just the width given here.
void buildHud(GameObject& safe) {
    RectTransform& bar = place(safe, "ExpBar", {0, 1}, {70, -44}, {380, 48});
    cf::menuUi::image(bar, "ui_bar_frame", Image::Type::Sliced);
    RectTransform& fillRt = fill(bar.gameObject(), "Fill");
    // Inset by 10 on the four sides, which leaves the frame's border visible around the fill.
    fillRt.stretchToParent(10, 10, 10, 10);
    Image& expFill = cf::menuUi::image(fillRt, "ui_bar_fill_exp");
    // With the Filled type, fillAmount decides how much of the image is drawn: here 62% of it.
    expFill.type = Image::Type::Filled;
    expFill.fillAmount = 0.62f;
    RectTransform& badge = place(safe, "Level", {0, 1}, {20, -28}, {84, 84});
    cf::menuUi::image(badge, "ui_button_round");
    RectTransform& levelText = fill(badge.gameObject(), "Text");
    // Moves the digit up by 3 from the middle of the badge.
    levelText.setAnchoredPosition({0, 3});
    label(levelText, "7", 40, kCream, UiAlignment::MiddleCenter, true, 3);

    RectTransform& coin = place(safe, "Coin", {0, 1}, {112, -100}, {44, 44});
    cf::menuUi::image(coin, "ui_coin");
    RectTransform& gold = place(safe, "Gold", {0, 1}, {164, -96}, {200, 52});
    label(gold, "1,280", 36, kFlame, UiAlignment::MiddleLeft, true, 2.5f);
    RectTransform& kills = place(safe, "Kills", {0, 1}, {320, -96}, {220, 52});
    // The tag colours the word alone; the number after it keeps the label's own cream.
    label(kills, "<color=#a8845d>Kills</color>  342", 32, kCream, UiAlignment::MiddleLeft, true, 2);

    RectTransform& pause = place(safe, "Pause", {1, 1}, {-24, -24}, {116, 116});
    cf::menuUi::image(pause, "ui_button_pause");
    // No click listener is added: pressing shows the darker tint and does nothing else.
    pause.gameObject().addComponent<eng::Button>()->colors.pressed = Color::hex(0xc8c0b8);
}

// The hero as skeleton parts: one image per part, pivot at its joint,
// placed where the rig puts the joint (rig pixels at 128 per unit).
struct HeroPart {
    const char* sprite;
    // Measured from the hero's root with y upwards, so the head at 69 sits above the legs at 30.
    Vec2 joint;
};

// A function static, built on the first call and kept until the program ends, because
// SkeletonAnimation is handed its address. The timeline names are the sprite names under which
// buildHero creates the parts, so a renamed part has to change in both places. The legs have no
// timeline and stay still.
const eng::SkeletonData& heroIdle() {
    static const eng::SkeletonData data = [] {
        eng::SkeletonData d("demo_hero");
        eng::AnimationClip idle;
        idle.name = "idle";
        idle.duration = 1.2f;
        // Adds one part's up-and-down movement: rest at 0, `lift` at 0.6, rest again at 1.2. The
        // first and last keys are equal and the last falls on the clip's duration, so the loop
        // closes without a jump.
        auto bob = [&](const char* part, float lift, float turn) {
            eng::PartTimeline& t = idle.timeline(part);
            t.position.keys = {{0.0f, {0, 0}}, {0.6f, {0, lift}}, {1.2f, {0, 0}}};
            // A turn of 0 leaves the rotation without keys. Otherwise the part swings between
            // -turn and turn, passing 0 halfway.
            if (turn != 0.0f) t.rotation.keys = {{0.0f, -turn}, {0.6f, turn}, {1.2f, -turn}};
        };
        bob("hero1_body", 2.5f, 0.0f);
        bob("hero1_head", 4.0f, 3.0f);
        bob("hero1_arm_front", 2.5f, 10.0f);
        // The negative turn makes the back arm swing against the front one.
        bob("hero1_arm_back", 2.5f, -8.0f);
        eng::PartTimeline& shadow = idle.timeline("hero1_shadow");
        // The shadow shrinks to 92% at 0.6, the moment the body is highest.
        shadow.scale.keys = {{0.0f, {1, 1}}, {0.6f, {0.92f, 0.92f}}, {1.2f, {1, 1}}};
        // `bob` and `shadow` both refer into `idle`, so neither may be used after this move.
        d.addClip(std::move(idle));
        return d;
    }();
    return data;
}

// Creates the parts in the table's order, from the shadow and the back limbs to the front arm.
// Keep that order when adding a part, so that siblings stay listed from back to front.
void buildHero(RectTransform& stage) {
    static const HeroPart parts[] = {
        {"hero1_shadow", {0, 0}},       {"hero1_arm_back", {14, 61}}, {"hero1_leg_back", {6, 30}},
        {"hero1_leg_front", {-6, 30}},  {"hero1_body", {0, 30}},      {"hero1_head", {0, 69}},
        {"hero1_arm_front", {-10, 61}},
    };
    // The root has no size, so the parts' centre anchors fall together on one point, from which
    // the joints are measured.
    RectTransform& root = place(stage.gameObject(), "Hero", {0.5f, 0}, {0, 26}, {0, 0});
    // Facing right, towards the text, at a little under twice its world size.
    root.transform().setLocalScale({-1.8f, 1.8f, 1});
    for (const HeroPart& p : parts) {
        // Converts rig pixels to canvas units, 128 to 100: the head's joint at 69 lands at about
        // 53.9. The zero size is a placeholder until setNativeSize.
        RectTransform& rt = place(root.gameObject(), p.sprite, {0.5f, 0.5f}, p.joint * (100.0f / 128.0f), {0, 0});
        Image& image = cf::menuUi::image(rt, p.sprite);
        // The parts are decoration and should not take taps.
        image.raycastTarget = false;
        // The sprite's own pivot marks the joint, so rotation turns the part about it. The sprite
        // pointer is null-checked before its pivot is read.
        if (image.sprite) rt.setPivot(image.sprite->pivot);
        image.setNativeSize();
    }
    auto* anim = root.gameObject().addComponent<eng::SkeletonAnimation>();
    anim->setSkeletonData(&heroIdle());
    // The clip name must match the one set in heroIdle; `true` makes it loop.
    anim->setAnimation(0, "idle", true);
}

void buildHeroPanel(GameObject& safe) {
    // No title: the hero's name below serves as the heading.
    RectTransform& hero = panel(safe, "HeroPanel", 300, 300, "");
    RectTransform& cell = place(hero.gameObject(), "HeroCell", {0, 0.5f}, {30, 0}, {220, 240});
    cf::menuUi::image(cell, "ui_cell_selected", Image::Type::Sliced);
    buildHero(cell);

    RectTransform& name = place(hero.gameObject(), "Name", {0, 1}, {274, -34}, {390, 52});
    label(name, "Ember Warden", 40, kCream, UiAlignment::MiddleLeft, true, 3);
    RectTransform& desc = place(hero.gameObject(), "Desc", {0, 1}, {274, -94}, {380, 120});
    label(desc,
          "Damage <color=#ffd66b>+5%</color>, Range <color=#5fdcc8>+10%</color>. Starts with the "
          "<color=#f27a24>Cinder Knife</color>.",
          27, Color::hex(0xe2cba3), UiAlignment::UpperLeft);

    RectTransform& pips = place(hero.gameObject(), "Pips", {0, 0}, {274, 34}, {300, 44});
    // The row spaces the pips itself, which is why they are placed with an empty position. Five of
    // 40 and four gaps of 10 take 240 of the 300 available.
    auto* row = pips.gameObject().addComponent<eng::HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childAlignment = UiAlignment::MiddleLeft;
    for (int i = 0; i < 5; ++i) {
        RectTransform& pip = place(pips.gameObject(), "Pip" + std::to_string(i), {0, 0}, {}, {40, 40});
        // Three lit pips go with the separate "Rank 3" label below; change both together.
        cf::menuUi::image(pip, i < 3 ? "ui_pip_on" : "ui_pip_off");
    }
    RectTransform& rank = place(hero.gameObject(), "Rank", {0, 0}, {520, 36}, {140, 40});
    rank.setPivot({0, 0});
    label(rank, "Rank 3", 26, kTan, UiAlignment::MiddleLeft, true);
}

// What one cell shows. The level doubles as the lock flag, so an unlocked cell needs at least 1.
struct CellLook {
    const char* icon;
    Color tint;
    int level; // 0: locked
};

// The collection's cells; tapping an unlocked one chooses it.
template <std::size_t N>
void addCells(GameObject& content, const CellLook (&looks)[N]) {
    // Shared by the listeners of the unlocked cells. Since they hold the same vector, a listener
    // made early also reaches the faces pushed after it, and the vector lives as long as a
    // listener does.
    auto faces = std::make_shared<std::vector<eng::Ref<Image>>>();
    int index = 0;
    for (const CellLook& look : looks) {
        RectTransform& cell = place(content, "Cell" + std::to_string(index), {0, 1}, {}, {132, 132});
        bool locked = look.level == 0;
        // The first cell starts out chosen. Locked is tested first, so if the first entry were
        // locked, no cell would start chosen.
        Image& face = cf::menuUi::image(cell,
                                        locked       ? "ui_cell_locked"
                                        : index == 0 ? "ui_cell_selected"
                                                     : "ui_cell",
                                        Image::Type::Sliced);
        auto* pick = cell.gameObject().addComponent<eng::Button>();
        pick->targetGraphic = &face;
        if (locked) pick->setInteractable(false);
        // White instead of a dimming tint: the locked artwork already shows the state.
        pick->colors.disabled = Color::white();
        if (!locked) {
            faces->push_back(&face);
            eng::Ref<Image> chosen(&face);
            // A copyable handle for the listener to keep, as the `face` reference ends with this
            // loop pass.
            pick->onClick.addListener([faces, chosen] {
                // Resets the face of every unlocked cell, not just the previous choice, so no
                // record of the current one is needed. Faces that no longer exist are skipped.
                for (const eng::Ref<Image>& f : *faces)
                    if (Image* live = f.get()) live->sprite = art(f == chosen ? "ui_cell_selected" : "ui_cell");
            });
        }
        // An unlocked icon sits 8 higher to make room for the level line; a locked one is smaller
        // and centred, as it has no such line.
        RectTransform& icon = place(cell.gameObject(), "Icon", {0.5f, 0.5f}, {0, locked ? 0.0f : 8.0f},
                                    locked ? Vec2{64, 64} : Vec2{84, 84});
        Image& iconImage = cf::menuUi::image(icon, look.icon, Image::Type::Simple, look.tint);
        // Leaves the tap to the cell's button beneath the icon.
        iconImage.raycastTarget = false;
        iconImage.preserveAspect = true;
        if (!locked) {
            RectTransform& lv = place(cell.gameObject(), "Level", {0.5f, 0}, {0, 8}, {120, 34});
            label(lv, "Lv." + std::to_string(look.level), 24, kCream, UiAlignment::MiddleCenter, true, 2);
        }
        ++index;
    }
}

void buildCollection(GameObject& safe) {
    RectTransform& box = panel(safe, "Collection", 620, 560, "Collection");
    RectTransform& count = place(box.gameObject(), "Count", {1, 1}, {-40, -26}, {200, 48});
    // Fixed text, not counted from the table of cells below.
    label(count, "<color=#ffd66b>12</color> / 30", 32, kCream, UiAlignment::MiddleRight, true, 2);

    // The view: a masked window; the grid scrolls inside it.
    RectTransform& view = place(box.gameObject(), "View", {0, 1}, {30, -90}, {600, 440});
    cf::menuUi::image(view, "ui_white", Image::Type::Simple, kCharcoalDeep.withAlpha(0.55f));
    // Clips the grid to the view, so that rows scrolled out are not drawn over the panel.
    view.gameObject().addComponent<eng::RectMask>();
    auto* scroll = view.gameObject().addComponent<eng::ScrollRect>();
    scroll->horizontal = false;

    GameObject* contentObject = safe.scene().createObject("Content", &view.transform());
    RectTransform& content = RectTransform::of(*contentObject);
    // Anchored across the view's full top edge with the pivot at the top: the width follows the
    // view, and added height extends downwards from the first row.
    content.setAnchors({0, 1}, {1, 1});
    content.setPivot({0.5f, 1});
    content.setSizeDelta({0, 0});
    content.setAnchoredPosition({0, 0});
    auto* grid = contentObject->addComponent<eng::GridLayoutGroup>();
    grid->cellSize = {132, 132};
    grid->spacing = {14, 14};
    grid->padding = {14, 14, 14, 14};
    grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
    // Four columns suit the view's 600: 4 * 132 + 3 * 14 + 2 * 14 = 598. Changing the cell size,
    // spacing or padding means checking this sum again.
    grid->constraintCount = 4;
    grid->childAlignment = UiAlignment::UpperCenter;
    // Takes the height from the grid instead of the zero size set above. The 18 cells make five
    // rows, 5 * 132 + 4 * 14 + 2 * 14 = 744, which is more than the view's 440 and so leaves
    // something to scroll.
    contentObject->addComponent<eng::ContentSizeFitter>()->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = &content;

    // addCells takes the length from the array's type, so a new cell needs just a new row here.
    const CellLook looks[] = {
        {"ui_star", kFlame, 3},
        {"ui_coin", Color::white(), 5},
        {"ui_star", kTealLight, 1},
        {"hero1_portrait", Color::white(), 2},
        {"ui_star", kEmber, 4},
        {"ui_coin", Color::white(), 1},
        {"ui_star_empty", Color::white(), 2},
        {"ui_star", kFlame, 5},
        {"ui_lock", Color::white(), 0},
        {"ui_star", kTealLight, 2},
        {"ui_coin", Color::white(), 3},
        {"ui_lock", Color::white(), 0},
        {"ui_lock", Color::white(), 0},
        {"ui_star", kEmber, 1},
        {"ui_lock", Color::white(), 0},
        {"ui_lock", Color::white(), 0},
        {"ui_lock", Color::white(), 0},
        {"ui_lock", Color::white(), 0},
    };
    addCells(*contentObject, looks);

    RectTransform& track = place(box.gameObject(), "Scrollbar", {1, 1}, {-22, -96}, {24, 428});
    cf::menuUi::image(track, "ui_scrollbar_track", Image::Type::Sliced);
    auto* bar = track.gameObject().addComponent<eng::Scrollbar>();
    bar->direction = eng::Scrollbar::Direction::BottomToTop;
    RectTransform& handle = fill(track.gameObject(), "Handle");
    cf::menuUi::image(handle, "ui_scrollbar_handle", Image::Type::Sliced, kEmber);
    bar->handleRect = &handle;
    bar->targetGraphic = handle.gameObject().getComponent<Image>();
    // Joined last, once the bar has its direction, handle and graphic.
    scroll->setVerticalScrollbar(bar);
}

// One caption with its switch. `x` is the caption's left edge, and the switch starts 150 further
// on: 40 puts the "Music" switch at 190 to 282, and 360 puts "Shake" at 510 to 602, inside the 690
// panel. The left-edge pivots make these sums hold.
void switchToggle(GameObject& row, const std::string& name, float x, bool on) {
    RectTransform& caption = place(row, name + "Label", {0, 0.5f}, {x, 0}, {150, 48});
    caption.setPivot({0, 0.5f});
    label(caption, name, 30, kCream, UiAlignment::MiddleLeft, true, 2);
    RectTransform& track = place(row, name, {0, 0.5f}, {x + 150, 0}, {92, 52});
    track.setPivot({0, 0.5f});
    cf::menuUi::image(track, "ui_toggle_off");
    RectTransform& lit = fill(track.gameObject(), "On");
    Image& litImage = cf::menuUi::image(lit, "ui_toggle_on");
    litImage.raycastTarget = false;
    auto* toggle = track.gameObject().addComponent<eng::Toggle>();
    // The toggle shows or hides the lit image, which covers the unlit track.
    toggle->graphic = &litImage;
    // Sets the start state without calling listeners; the knob gets its matching start position
    // from `on` below.
    toggle->setIsOnWithoutNotify(on);
    // The knob slides to the lit end.
    RectTransform& knob = place(track.gameObject(), "Knob", {0, 0.5f}, {on ? 40.0f : 0.0f, 0}, {52, 52});
    // With the pivot on the left, the knob's travel is the track's 92 less its own 52, which is
    // the 40 used for the lit end both here and in the listener.
    knob.setPivot({0, 0.5f});
    cf::menuUi::image(knob, "ui_toggle_knob").raycastTarget = false;
    eng::Ref<RectTransform> knobRef(&knob);
    toggle->onValueChanged.addListener([knobRef](bool isOn) {
        if (RectTransform* k = knobRef.get()) k->setAnchoredPosition({isOn ? 40.0f : 0.0f, 0});
    });
}

// The switches change their own look and nothing else; no setting is read or stored.
void buildSettings(GameObject& safe) {
    RectTransform& row = panel(safe, "Settings", 1200, 120, "");
    switchToggle(row.gameObject(), "Music", 40, true);
    switchToggle(row.gameObject(), "Shake", 360, false);
}

// The buttons retitle the ribbon, so a tap shows.
void buildButtons(GameObject& safe, Text* ribbonTitle) {
    RectTransform& row = place(safe, "Buttons", {0.5f, 1}, {0, -1338}, {690, 116});
    auto* layout = row.gameObject().addComponent<eng::HorizontalLayoutGroup>();
    layout->spacing = 18;
    layout->childAlignment = UiAlignment::MiddleCenter;
    // The listeners keep this handle, not the raw pointer, so a tap after the title is gone does
    // nothing.
    eng::Ref<Text> titleRef(ribbonTitle);
    // Makes a listener for one line of text. The inner lambda copies both the handle and the
    // string, since `line` ends when retitle returns.
    auto retitle = [titleRef](std::string line) {
        return [titleRef, line] {
            if (Text* t = titleRef.get()) t->text = line;
        };
    };
    button(place(row.gameObject(), "Back", {0, 0}, {}, {190, 112}), "grey", "Back")
        .onClick.addListener(retitle("ARMORY"));
    button(place(row.gameObject(), "Start", {0, 0}, {}, {280, 116}), "orange", "START", 46)
        .onClick.addListener(retitle("GO!"));
    button(place(row.gameObject(), "Reroll", {0, 0}, {}, {190, 112}), "teal", "Reroll")
        .onClick.addListener(retitle("REROLLED"));
}

// One tab: `name` serves as both the object's name and the visible caption.
struct Tab {
    const char* name;
    const char* icon;
};

// The menu's tab bar along the bottom edge; the chosen tab is raised.
void buildTabBar(GameObject& safe) {
    RectTransform& bar = place(safe, "TabBar", {0.5f, 0}, {0, -16}, {790, 150});
    cf::menuUi::image(bar, "ui_panel_dark", Image::Type::Sliced);
    auto* row = bar.gameObject().addComponent<eng::HorizontalLayoutGroup>();
    // The side padding leaves 790 - 80 = 710 for the tabs.
    row->padding = {40, 40, 14, 28};
    row->childForceExpandWidth = true;
    row->childControlWidth = true;
    row->childAlignment = UiAlignment::MiddleCenter;
    static const Tab tabs[] = {
        {"Talent", "ui_star"}, {"Hero", "hero1_portrait"}, {"Shop", "ui_coin"}, {"Awards", "ui_star_empty"}};
    // Two parallel lists, entry k belonging to tab k, shared by the tabs' listeners. They are
    // still being filled while the first listeners are made, and sharing lets those see the later
    // tabs.
    auto marks = std::make_shared<std::vector<eng::Ref<Image>>>();
    auto captions = std::make_shared<std::vector<eng::Ref<Text>>>();
    for (size_t i = 0; i < std::size(tabs); ++i) {
        RectTransform& tab = place(bar.gameObject(), tabs[i].name, {0, 0}, {}, {170, 108});
        Image& mark = cf::menuUi::image(tab, "ui_cell_selected", Image::Type::Sliced);
        RectTransform& icon = place(tab.gameObject(), "Icon", {0.5f, 1}, {0, -6}, {60, 60});
        Image& iconImage = cf::menuUi::image(icon, tabs[i].icon);
        iconImage.preserveAspect = true;
        iconImage.raycastTarget = false;
        RectTransform& caption = place(tab.gameObject(), "Caption", {0.5f, 0}, {0, 14}, {160, 34});
        Text& text = label(caption, tabs[i].name, 24, kTan, UiAlignment::MiddleCenter, true, 2);
        marks->push_back(&mark);
        captions->push_back(&text);
        auto* b = tab.gameObject().addComponent<eng::Button>();
        // Pressing tints the icon; the mark's colour is left to `choose`, which uses it to show
        // the chosen tab.
        b->targetGraphic = &iconImage;
        // Recolours every tab in the lists, so choosing one also clears the one before. `i` is
        // copied, so the listener keeps its own tab's number.
        auto choose = [marks, captions, i] {
            for (size_t k = 0; k < marks->size(); ++k) {
                if (Image* m = (*marks)[k].get()) m->color = k == i ? Color::white() : Color::clear();
                if (Text* c = (*captions)[k].get()) c->color = k == i ? kFlame : kTan;
            }
        };
        b->onClick.addListener(choose);
        // "Hero" starts chosen. At this point the lists hold tabs 0 and 1, so `choose` cannot
        // reach the later ones; those clear their own mark in the else branch, and their captions
        // already start in tan.
        if (i == 1)
            choose();
        else
            mark.color = Color::clear();
    }
}

} // namespace

// Fills the scene with the whole demo. The backdrop hangs from the canvas and not from the safe
// area, so it also covers the screen's margins, and it is made first so that it comes before the
// rest.
void buildUiDemo(eng::Scene& scene) {
    GameObject* root = scene.createObject("UiDemoCanvas");
    root->addComponent<eng::Canvas>();

    RectTransform& backdrop = fill(*root, "Backdrop");
    cf::menuUi::image(backdrop, "ui_white", Image::Type::Simple, kCharcoalDeep).raycastTarget = false;

    GameObject* safe = scene.createObject("SafeArea", &root->transform());
    safe->addComponent<eng::SafeArea>();
    RectTransform::of(*safe);

    // The helpers place everything under `safe`, which keeps it within the area that SafeArea
    // manages.
    buildHud(*safe);
    RectTransform& ribbon = place(*safe, "Ribbon", {0.5f, 1}, {0, -168}, {560, 112});
    cf::menuUi::image(ribbon, "ui_ribbon", Image::Type::Sliced);
    RectTransform& title = fill(ribbon.gameObject(), "Title");
    title.setAnchoredPosition({0, 8});
    label(title, "ARMORY", 50, kCream, UiAlignment::MiddleCenter, true, 3.5f);

    buildHeroPanel(*safe);
    buildCollection(*safe);
    buildSettings(*safe);

    // The text is the one that label put on the title object above; its first word, "ARMORY", is
    // also what the Back button restores.
    buildButtons(*safe, title.gameObject().getComponent<Text>());
    buildTabBar(*safe);
}

} // namespace app
