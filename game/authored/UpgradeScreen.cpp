/*
 * Lays out the level-up pop-up: a dimmed backdrop, a panel with three award rows, a spare block
 * with heal and gold, and a reroll button. All widgets are handed to one UpgradeUI, which receives
 * the clicks and holds the lists of texts, icons and buttons. Those lists are matched by position,
 * so the order in which the widgets are appended here is part of the contract.
 */
#include "authored/MenuUi.h"
#include "authored/RunScreens.h"
#include "screens/ScreenRoot.h"
#include "screens/UpgradeBtnEvent.h"
#include "screens/UpgradeUI.h"

namespace cf {

using eng::GameObject;
using eng::Image;
using eng::RectTransform;
using eng::UiAlignment;
using namespace menuUi;

namespace {

// The panel height and the name's inset derive from this, but the description's insets and the
// icon sizes are fixed numbers that must be adjusted by hand.
constexpr float kRowHeight = 220;
constexpr float kRowGap = 22;

// One award row: icon well, name, level, the new marker and the description,
// all under one button over the whole row.
void awardRow(UpgradeUI& screen, GameObject& panel, int index, float top) {
    // The name and click tables have three entries each, so `index` must stay within 0 to 2; a
    // further row needs an entry in both.
    static constexpr const char* names[] = {"Award1", "Award2", "Award3"};
    RectTransform& row = band(panel, names[index], top, kRowHeight, 34);
    Image& face = image(row, "ui_cell", Image::Type::Sliced);
    eng::Button& b = cellButton(row, face);
    using Click = void (UpgradeUI::*)();
    // The click methods take no argument, so each row binds its own method instead of passing its
    // index.
    static constexpr Click clicks[] = {&UpgradeUI::click1, &UpgradeUI::click2, &UpgradeUI::click3};
    b.onClick.addListener(&screen, clicks[index]);
    auto* press = row.gameObject().addComponent<UpgradeBtnEvent>();
    press->index = index;
    press->upgradeUI = &screen;

    RectTransform& well = place(row.gameObject(), "IconFrame", {0, 0.5f}, {22, 0}, {160, 160});
    // The decorations inside the row ignore touches, leaving them to the button that covers the
    // whole row.
    image(well, "ui_cell_selected", Image::Type::Sliced).raycastTarget = false;
    RectTransform& icon = place(well.gameObject(), "Icon", {0.5f, 0.5f}, {0, 2}, {120, 120});
    // Each call appends one entry to every per-row list, so row 1 is found at position 1 in all of
    // them.
    screen.iconList.emplace_back(&picture(icon));
    RectTransform& tip = place(well.gameObject(), "New", {0, 1}, {-10, 12}, {86, 40});
    image(tip, "ui_button_orange", Image::Type::Sliced).raycastTarget = false;
    RectTransform& tipText = fill(tip.gameObject(), "Caption");
    label(tipText, "NEW", 24, kCream, UiAlignment::MiddleCenter, true, 2);
    screen.newTipIconList.emplace_back(&tip.gameObject());

    // The insets 148 and 18 leave the name 54 of the row's 220 units. The description's 18 and 78
    // leave it 124, with a gap of 6 between the two texts.
    RectTransform& name = fill(row.gameObject(), "Name", 200, kRowHeight - 18 - 54, 20, 18);
    eng::Text& nameText = label(name, "", 31, kCream, UiAlignment::MiddleLeft, true, 3);
    nameText.wrap = false;
    nameText.shrinkToFit = true; // "Magnetic field generator" in a narrow row
    screen.nameList.emplace_back(&nameText);
    // The level sits on the foot of the icon's frame.
    RectTransform& level = place(well.gameObject(), "Level", {0.5f, 0}, {0, -14}, {150, 44});
    screen.levelList.emplace_back(&label(level, "Lv.1", 32, kFlame, UiAlignment::MiddleCenter, true, 3));
    RectTransform& desc = fill(row.gameObject(), "Desc", 200, 18, 24, 78);
    eng::Text& descText = label(desc, "", 27, kCreamShade, UiAlignment::UpperLeft, false, 1.5f);
    descText.shrinkToFit = true;
    screen.descList.emplace_back(&descText);
    screen.contentList.emplace_back(&row.gameObject());
    screen.btnList.emplace_back(&b);
}

} // namespace

void buildUpgradeScreen(GameObject& safe, const MenuLayout& layout) {
    // The negative insets push the root 40 units past the safe area at the sides and 200 at top
    // and bottom, so the dimming reaches beyond it.
    RectTransform& root = fill(safe, "UpgradeUI", -40, -200, -40, -200);
    root.gameObject().addComponent<ScreenRoot>();
    auto* screen = root.gameObject().addComponent<UpgradeUI>();
    image(root, "ui_white", Image::Type::Simple, eng::Color::black().withAlpha(0.62f));
    // A chosen row differs by text colour alone: the name goes from cream to flame and the
    // description from shade to cream, while the outlines stay ink in both states.
    screen->nameNormalColor = kCream;
    screen->nameLineOutNormalColor = kInk;
    screen->nameChooseColor = kFlame;
    screen->nameLineOutChooseColor = kInk;
    screen->descNormalColor = kCreamShade;
    screen->descLineOutNormalColor = kInk;
    screen->descChooseColor = kCream;
    screen->descLineOutChooseColor = kInk;

    const float rowsTop = 120;
    // 120 + 660 + 44 + 190 = 1014. The rows start at 120, 362 and 604 and the last ends at 824;
    // the remaining 190 hold the reroll button, 112 high and 44 above the panel's foot.
    const float panelH = rowsTop + 3 * kRowHeight + 2 * kRowGap + 190;
    RectTransform& panel = place(root.gameObject(), "Panel", {0.5f, 0.5f}, {0, 0}, {700, panelH});
    image(panel, "ui_panel_dark", Image::Type::Sliced);
    ribbon(panel.gameObject(), "LEVEL UP", -46, layout.ribbonHeight);
    for (int i = 0; i < UpgradeUI::kRows; ++i)
        awardRow(*screen, panel.gameObject(), i, rowsTop + i * (kRowHeight + kRowGap));

    // Nothing left to gain: heal or gold instead of the award rows.
    RectTransform& spare = band(panel.gameObject(), "Spare", rowsTop + 60, 420, 60);
    RectTransform& spareText = band(spare.gameObject(), "Caption", 0, 80);
    label(spareText, "Nothing left to learn.", 34, kCreamShade, UiAlignment::MiddleCenter, true, 2);
    RectTransform& heal = band(spare.gameObject(), "HealButton", 110, 120, 40);
    eng::Button& healButton = button(heal, "teal", "HEAL +30", 42);
    healButton.onClick.addListener(screen, &UpgradeUI::clickHp);
    RectTransform& gold = band(spare.gameObject(), "GoldButton", 260, 120, 40);
    eng::Button& goldButton = button(gold, "orange", "GOLD +20", 42);
    goldButton.onClick.addListener(screen, &UpgradeUI::clickGold);
    // Kept in a list apart from the award rows because the block occupies the same area, from 180
    // to 600 in the panel, and the two must not show together. It starts hidden.
    screen->content2List.emplace_back(&spare.gameObject());
    // After the three rows the button list continues with heal at position 3, gold at 4 and reroll
    // at 5.
    screen->btnList.emplace_back(&healButton);
    screen->btnList.emplace_back(&goldButton);
    spare.gameObject().setActive(false);

    RectTransform& reroll = place(panel.gameObject(), "ChangeButton", {0.5f, 0}, {0, 44}, {330, 112});
    eng::Button& rerollButton = button(reroll, "teal", "REROLL", 42);
    rerollButton.onClick.addListener(screen, &UpgradeUI::change);
    screen->changeBtn = &rerollButton;
    screen->btnList.emplace_back(&rerollButton);
}

} // namespace cf
