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

// The columns given to the screens below rest on these widths: four hero cells with gaps of 10
// take 686 units, three map cells with gaps of 12 take 684.
constexpr Vec2 kHeroCell{164, 214};
constexpr Vec2 kMapCell{220, 184};
// Fills the six name colours of a cell, so hero and map cells look alike. The parameters share one
// type, so a swapped argument still compiles; keep the order normal, chosen, locked, each with its
// outline after it.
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
    // The sprite list comes from cellLooks, while the click is wired by hand on the next line
    // because cellFrame is used here and not clickableCell.
    cell->heroBgStateSpriteList = cellLooks();
    frame.button->onClick.addListener(cell, &HeroGrid::click);
    RectTransform& portrait = place(*root, "HeroIcon", {0.5f, 1}, {0, -14}, {136, 136});
    cell->heroIcon = &picture(portrait);
    // The badge hangs over the portrait's lower right corner: it spans 100 to 162 from the top,
    // the portrait 14 to 150. It is created after the portrait so that it is drawn over it.
    RectTransform& badge = place(*root, "WeaponBg", {1, 1}, {-6, -100}, {62, 62});
    cell->weaponBg = &picture(badge, "menu_badge");
    // The order is plain, selected, locked.
    cell->weaponBgStateSpriteList = {art("menu_badge"), art("menu_badge_selected"), art("menu_badge_locked")};
    // A child of the badge, so the weapon moves along with it.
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
    const CellFrame<MapGrid> frame = clickableCell<MapGrid>(scene, "MapGrid", kMapCell);
    GameObject* root = frame.root;
    MapGrid* cell = frame.cell;
    cell->clickBtn = frame.button;
    // The trailing underscore is needed: a variable called picture would hide the function picture
    // that the next line calls.
    RectTransform& picture_ = place(*root, "MapIcon", {0.5f, 1}, {0, -16}, {188, 118});
    cell->mapIcon = &picture(picture_);
    RectTransform& lock = place(*root, "Lock", {0.5f, 1}, {0, -30}, {84, 84});
    picture(lock, "ui_lock");
    // The cell keeps the lock's whole object and not its image, so the lock can be switched on and
    // off as one thing. It is created after the map picture and lies over it.
    cell->lockIcon = &lock.gameObject();
    RectTransform& name = place(*root, "Name", {0.5f, 0}, {0, 12}, {210, 44});
    cell->nameText = &label(name, "", 28, kCream, UiAlignment::MiddleCenter, true, 2.5f);
    cell->nameTextOutLine = cell->nameText;
    nameColours(cell->nameNormalColor, cell->nameLineOutNormalColor, cell->nameChooseColor,
                cell->nameLineOutChooseColor, cell->nameNormalLockColor, cell->nameLineOutNormalLockColor);
    return root;
}

// What tells the hero screen from the map screen in their shared frame.
struct PickScreenLook {
    const char* name;     // the column's object
    const char* gridPath; // the cell template
    const char* title;    // on the ribbon
    Vec2 cell;
    // Gaps between cells. pickScreen counts on a vertical gap of 12 when it works out the list's
    // height.
    Vec2 spacing;
    int columns;
    const char* countCaption;
};

// The frame the hero and map screens share. From the foot up: the button
// row, the list (two rows of cells), its count line; the detail panel
// takes the room left under the ribbon.
template <class Screen>
struct PickScreen {
    // One value for two uses: pickScreen keeps this much room at the foot, and the screens give
    // their buttons this height.
    static constexpr float kButtonHeight = 112;
    // References, so a PickScreen can't be empty or reassigned, and it holds only as long as the
    // column and panel exist. The callers use it up within their own build.
    RectTransform& column;
    Screen* screen;
    RectTransform& panel;
};

// Builds everything but the buttons and the panel's contents, which the caller adds through the
// returned references. Screen must have the fields gridTemplate, content and unlockText. The cell
// template is loaded here, so registerHeroScreens has to run first.
template <class Screen>
PickScreen<Screen> pickScreen(GameObject& area, const MenuLayout& layout, const PickScreenLook& look) {
    RectTransform& column = screenColumn(area, look.name);
    auto* screen = column.gameObject().addComponent<Screen>();
    screen->gridTemplate = eng::Resources::load(look.gridPath);
    ribbon(column.gameObject(), look.title, 0, layout.ribbonHeight);

    float buttonH = PickScreen<Screen>::kButtonHeight;
    // One gap below the button row and one above it.
    float listBottom = buttonH + layout.gap * 2;
    // Two rows of cells, the gap of 12 between them and 42 units more: 2 * 214 + 54 = 482 for
    // heroes, 2 * 184 + 54 = 422 for maps. The 12 is written out, so a new vertical spacing in a
    // look must be changed here too.
    float listH = 2 * look.cell.y + 12 + 16 + 26;
    RectTransform& view = listRoomAtFoot(column.gameObject(), listBottom, listH);
    ScrollList list = scrollGrid(view, look.cell, look.spacing, look.columns);
    screen->content = list.content;
    float countBottom = listBottom + listH + 4;
    screen->unlockText = &countLine(footBand(column.gameObject(), "CountLine", countBottom, 44, 12), look.countCaption);

    // The panel has no height of its own: it stretches from above the count line to below the
    // ribbon and takes up any change in screen height. For heroes with a gap of 12, the list
    // starts at 136, the count line at 622 and the panel at 622 + 44 + 6 = 672 from the foot.
    RectTransform& panel =
        fill(column.gameObject(), "Detail", 0, countBottom + 44 + layout.gap / 2, 0, layout.ribbonHeight + layout.gap);
    image(panel, "ui_panel_dark", Image::Type::Sliced);
    return {column, screen, panel};
}

} // namespace

void buildHeroScreen(GameObject& area, const MenuLayout& layout) {
    const PickScreen<HeroUI> frame = pickScreen<HeroUI>(
        area, layout, {"HeroUI", kHeroGridPath, "HEROES", kHeroCell, {10, 12}, 4, "Heroes unlocked"});
    RectTransform& column = frame.column;
    HeroUI* screen = frame.screen;
    RectTransform& panel = frame.panel;
    const float buttonH = PickScreen<HeroUI>::kButtonHeight;
    // The portrait stands on the panel's foot, as tall as the panel allows,
    // in a warm glow.
    const float kPortraitWidth = layout.panelHeight > 300 ? 390 : 300;
    RectTransform& glow = place(panel.gameObject(), "Glow", {0, 0}, {20, 12}, {kPortraitWidth, kPortraitWidth * 0.66f});
    picture(glow, "menu_spotlight", false);
    // Made by hand and not with place, because its height must stretch with the panel.
    GameObject* portraitObject = column.scene().createObject("HeroIcon", &panel.transform());
    RectTransform& portrait = RectTransform::of(*portraitObject);
    // Both anchors lie on the panel's left edge, one at the foot and one at the top, so the height
    // in setSizeDelta is a difference: the portrait is 30 lower than the panel.
    portrait.setAnchors({0, 0}, {0, 1});
    portrait.setPivot({0.5f, 0});
    portrait.setSizeDelta({kPortraitWidth, -30});
    // The pivot is at the middle of the foot, so x needs half the width. At 390 the centre is 215,
    // the portrait spans 20 to 410 like the glow behind it, and the text starts at 426. Standing
    // 12 above the foot, it has 18 left at the top.
    portrait.setAnchoredPosition({20 + kPortraitWidth / 2, 12});
    screen->heroIcon = &picture(portrait);
    float textX = 20 + kPortraitWidth + 16;
    RectTransform& name = place(panel.gameObject(), "Name", {0, 1}, {textX, -34}, {kColumnWidth - textX - 30, 56});
    screen->nameText = &label(name, "", 44, kFlame, UiAlignment::MiddleLeft, true, 3);
    RectTransform& desc = fill(panel.gameObject(), "Desc", textX, 30, 30, 100);
    screen->descText = &label(desc, "", 28, kCreamShade, UiAlignment::UpperLeft);
    screen->descText->shrinkToFit = true;

    // One gap above the foot with the shared height, which is just the room that pickScreen kept
    // below the list.
    RectTransform& next = place(column.gameObject(), "NextButton", {0.5f, 0}, {0, layout.gap}, {320, buttonH});
    button(next, "orange", "NEXT", 46).onClick.addListener(screen, &HeroUI::next);
}

void buildMapScreen(GameObject& area, const MenuLayout& layout) {
    const PickScreen<MapUI> frame =
        pickScreen<MapUI>(area, layout, {"MapUI", kMapGridPath, "MAPS", kMapCell, {12, 12}, 3, "Maps unlocked"});
    RectTransform& column = frame.column;
    MapUI* screen = frame.screen;
    RectTransform& panel = frame.panel;
    const float buttonH = PickScreen<MapUI>::kButtonHeight;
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

    // Offsets are from the column's middle to each button's middle: BACK spans -300 to -80 and
    // START -60 to 260, so 20 units lie between them.
    RectTransform& back = place(column.gameObject(), "BackButton", {0.5f, 0}, {-190, layout.gap}, {220, buttonH});
    button(back, "grey", "BACK", 40).onClick.addListener(screen, &MapUI::back);
    RectTransform& start = place(column.gameObject(), "StartButton", {0.5f, 0}, {100, layout.gap}, {320, buttonH});
    // START is wired to the screen's next method, as NEXT is on the hero screen.
    button(start, "orange", "START", 46).onClick.addListener(screen, &MapUI::next);
}

// Must run before either screen is built, since pickScreen loads these paths for the cell
// templates.
void registerHeroScreens() {
    eng::Resources::add(kHeroGridPath, &buildHeroGrid);
    eng::Resources::add(kMapGridPath, &buildMapGrid);
}

} // namespace cf
