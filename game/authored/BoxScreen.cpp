/*
 * Lays out the treasure box screen and supplies its animations. registerBoxScreen adds two
 * templates, the award cell and the spark; buildBoxScreen loads both, so it has to come after. It
 * then builds the dimmed overlay, title, box, award row, gold count and button, and hands each
 * part that changes to the BoxUI component. The clips move objects by name, so the parts called
 * "Box", "Burst", "Coin" and "Flash" must keep the names used in the timelines.
 */
#include "authored/MenuUi.h"
#include "authored/RunScreens.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScaleToFitWidth.h"
#include "screens/BoxUI.h"
#include "screens/BoxUIEffect.h"
#include "screens/BoxUIGrid.h"
#include "screens/ScreenRoot.h"

namespace cf {

using eng::AnimationClip;
using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::RectTransform;
using eng::UiAlignment;
using eng::Vec2;
using namespace menuUi;

namespace {

constexpr const char* kBoxGridPath = "UI/BoxUIGrid";
constexpr const char* kBoxEffectPath = "UI/BoxUIEffect";
constexpr float kCell = 150;
// With 150 the step is 164 and a name is 160 wide, which leaves 4 units between neighbouring
// names.
constexpr float kCellStep = kCell + 14;  // centre to centre along the award row
constexpr float kNameWidth = kCell + 10; // apart from the next cell's name
// Five cells have four steps between the outer centres, plus half a name at either end: 4 * 164 +
// 160 = 816.
constexpr float kRowWidth = 4 * kCellStep + kNameWidth;

AnimationClip clip(const char* name, float duration) {
    AnimationClip c;
    c.name = name;
    c.duration = duration;
    return c;
}

// The box: "Burst" (the light behind it) and "Box". It falls in with a
// squash, shakes open, grows brighter with the number of awards, and turns
// its light slowly while the awards are shown.
const eng::SkeletonData& boxData() {
    // Built at the first call and kept until the program ends, since the animation components are
    // given its address; every box screen shares it.
    static const eng::SkeletonData data = [] {
        eng::SkeletonData d("box_ui");
        AnimationClip drop = clip("drop", 1.0f);
        // Falls from 1100 above, lands at 0.5, hops up 46 and rests from 0.8 on. The squash below
        // peaks at 0.56, just after the landing.
        drop.timeline("Box").position.keys = {
            {0.0f, {0, 1100}}, {0.5f, {0, 0}}, {0.65f, {0, 46}}, {0.8f, {0, 0}}, {1.0f, {0, 0}}};
        drop.timeline("Box").scale.keys = {
            {0.0f, {1, 1}}, {0.5f, {1, 1}}, {0.56f, {1.18f, 0.82f}}, {0.7f, {0.95f, 1.05f}}, {0.85f, {1, 1}}};
        // A single key at alpha 0 keeps the light hidden while the box falls.
        drop.timeline("Burst").color.keys = {{0.0f, Color::white().withAlpha(0)}};
        d.addClip(std::move(drop));

        AnimationClip open = clip("open", 1.0f);
        open.timeline("Box").rotation.keys = {{0.0f, 0},  {0.1f, -9}, {0.2f, 9},  {0.3f, -9}, {0.4f, 9},
                                              {0.5f, -6}, {0.6f, 6},  {0.7f, -3}, {0.8f, 0}};
        // The last keys here, box at 1.12 and light at full size with alpha 0.8, are the first
        // keys of each "show" clip, so the two join without a jump. Change them together.
        open.timeline("Box").scale.keys = {{0.0f, {1, 1}}, {0.8f, {1.08f, 0.94f}}, {1.0f, {1.12f, 1.12f}}};
        open.timeline("Burst").scale.keys = {{0.0f, {0.2f, 0.2f}}, {1.0f, {1, 1}}};
        open.timeline("Burst").color.keys = {{0.0f, Color::white().withAlpha(0)},
                                             {1.0f, Color::hex(0xffe9a8).withAlpha(0.8f)}};
        d.addClip(std::move(open));

        // Makes "show1", "loop1", "idle1" and the same for 3 and 5; no other count has clips. The
        // light grows to 1.15, 1.45 or 1.75 times its size.
        for (int n : {1, 3, 5}) {
            const float grow = 1.0f + 0.15f * static_cast<float>(n);
            const std::string suffix = std::to_string(n);
            AnimationClip show = clip(("show" + suffix).c_str(), 0.6f);
            // Swells to 1.25 and ends at 1.1, the size that "loop" holds and "idle" starts from.
            show.timeline("Box").scale.keys = {{0.0f, {1.12f, 1.12f}}, {0.3f, {1.25f, 1.25f}}, {0.6f, {1.1f, 1.1f}}};
            show.timeline("Burst").scale.keys = {{0.0f, {1, 1}}, {0.6f, {grow, grow}}};
            show.timeline("Burst").color.keys = {{0.0f, Color::hex(0xffe9a8).withAlpha(0.8f)},
                                                 {0.6f, Color::hex(0xfff6d8)}};
            d.addClip(std::move(show));

            // Ends in the pose it began with, a full turn of the light and the box back at height
            // 0 after two bobs, so it can repeat without a visible seam.
            AnimationClip loop = clip(("loop" + suffix).c_str(), 4.0f);
            loop.timeline("Burst").rotation.keys = {{0.0f, 0}, {4.0f, -360}};
            loop.timeline("Burst").scale.keys = {{0.0f, {grow, grow}}};
            loop.timeline("Box").position.keys = {
                {0.0f, {0, 0}}, {1.0f, {0, 12}}, {2.0f, {0, 0}}, {3.0f, {0, 12}}, {4.0f, {0, 0}}};
            loop.timeline("Box").scale.keys = {{0.0f, {1.1f, 1.1f}}};
            d.addClip(std::move(loop));

            // Starts at the sizes "loop" holds, then shrinks and fades the box to 0.35 while the
            // light spreads by a tenth, for three awards from 1.45 to about 1.6. Its end differs
            // from its start, so repeating it would jump.
            AnimationClip idle = clip(("idle" + suffix).c_str(), 1.0f);
            idle.timeline("Box").scale.keys = {{0.0f, {1.1f, 1.1f}}, {1.0f, {0.9f, 0.9f}}};
            idle.timeline("Box").color.keys = {{0.0f, Color::white()}, {1.0f, Color::white().withAlpha(0.35f)}};
            idle.timeline("Burst").scale.keys = {{0.0f, {grow, grow}}, {1.0f, {grow * 1.1f, grow * 1.1f}}};
            d.addClip(std::move(idle));
        }
        return d;
    }();
    return data;
}

// The coins jumping out ("jump"), on the coin's own rig: a skeleton binds
// every part its clips name, and the flashes below have no coin.
const eng::SkeletonData& coinJumpData() {
    static const eng::SkeletonData data = [] {
        eng::SkeletonData d("box_coin_jump");
        AnimationClip jump = clip("jump", 0.7f);
        // Starts 40 below its place, peaks 80 above it at 0.3 and comes to rest at 0; the full
        // turn leaves the coin upright.
        jump.timeline("Coin").position.keys = {{0.0f, {0, -40}}, {0.3f, {0, 80}}, {0.7f, {0, 0}}};
        jump.timeline("Coin").rotation.keys = {{0.0f, 0}, {0.7f, 360}};
        d.addClip(std::move(jump));
        return d;
    }();
    return data;
}

// The count's flash ("coineffect") and the flash over a new award cell
// ("awardeffect").
const eng::SkeletonData& flashData() {
    static const eng::SkeletonData data = [] {
        eng::SkeletonData d("box_flash");
        // Both clips hold the same keys and differ in name alone. They end at alpha 0, so a
        // finished flash leaves nothing on the screen.
        for (const char* name : {"coineffect", "awardeffect"}) {
            AnimationClip flash = clip(name, 0.5f);
            flash.timeline("Flash").scale.keys = {{0.0f, {0.4f, 0.4f}}, {0.5f, {1.6f, 1.6f}}};
            flash.timeline("Flash").color.keys = {{0.0f, Color::white()}, {0.5f, Color::white().withAlpha(0)}};
            d.addClip(std::move(flash));
        }
        return d;
    }();
    return data;
}

// Makes an empty root that carries the animation and, below it, the "Flash" picture its clips
// drive. `size` is the picture's size at scale 1; the clips take it from 0.4 to 1.6 times that.
eng::SkeletonAnimation& flashPart(GameObject& parent, const char* name, Vec2 at, float size) {
    RectTransform& root = place(parent, name, {0.5f, 0.5f}, at, {0, 0});
    RectTransform& flash = place(root.gameObject(), "Flash", {0.5f, 0.5f}, {0, 0}, {size, size});
    // Transparent from the start, so that nothing shows before the first clip plays.
    picture(flash, "box_burst", false).color = Color::white().withAlpha(0);
    auto* anim = root.gameObject().addComponent<eng::SkeletonAnimation>();
    anim->setSkeletonData(&flashData());
    return *anim;
}

GameObject* buildGrid(eng::Scene& scene) {
    GameObject* root = scene.createObject("BoxUIGrid");
    RectTransform& rt = RectTransform::of(*root);
    rt.setSizeDelta({kCell, kCell});
    auto* cell = root->addComponent<BoxUIGrid>();
    // 210 units across at scale 1, so the flash starts smaller than the cell (84) and ends well
    // beyond it (336).
    cell->blinkAnim = &flashPart(*root, "Blink", {0, 0}, kCell * 1.4f);
    RectTransform& frame = fill(*root, "Frame");
    image(frame, "ui_cell_selected", Image::Type::Sliced).raycastTarget = false;
    RectTransform& icon = place(*root, "Icon", {0.5f, 0.5f}, {0, 0}, {kCell - 34, kCell - 34});
    cell->icon = &picture(icon);
    // Two lines of name and the level; "Magnetic field generator" is set smaller.
    RectTransform& name = place(*root, "Name", {0.5f, 0}, {0, -84}, {kNameWidth, 80});
    // Empty in the template, as is the icon's picture above: both are filled in for each award.
    cell->nameText = &label(name, "", 22, kCream, UiAlignment::UpperCenter, true, 2);
    cell->nameText->shrinkToFit = true;
    return root;
}

GameObject* buildEffect(eng::Scene& scene) {
    GameObject* root = scene.createObject("BoxUIEffect");
    RectTransform& rt = RectTransform::of(*root);
    rt.setSizeDelta({48, 48});
    auto* effect = root->addComponent<BoxUIEffect>();
    // The picture sits on the root itself, so whatever moves or scales the effect's object moves
    // the spark with it.
    Image& spark = picture(rt, "box_spark", false);
    effect->icon = &spark;
    effect->colorList = {kFlame, kEmber, Color::hex(0x7cf0ff), Color::hex(0x3ed46a), Color::hex(0xff7a6e), kCream};
    return root;
}

} // namespace

// Has to run before buildBoxScreen, which loads both paths.
void registerBoxScreen() {
    eng::Resources::add(kBoxGridPath, &buildGrid);
    eng::Resources::add(kBoxEffectPath, &buildEffect);
}

void buildBoxScreen(GameObject& safe, const MenuLayout& layout) {
    // Negative insets push the overlay 40 past the safe area at the sides and 200 at top and
    // bottom, so that the dimming also covers the screen's margins.
    RectTransform& root = fill(safe, "BoxUI", -40, -200, -40, -200);
    root.gameObject().addComponent<ScreenRoot>();
    auto* screen = root.gameObject().addComponent<BoxUI>();
    image(root, "ui_white", Image::Type::Simple, Color::black().withAlpha(0.72f));
    RectTransform& bg = fill(root.gameObject(), "Bg");
    // Starts invisible, over the dimming; BoxUI holds the image to change it.
    screen->bgImg = &image(bg, "menu_backdrop", Image::Type::Simple, Color::white().withAlpha(0));
    screen->bgImg->raycastTarget = false;
    RectTransform& effects = fill(root.gameObject(), "Effects");
    screen->effectContent = &effects.gameObject();
    screen->effectTemplate = eng::Resources::load(kBoxEffectPath);
    screen->gridTemplate = eng::Resources::load(kBoxGridPath);

    RectTransform& title = place(root.gameObject(), "Title", {0.5f, 0.5f}, {0, 520}, {560, layout.ribbonHeight + 20});
    screen->titleImg = &image(title, "ui_ribbon", Image::Type::Sliced);
    screen->titleImg->raycastTarget = false;
    RectTransform& titleText = fill(title.gameObject(), "Caption", 40, 10, 40, 10);
    label(titleText, "TREASURE!", 48, kCream, UiAlignment::MiddleCenter, true, 3);

    // Two objects are called "Box": this one only holds the place on the screen and the animation,
    // the one inside is the part the clips move. Its rest position is (0, 0), where the position
    // keys of "drop" and "loop" end, so shift the whole box here and not there.
    RectTransform& box = place(root.gameObject(), "Box", {0.5f, 0.5f}, {0, 40}, {0, 0});
    RectTransform& burst = place(box.gameObject(), "Burst", {0.5f, 0.5f}, {0, 20}, {560, 560});
    picture(burst, "box_burst", false).color = Color::white().withAlpha(0);
    RectTransform& chest = place(box.gameObject(), "Box", {0.5f, 0.5f}, {0, 0}, {300, 300});
    picture(chest, "pick_box");
    screen->anim = box.gameObject().addComponent<eng::SkeletonAnimation>();
    screen->anim->setSkeletonData(&boxData());

    // The award row, five cells across with their names: the cells live in
    // it, so that it scales down as one where the screen (the safe area; the
    // root reaches past it) is narrower than the row, as on the tallest phones.
    RectTransform& awardArea = fill(root.gameObject(), "AwardArea", 40, 200, 40, 200);
    // AwardArea's insets of 40 and 200 cancel the root's -40 and -200, which makes it the safe
    // area again, the width the row has to fit into.
    RectTransform& row = place(awardArea.gameObject(), "Awards", {0.5f, 0.5f}, {0, 330}, {kRowWidth, kCell});
    row.gameObject().addComponent<eng::ScaleToFitWidth>();
    screen->gridContent = &row.gameObject();
    // Centres at -328, -164, 0, 164 and 328. The list runs from left to right, so index 2 is the
    // middle place, the one for a single award in the centre.
    for (int i = 0; i < 5; ++i) {
        RectTransform& pos =
            place(row.gameObject(), "Pos" + std::to_string(i), {0.5f, 0.5f}, {(i - 2) * kCellStep, 0}, {0, 0});
        screen->posTranList.emplace_back(&pos.gameObject());
    }

    // The gold count-up under the box.
    RectTransform& coins = place(root.gameObject(), "GoldJump", {0.5f, 0.5f}, {0, -200}, {0, 0});
    // The name "Coin" ties it to the "jump" clip, whose keys are relative to the GoldJump object
    // around it.
    RectTransform& coin = place(coins.gameObject(), "Coin", {0.5f, 0.5f}, {0, 0}, {90, 90});
    picture(coin, "ui_coin");
    screen->goldAnim = coins.gameObject().addComponent<eng::SkeletonAnimation>();
    screen->goldAnim->setSkeletonData(&coinJumpData());
    RectTransform& goldRow = place(root.gameObject(), "Gold", {0.5f, 0.5f}, {0, -300}, {300, 80});
    RectTransform& goldIcon = place(goldRow.gameObject(), "Icon", {0, 0.5f}, {10, 0}, {64, 64});
    screen->goldIcon = &picture(goldIcon, "ui_coin");
    RectTransform& goldText = fill(goldRow.gameObject(), "Amount", 84, 0, 0, 0);
    screen->goldText = &label(goldText, "0", 56, kFlame, UiAlignment::MiddleLeft, true, 4);
    // Centred on the gold row, at the same (0, -300); move the two together.
    screen->goldBlinkAnim = &flashPart(root.gameObject(), "GoldBlink", {0, -300}, 260);

    RectTransform& tap = place(root.gameObject(), "BoxButton", {0.5f, 0.5f}, {0, -470}, {340, 120});
    Image& face = image(tap, "ui_button_orange", Image::Type::Sliced);
    eng::Button& b = cellButton(tap, face);
    b.onClick.addListener(screen, &BoxUI::click);
    screen->btn = &b;
    RectTransform& caption = fill(tap.gameObject(), "Label", 12, 10, 12, 10);
    caption.setAnchoredPosition({0, 6});
    screen->btnText = &label(caption, "OPEN", 46, kCream, UiAlignment::MiddleCenter, true, 3);
    // The two lists run in parallel: entry 0 is the orange "OPEN", entry 1 the teal "TAKE". The
    // button is built above with entry 0, so a change to that entry belongs in both places.
    screen->btnSpriteList = {art("ui_button_orange"), art("ui_button_teal")};
    screen->btnCaptionList = {"OPEN", "TAKE"};
}

} // namespace cf
