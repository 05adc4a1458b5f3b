// The hero and map screens and their cells.
#include "authored/MenuScreens.h"
#include "authored/MenuUi.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "screens/HeroGrid.h"
#include "screens/HeroUI.h"
#include "screens/MapGrid.h"
#include "screens/MapUI.h"

namespace cf {
namespace {

using eng::GameObject;
using eng::Image;
using eng::RectTransform;
using eng::UiAlignment;
using eng::Vec2;
using namespace menuUi;

constexpr Vec2 kHeroCell{164, 214};
constexpr Vec2 kMapCell{220, 184};
void nameColours(eng::Color& normal, eng::Color& normalLine, eng::Color& choose, eng::Color& chooseLine,
                 eng::Color& lock, eng::Color& lockLine) {
    normal = kCream;
    normalLine = kInk;
    choose = kFlame;
    chooseLine = kInk;
    lock = kGrey;
    lockLine = kInk.withAlpha(0.6f);
}

GameObject* buildHeroGrid(eng::Scene& scene) {
    const CellFrame<HeroGrid> frame = cellFrame<HeroGrid>(scene, "HeroGrid", kHeroCell);
    GameObject* root = frame.root;
    HeroGrid* cell = frame.cell;
    cell->heroBg = frame.bg;
    cell->heroBgStateSpriteList = cellLooks();
    frame.button->onClick.addListener(cell, &HeroGrid::click);
    RectTransform& portrait = place(*root, "HeroIcon", {0.5f, 1}, {0, -14}, {136, 136});
    cell->heroIcon = &picture(portrait);
    RectTransform& badge = place(*root, "WeaponBg", {1, 1}, {-6, -100}, {62, 62});
    cell->weaponBg = &picture(badge, "menu_badge");
    cell->weaponBgStateSpriteList = {art("menu_badge"), art("menu_badge_selected"), art("menu_badge_locked")};
    RectTransform& weapon = place(badge.gameObject(), "WeaponIcon", {0.5f, 0.5f}, {0, 1}, {44, 44});
    cell->weaponIcon = &picture(weapon);
    RectTransform& name = place(*root, "Name", {0.5f, 0}, {0, 16}, {156, 44});
    cell->nameText = &label(name, "", 28, kCream, UiAlignment::MiddleCenter, true, 2.5f);
    cell->nameTextOutLine = cell->nameText;
    nameColours(cell->nameNormalColor, cell->nameLineOutNormalColor, cell->nameChooseColor,
                cell->nameLineOutChooseColor, cell->nameNormalLockColor, cell->nameLineOutNormalLockColor);
    return root;
}

GameObject* buildMapGrid(eng::Scene& scene) {
    const CellFrame<MapGrid> frame = cellFrame<MapGrid>(scene, "MapGrid", kMapCell);
    GameObject* root = frame.root;
    MapGrid* cell = frame.cell;
    cell->bg = frame.bg;
    cell->bgStateSpriteList = cellLooks();
    cell->clickBtn = frame.button;
    cell->clickBtn->onClick.addListener(cell, &MapGrid::click);
    RectTransform& picture_ = place(*root, "MapIcon", {0.5f, 1}, {0, -16}, {188, 118});
    cell->mapIcon = &picture(picture_);
    RectTransform& lock = place(*root, "Lock", {0.5f, 1}, {0, -30}, {84, 84});
    picture(lock, "ui_lock");
    cell->lockIcon = &lock.gameObject();
    RectTransform& name = place(*root, "Name", {0.5f, 0}, {0, 12}, {210, 44});
    cell->nameText = &label(name, "", 28, kCream, UiAlignment::MiddleCenter, true, 2.5f);
    cell->nameTextOutLine = cell->nameText;
    nameColours(cell->nameNormalColor, cell->nameLineOutNormalColor, cell->nameChooseColor,
                cell->nameLineOutChooseColor, cell->nameNormalLockColor, cell->nameLineOutNormalLockColor);
    return root;
}

} // namespace

void buildHeroScreen(GameObject& area, const MenuLayout& layout) {
    RectTransform& column = screenColumn(area, "HeroUI");
    auto* screen = column.gameObject().addComponent<HeroUI>();
    screen->gridTemplate = eng::Resources::load(kHeroGridPath);
    ribbon(column.gameObject(), "HEROES", 0, layout.ribbonHeight);

    // From the foot up: the next button, the list (two rows of heroes), its
    // count line; the detail panel takes the room left under the ribbon.
    float buttonH = 112;
    float listBottom = buttonH + layout.gap * 2;
    float listH = 2 * kHeroCell.y + 12 + 16 + 26;
    RectTransform& view = listRoomAtFoot(column.gameObject(), listBottom, listH);
    ScrollList list = scrollGrid(view, kHeroCell, {10, 12}, 4);
    screen->content = list.content;
    float countBottom = listBottom + listH + 4;
    screen->unlockText = &countLine(footBand(column.gameObject(), "CountLine", countBottom, 44, 12), "Heroes unlocked");

    RectTransform& panel =
        fill(column.gameObject(), "Detail", 0, countBottom + 44 + layout.gap / 2, 0, layout.ribbonHeight + layout.gap);
    image(panel, "ui_panel_dark", Image::Type::Sliced);
    // The portrait stands on the panel's foot, as tall as the panel allows,
    // in a warm glow.
    const float kPortraitWidth = layout.panelHeight > 300 ? 390 : 300;
    RectTransform& glow = place(panel.gameObject(), "Glow", {0, 0}, {20, 12}, {kPortraitWidth, kPortraitWidth * 0.66f});
    picture(glow, "menu_spotlight", false);
    GameObject* portraitObject = column.scene().createObject("HeroIcon", &panel.transform());
    RectTransform& portrait = RectTransform::of(*portraitObject);
    portrait.setAnchors({0, 0}, {0, 1});
    portrait.setPivot({0.5f, 0});
    portrait.setSizeDelta({kPortraitWidth, -30});
    portrait.setAnchoredPosition({20 + kPortraitWidth / 2, 12});
    screen->heroIcon = &picture(portrait);
    float textX = 20 + kPortraitWidth + 16;
    RectTransform& name = place(panel.gameObject(), "Name", {0, 1}, {textX, -34}, {kColumnWidth - textX - 30, 56});
    screen->nameText = &label(name, "", 44, kFlame, UiAlignment::MiddleLeft, true, 3);
    RectTransform& desc = fill(panel.gameObject(), "Desc", textX, 30, 30, 100);
    screen->descText = &label(desc, "", 28, kCreamShade, UiAlignment::UpperLeft);
    screen->descText->shrinkToFit = true;

    RectTransform& next = place(column.gameObject(), "NextButton", {0.5f, 0}, {0, layout.gap}, {320, buttonH});
    button(next, "orange", "NEXT", 46).onClick.addListener(screen, &HeroUI::next);
}

void buildMapScreen(GameObject& area, const MenuLayout& layout) {
    RectTransform& column = screenColumn(area, "MapUI");
    auto* screen = column.gameObject().addComponent<MapUI>();
    screen->gridTemplate = eng::Resources::load(kMapGridPath);
    ribbon(column.gameObject(), "MAPS", 0, layout.ribbonHeight);

    float buttonH = 112;
    float listBottom = buttonH + layout.gap * 2;
    float listH = 2 * kMapCell.y + 12 + 16 + 26;
    RectTransform& view = listRoomAtFoot(column.gameObject(), listBottom, listH);
    ScrollList list = scrollGrid(view, kMapCell, {12, 12}, 3);
    screen->content = list.content;
    float countBottom = listBottom + listH + 4;
    screen->unlockText = &countLine(footBand(column.gameObject(), "CountLine", countBottom, 44, 12), "Maps unlocked");

    RectTransform& panel =
        fill(column.gameObject(), "Detail", 0, countBottom + 44 + layout.gap / 2, 0, layout.ribbonHeight + layout.gap);
    image(panel, "ui_panel_dark", Image::Type::Sliced);
    // The picture (2:1) fills the panel above the name and description.
    // The picture carries its own framed card, so the panel's room of any
    // shape shows it whole.
    RectTransform& big = fill(panel.gameObject(), "MapIcon", 24, 130, 24, 24);
    screen->mapIcon = &picture(big, "", true);
    // The description keeps clear of the panel's border (about 20 units).
    RectTransform& name = place(panel.gameObject(), "Name", {0.5f, 0}, {0, 76}, {kColumnWidth - 60, 50});
    screen->nameText = &label(name, "", 40, kFlame, UiAlignment::MiddleCenter, true, 3);
    RectTransform& desc = place(panel.gameObject(), "Desc", {0.5f, 0}, {0, 24}, {kColumnWidth - 60, 52});
    screen->descText = &label(desc, "", 23, kCreamShade, UiAlignment::UpperCenter);
    screen->descText->shrinkToFit = true;

    RectTransform& back = place(column.gameObject(), "BackButton", {0.5f, 0}, {-190, layout.gap}, {220, buttonH});
    button(back, "grey", "BACK", 40).onClick.addListener(screen, &MapUI::back);
    RectTransform& start = place(column.gameObject(), "StartButton", {0.5f, 0}, {100, layout.gap}, {320, buttonH});
    button(start, "orange", "START", 46).onClick.addListener(screen, &MapUI::next);
}

void registerHeroScreens() {
    eng::Resources::add(kHeroGridPath, &buildHeroGrid);
    eng::Resources::add(kMapGridPath, &buildMapGrid);
}

} // namespace cf
