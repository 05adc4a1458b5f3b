// The talent, achievement and book screens and their cells.
#include "authored/MenuScreens.h"
#include "authored/MenuUi.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "screens/AchievementGrid.h"
#include "screens/AchievementUI.h"
#include "screens/BookGrid.h"
#include "screens/BookUI.h"
#include "screens/NormalScrollControl.h"
#include "screens/TalentGrid.h"
#include "screens/TalentUI.h"

namespace cf {
namespace {

using eng::GameObject;
using eng::Image;
using eng::RectTransform;
using eng::UiAlignment;
using eng::Vec2;
using namespace menuUi;

// Each cell size is used twice: for the frame of the cell template and for the step of the scroll
// grid that shows it. Both must use the same constant or the cells would overlap or drift apart.
// Three talent cells with gaps of 8 take 3 * 224 + 2 * 8 = 688 units across.
constexpr Vec2 kTalentCell{224, 178};
constexpr Vec2 kAchievementRow{650, 128};
constexpr Vec2 kBookCell{126, 126};
constexpr int kTalentMarks = 5; // the largest maxLevel of the talent table

// registerCollectionScreens adds this builder under the path that buildTalentScreen loads as its
// gridTemplate. The builder makes the parts and hands the cell pointers to them; texts and the
// main icon start empty.
GameObject* buildTalentGrid(eng::Scene& scene) {
    const CellFrame<TalentGrid> frame = cellFrame<TalentGrid>(scene, "TalentGrid", kTalentCell);
    GameObject* root = frame.root;
    TalentGrid* cell = frame.cell;
    cell->bg = frame.bg;
    // The order counts: the plain look is at index 0 and the selected look at index 1.
    cell->bgStateSpriteList = {art("ui_cell"), art("ui_cell_selected")};
    cell->btn = frame.button;
    cell->btn->onClick.addListener(cell, &TalentGrid::click);
    RectTransform& icon = place(*root, "Icon", {0.5f, 1}, {0, -10}, {96, 96});
    cell->icon = &picture(icon);
    RectTransform& name = place(*root, "Name", {0.5f, 1}, {0, -104}, {214, 34});
    cell->nameText = &label(name, "", 26, kCream, UiAlignment::MiddleCenter, true, 2.5f);
    // Text and outline are one and the same label here, so whatever is done through either field
    // lands on the same object.
    cell->nameTextOutLine = cell->nameText;
    cell->nameNormalColor = kCream;
    cell->nameLineOutNormalColor = kInk;
    cell->nameChooseColor = kFlame;
    cell->nameLineOutChooseColor = kInk;

    RectTransform& marks = place(*root, "Levels", {0.5f, 0}, {0, 10}, {200, 30});
    // The row places the marks itself, which is why they are created below without positions. Five
    // marks of 30 with four gaps of 6 need 174 of the 200 units.
    auto* row = marks.gameObject().addComponent<eng::HorizontalLayoutGroup>();
    row->spacing = 6;
    row->childAlignment = UiAlignment::MiddleCenter;
    // Each mark has the unlit pip as its own picture and the lit one as a child laid over it. The
    // child is the toggle's graphic, so switching the toggle shows or hides the light while the
    // unlit pip stays beneath. Marks enter toggleList from Level1 upward, so index k belongs to
    // the object named k + 1.
    for (int k = 0; k < kTalentMarks; ++k) {
        RectTransform& pip = place(marks.gameObject(), "Level" + std::to_string(k + 1), {0, 0}, {}, {30, 30});
        picture(pip, "ui_pip_off");
        RectTransform& lit = fill(pip.gameObject(), "On");
        auto* toggle = pip.gameObject().addComponent<eng::Toggle>();
        toggle->graphic = &picture(lit, "ui_pip_on");
        // No tint on press or hover; the lit graphic alone tells the state.
        toggle->transition = eng::Selectable::Transition::None;
        cell->toggleList.emplace_back(toggle);
    }
    return root;
}

// Unlike the talent cell, this one comes from clickableCell, and no background or click listener
// is set by hand here.
GameObject* buildAchievementGrid(eng::Scene& scene) {
    const CellFrame<AchievementGrid> frame = clickableCell<AchievementGrid>(scene, "AchievementGrid", kAchievementRow);
    GameObject* root = frame.root;
    AchievementGrid* cell = frame.cell;
    RectTransform& badge = place(*root, "Icon", {0, 0.5f}, {16, 0}, {100, 100});
    cell->icon = &picture(badge);
    // The side insets keep the text between the two pictures: 132 is the badge's 16 + 100 plus a
    // gap of 16, and 140 is the slot's 16 + 104 plus a gap of 20. That leaves 378 of the 650 units
    // for the text, which shrinks when it is longer than that allows.
    RectTransform& desc = fill(*root, "Desc", 132, 14, 140, 14);
    cell->descText = &label(desc, "", 27, kCream, UiAlignment::MiddleLeft, true, 2);
    cell->descText->shrinkToFit = true;
    cell->descTextOutLine = cell->descText;
    cell->descNormalColor = kCream;
    cell->descChooseColor = kFlame;
    cell->descLineOutChooseColor = kInk;
    cell->descLockNormalColor = kGrey;
    RectTransform& slot = place(*root, "UnlockSlot", {1, 0.5f}, {-16, 0}, {104, 104});
    picture(slot, "menu_unlock_slot");
    // The icon is a child of the slot, so it moves with it. At 76 within 104 it leaves a rim of 14
    // on each side.
    RectTransform& unlock = place(slot.gameObject(), "UnlockIcon", {0.5f, 0.5f}, {0, 0}, {76, 76});
    cell->unlockIcon = &picture(unlock);
    return root;
}

GameObject* buildBookGrid(eng::Scene& scene) {
    const CellFrame<BookGrid> frame = clickableCell<BookGrid>(scene, "BookGrid", kBookCell);
    GameObject* root = frame.root;
    BookGrid* cell = frame.cell;
    // Raised by 3, the icon has 22 units below it and 16 above within the cell of 126.
    RectTransform& icon = place(*root, "Icon", {0.5f, 0.5f}, {0, 3}, {88, 88});
    cell->icon = &picture(icon);
    return root;
}

// Picture frame at the left of a detail panel; returns the picture's element.
RectTransform& panelPicture(RectTransform& panel, float side) {
    // The callers count on the left inset of 26: they start their text at 26 + side + 22. Change
    // it here and both textX sums must follow.
    RectTransform& frame = place(panel.gameObject(), "IconFrame", {0, 1}, {26, -26}, {side, side});
    // Sliced, so the border keeps its thickness at whatever side the caller asks for. The frame
    // takes no presses.
    image(frame, "ui_cell_selected", Image::Type::Sliced).raycastTarget = false;
    return fill(frame.gameObject(), "Icon", 18, 18, 18, 18);
}

} // namespace

void buildTalentScreen(GameObject& area, const MenuLayout& layout) {
    RectTransform& column = screenColumn(area, "TalentUI");
    auto* screen = column.gameObject().addComponent<TalentUI>();
    // The builder for this path is added by registerCollectionScreens, so that has to run before
    // the screen is built.
    screen->gridTemplate = eng::Resources::load(kTalentGridPath);
    ribbon(column.gameObject(), "TALENTS", 0, layout.ribbonHeight);

    float panelH = layout.panelHeight;
    RectTransform& panel = detailPanel(column.gameObject(), layout.ribbonHeight + layout.gap, panelH);
    const float buttonH = 100; // 44 points on a 360 x 640 phone
    // The 66 is the inset of 26 above the picture plus 40 that, with buttonH, keeps it clear of
    // the foot row. A panel of 400 gives a side of 234, so the picture ends 140 above the panel's
    // foot, while the buttons reach up to 126. The text column then starts at 26 + 234 + 22 = 282.
    float side = panelH - buttonH - 66;
    screen->chooseIcon = &picture(panelPicture(panel, side));
    float textX = 26 + side + 22;
    RectTransform& name = place(panel.gameObject(), "Name", {0, 1}, {textX, -24}, {kColumnWidth - textX - 28, 50});
    screen->nameText = &label(name, "", 40, kFlame, UiAlignment::MiddleLeft, true, 3);
    // The bottom inset of buttonH + 40 ends the text level with the picture's lower edge; the top
    // inset of 80 clears the name, which ends at 74.
    RectTransform& desc = fill(panel.gameObject(), "Desc", textX, buttonH + 40, 28, 80);
    screen->descText = &label(desc, "", 27, kCreamShade, UiAlignment::UpperLeft);
    screen->descText->shrinkToFit = true; // short screens leave the talent's text little room

    // The sum centres the icon of 52 on the price text beside it: 30 + (100 - 52) / 2 = 54, so
    // both have their middle 80 above the panel's foot.
    RectTransform& priceIcon = place(panel.gameObject(), "PriceIcon", {0, 0}, {34, 30 + (buttonH - 52) / 2}, {52, 52});
    screen->priceIcon = &picture(priceIcon, "ui_coin");
    // Index 0 and priceColor1 match the look the icon and text are created with; index 1 and
    // priceColor2 are the other pair.
    screen->priceIconList = {art("ui_coin"), art("menu_coin_short")};
    RectTransform& price = place(panel.gameObject(), "Price", {0, 0}, {96, 30}, {170, buttonH});
    screen->priceText = &label(price, "", 40, kFlame, UiAlignment::MiddleLeft, true, 3);
    screen->priceColor1 = kFlame;
    screen->priceColor2 = kRed;
    // Offsets run leftward from the panel's right edge: the buy button takes 28 to 264, so 276
    // leaves a gap of 12 between the two.
    RectTransform& reset = place(panel.gameObject(), "ResetButton", {1, 0}, {-276, 26}, {176, buttonH});
    screen->resetBtn = &button(reset, "grey", "RESET", 32);
    screen->resetBtn->onClick.addListener(screen, &TalentUI::resetTalent);
    RectTransform& buy = place(panel.gameObject(), "BuyButton", {1, 0}, {-28, 26}, {236, buttonH});
    screen->buyBtn = &button(buy, "orange", "UPGRADE", 34);
    screen->buyBtn->onClick.addListener(screen, &TalentUI::buyTalent);

    // Two gaps are counted, one between ribbon and panel and one between panel and list. A ribbon
    // of 90, gaps of 12 and a panel of 400 put the list at 514.
    float listTop = layout.ribbonHeight + layout.gap * 2 + panelH;
    RectTransform& view = listRoom(column.gameObject(), listTop, layout.gap);
    ScrollList list = scrollGrid(view, kTalentCell, {8, 10}, 3);
    screen->content = list.content;
}

void buildAchievementScreen(GameObject& area, const MenuLayout& layout) {
    RectTransform& column = screenColumn(area, "AchievementUI");
    auto* screen = column.gameObject().addComponent<AchievementUI>();
    screen->gridTemplate = eng::Resources::load(kAchievementGridPath);
    ribbon(column.gameObject(), "ACHIEVEMENTS", 0, layout.ribbonHeight);
    float countTop = layout.ribbonHeight + layout.gap;
    screen->unlockAmountText = &countLine(band(column.gameObject(), "CountLine", countTop, 44, 12), "Achievements met");
    // The count line is 44 high, so starting the list 52 below its top leaves 8 units between
    // them.
    RectTransform& view = listRoom(column.gameObject(), countTop + 52, layout.gap);
    view.stretchToParent(10, 14, 44, 12); // room for the scrollbar at the right
    ScrollList list = scrollGrid(view, kAchievementRow, {0, 10}, 1);
    screen->content = list.content;
    // The bar hangs on the view's parent, as a neighbour of the view and not a part of it, so it
    // stands in the 44 units kept free at the right and does not scroll with the rows.
    eng::Scrollbar& bar = verticalScrollbar(view.transform().parent()->gameObject(), 22, 22);
    bar.direction = eng::Scrollbar::Direction::TopToBottom;
    // Nothing else here ties the list to the bar: the coupling holds both, and the screen reaches
    // them through it.
    auto* coupling = column.gameObject().addComponent<NormalScrollControl>();
    coupling->scrollRect = list.scroll;
    coupling->scrollbar = &bar;
    screen->normalScrollControl = coupling;
}

void buildBookScreen(GameObject& area, const MenuLayout& layout) {
    RectTransform& column = screenColumn(area, "BookUI");
    auto* screen = column.gameObject().addComponent<BookUI>();
    screen->gridTemplate = eng::Resources::load(kBookGridPath);
    ribbon(column.gameObject(), "COLLECTION", 0, layout.ribbonHeight);

    // This panel has no button row and is 40 lower than the talent panel, which gives the list
    // that much more room.
    float panelH = layout.panelHeight - 40;
    RectTransform& panel = detailPanel(column.gameObject(), layout.ribbonHeight + layout.gap, panelH);
    // The 52 is an inset of 26 above and below the picture. With a layout panel of 400, panelH is
    // 360, side is 308 and the text starts at 356.
    float side = panelH - 52;
    screen->chooseIcon = &picture(panelPicture(panel, side));
    float textX = 26 + side + 22;
    RectTransform& name = place(panel.gameObject(), "Name", {0, 1}, {textX, -24}, {kColumnWidth - textX - 28, 50});
    screen->nameText = &label(name, "", 40, kFlame, UiAlignment::MiddleLeft, true, 3);
    // The bottom inset of 60 keeps the description above the condition line, which takes 20 to 56
    // from the panel's foot.
    RectTransform& desc = fill(panel.gameObject(), "Desc", textX, 60, 28, 80);
    screen->descText = &label(desc, "", 26, kCreamShade, UiAlignment::UpperLeft);
    screen->descText->shrinkToFit = true;
    RectTransform& condition = place(panel.gameObject(), "Condition", {0, 0}, {textX, 20}, {400, 36});
    screen->conditionText = &label(condition, "", 24, kTan, UiAlignment::MiddleLeft);

    float countTop = layout.ribbonHeight + layout.gap * 2 + panelH;
    screen->unlockAmountText = &countLine(band(column.gameObject(), "CountLine", countTop, 44, 12), "Pages found");
    RectTransform& view = listRoom(column.gameObject(), countTop + 52, layout.gap);
    // Five cells and four gaps make 5 * 126 + 4 * 10 = 670 units across.
    ScrollList list = scrollGrid(view, kBookCell, {10, 10}, 5);
    screen->content = list.content;
}

// Hands over builders and not finished objects, since each needs a scene to build in. The paths
// must be the ones the screens load.
void registerCollectionScreens() {
    eng::Resources::add(kTalentGridPath, &buildTalentGrid);
    eng::Resources::add(kAchievementGridPath, &buildAchievementGrid);
    eng::Resources::add(kBookGridPath, &buildBookGrid);
}

} // namespace cf
