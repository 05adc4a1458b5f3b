/*
 * Builds the UI objects of the menu screens out of a few layout helpers: place, fill, band and
 * footBand create a named child and set its anchors, size and position. The other builders put
 * images, texts and buttons on the rectangles these return, and larger pieces such as scrollGrid,
 * confirmation and coveringScreen combine both. Nothing is kept between calls: the objects live in
 * the scene, and the caller gets references or pointers to wire up. Y counts upwards, so a
 * distance below a top edge is negated before it is set.
 */
#include "authored/MenuUi.h"

#include "engine/core/Scene.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "screens/ButtonScale.h"
#include "screens/ScreenRoot.h"

namespace cf::menuUi {

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::RectTransform;
using eng::UiAlignment;
using eng::Vec2;

const eng::Sprite* art(const std::string& name) { return eng::SpriteAtlas::get(name); }

// Because the pivot equals the anchor, the offset runs from a point of the parent to the same
// point of the child. With anchor {1, 1} and offset {-14, -14} the child's top right corner lies
// 14 units in from the parent's top right corner, whatever the child's size.
RectTransform& place(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size) {
    GameObject* o = parent.scene().createObject(name, &parent.transform());
    RectTransform& rt = RectTransform::of(*o);
    rt.setAnchors(anchor, anchor);
    rt.setPivot(anchor);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(offset);
    return rt;
}

RectTransform& coveringScreen(eng::Scene& scene, const char* canvasName, int order, const char* screenName) {
    GameObject* canvas = scene.createObject(canvasName);
    canvas->addComponent<eng::Canvas>()->sortOrder = order;
    RectTransform::of(*canvas);
    RectTransform& root = fill(*canvas, screenName);
    root.gameObject().addComponent<ScreenRoot>();
    image(root, "ui_white", Image::Type::Simple, kCharcoalDeep);
    // The glow comes after the ground, as a child of it, and is a picture, so the pointer passes
    // through it to the ground image.
    RectTransform& glow = fill(root.gameObject(), "Backdrop");
    picture(glow, "menu_backdrop", false);
    return root;
}

// The margins go left, bottom, right, top, so the vertical pair is split. Negative margins let the
// child reach beyond its parent, which the pause and result screens use.
RectTransform& fill(GameObject& parent, const std::string& name, float left, float bottom, float right, float top) {
    GameObject* o = parent.scene().createObject(name, &parent.transform());
    RectTransform& rt = RectTransform::of(*o);
    rt.stretchToParent(left, bottom, right, top);
    return rt;
}

RectTransform& band(GameObject& parent, const std::string& name, float top, float height, float side) {
    GameObject* o = parent.scene().createObject(name, &parent.transform());
    RectTransform& rt = RectTransform::of(*o);
    rt.setAnchors({0, 1}, {1, 1});
    rt.setPivot({0.5f, 1});
    // The anchors span the parent's width, so the x size is a difference from that width: a side
    // of 40 in a 620 wide card gives 620 - 80 = 540.
    rt.setSizeDelta({-2 * side, height});
    rt.setAnchoredPosition({0, -top});
    return rt;
}

// Adds a new Image component on every call, so call it once per object. It leaves raycastTarget
// alone; callers that want a decoration turn it off on the returned image.
Image& image(RectTransform& rt, const std::string& sprite, Image::Type type, Color color) {
    Image* i = rt.gameObject().addComponent<Image>();
    i->sprite = art(sprite);
    i->type = type;
    i->color = color;
    return *i;
}

Image& picture(RectTransform& rt, const std::string& sprite, bool preserveAspect) {
    // An empty name skips the atlas lookup. The component is then switched off, so whoever assigns
    // the sprite later also has to enable it.
    Image& i = sprite.empty() ? *rt.gameObject().addComponent<Image>() : image(rt, sprite);
    if (sprite.empty()) i.setEnabled(false);
    i.raycastTarget = false;
    i.preserveAspect = preserveAspect;
    return i;
}

eng::Text& label(RectTransform& rt, const std::string& text, float size, Color color, eng::UiAlignment alignment,
                 bool bold, float outline) {
    eng::Text* t = rt.gameObject().addComponent<eng::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = alignment;
    t->bold = bold;
    t->outlineWidth = outline;
    // The outline colour is fixed to the ink tone; callers choose only the width, and the default
    // of 0 asks for none.
    t->outlineColor = kInk;
    return *t;
}

// The colour word is part of the sprite names: "orange" needs ui_button_orange,
// ui_button_orange_pressed and ui_button_orange_disabled in the atlas.
eng::Button& button(RectTransform& rt, const std::string& colour, const std::string& caption, float textSize) {
    Image& face = image(rt, "ui_button_" + colour, Image::Type::Sliced);
    auto* b = rt.gameObject().addComponent<eng::Button>();
    b->transition = eng::Selectable::Transition::ColorTintAndSpriteSwap;
    // Hovering has no sprite of its own here and shows by a tint alone. The pressed and disabled
    // states swap the sprite, so their tint stays white to leave those faces as drawn.
    b->colors.highlighted = Color::hex(0xfff4e6);
    b->colors.pressed = Color::white();
    b->colors.disabled = Color::white();
    b->sprites.pressed = art("ui_button_" + colour + "_pressed");
    b->sprites.disabled = art("ui_button_" + colour + "_disabled");
    b->targetGraphic = &face;
    rt.gameObject().addComponent<ButtonScale>();
    // Equal margins keep the box centred, so the position set next is a plain shift: 10 below and
    // 10 above become 16 and 4. With unequal margins that call would overwrite the offset they
    // produce.
    RectTransform& text = fill(rt.gameObject(), "Label", 12, 10, 12, 10);
    text.setAnchoredPosition({0, 6}); // the face's lip takes the bottom pixels
    label(text, caption, textSize, kCream, eng::UiAlignment::MiddleCenter, true, 3);
    return *b;
}

// Has no pressed or disabled sprites, so pressing shows as a darker tint on the face. The face
// must remain a raycast target, or the button gets no taps through it.
eng::Button& cellButton(RectTransform& rt, Image& face) {
    auto* b = rt.gameObject().addComponent<eng::Button>();
    b->targetGraphic = &face;
    b->colors.highlighted = Color::hex(0xfff4e6);
    b->colors.pressed = Color::hex(0xd8ccc0);
    b->colors.disabled = Color::white();
    return *b;
}

void ribbon(GameObject& parent, const std::string& title, float top, float height) {
    // A negative top lifts the ribbon above its parent: -46 gives an offset of +46, so it sticks
    // out over the panel's upper edge.
    RectTransform& rt = place(parent, "Ribbon", {0.5f, 1}, {0, -top}, {560, height});
    image(rt, "ui_ribbon", Image::Type::Sliced).raycastTarget = false;
    RectTransform& text = fill(rt.gameObject(), "Title");
    // The shift and the font size follow the height, so the title keeps its proportions: a ribbon
    // 100 tall gets a 42 unit font raised by 7.
    text.setAnchoredPosition({0, height * 0.07f});
    label(text, title, height * 0.42f, kCream, eng::UiAlignment::MiddleCenter, true, 3.5f);
}

// The view clips and takes the drags, while a separate Content child holds the cells and moves.
// The caller adds cells to the returned content, and the grid places them in the given number of
// columns.
ScrollList scrollGrid(RectTransform& view, Vec2 cellSize, Vec2 spacing, int columns) {
    ScrollList list;
    view.gameObject().addComponent<eng::RectMask>();
    // The view itself catches drags in the gaps between cells.
    image(view, "ui_white", Image::Type::Simple, Color::clear());
    list.scroll = view.gameObject().addComponent<eng::ScrollRect>();
    list.scroll->horizontal = false;
    list.scroll->movementType = eng::ScrollRect::MovementType::Elastic;
    GameObject* content = view.gameObject().scene().createObject("Content", &view.transform());
    RectTransform& crt = RectTransform::of(*content);
    // Content hangs from the view's top edge with its pivot there, so added rows extend it
    // downwards and the first row stays at the top. Its width follows the view.
    crt.setAnchors({0, 1}, {1, 1});
    crt.setPivot({0.5f, 1});
    crt.setSizeDelta({0, 0});
    crt.setAnchoredPosition({0, 0});
    list.grid = content->addComponent<eng::GridLayoutGroup>();
    list.grid->cellSize = cellSize;
    list.grid->spacing = spacing;
    list.grid->padding = {8, 8, 8, 8};
    list.grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
    list.grid->constraintCount = columns;
    list.grid->childAlignment = eng::UiAlignment::UpperCenter;
    // The height starts at 0 and is taken from the grid's preferred size, so no caller has to work
    // it out from the number of rows.
    content->addComponent<eng::ContentSizeFitter>()->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
    list.scroll->content = &crt;
    list.content = content;
    return list;
}

eng::Scrollbar& verticalScrollbar(GameObject& parent, float top, float bottom) {
    GameObject* o = parent.scene().createObject("Scrollbar", &parent.transform());
    RectTransform& track = RectTransform::of(*o);
    track.setAnchors({1, 0}, {1, 1});
    track.setPivot({1, 0.5f});
    // With top 100 and bottom 40 in a parent 1000 tall, the track is 1000 - 140 = 860 tall and its
    // centre moves by (40 - 100) / 2 = -30. It then runs from 40 to 900, which leaves the 100
    // above.
    track.setSizeDelta({24, -(top + bottom)});
    track.setAnchoredPosition({-6, (bottom - top) / 2});
    image(track, "ui_scrollbar_track", Image::Type::Sliced);
    auto* bar = o->addComponent<eng::Scrollbar>();
    RectTransform& handle = fill(*o, "Handle");
    handle.setSizeDelta({0, 0});
    image(handle, "ui_scrollbar_handle", Image::Type::Sliced);
    bar->handleRect = &handle;
    bar->targetGraphic = handle.gameObject().getComponent<Image>();
    return *bar;
}

// Content of every screen: a column this wide at the centre of the room.
std::vector<const eng::Sprite*> cellLooks() { return {art("ui_cell"), art("ui_cell_selected"), art("ui_cell_locked")}; }

// The screen's column: full height of the room, kColumnWidth wide, centred.
RectTransform& screenColumn(GameObject& area, const char* name) {
    GameObject* o = area.scene().createObject(name, &area.transform());
    RectTransform& rt = RectTransform::of(*o);
    rt.setAnchors({0.5f, 0}, {0.5f, 1});
    rt.setPivot({0.5f, 0.5f});
    // The two axes read differently: the x anchors coincide, so the width is absolute, while the y
    // anchors stretch, so 0 means the full height of the area.
    rt.setSizeDelta({kColumnWidth, 0});
    rt.setAnchoredPosition({0, 0});
    o->addComponent<ScreenRoot>();
    return rt;
}

// "Label ....... 1/8": a count line above a list; returns the count's text.
eng::Text& countLine(RectTransform& line, const char* caption) {
    // Caption and count both fill the whole line and are kept apart only by their alignment, so a
    // long caption would run into the count.
    RectTransform& left = fill(line.gameObject(), "Caption");
    label(left, caption, 28, kTan, UiAlignment::MiddleLeft, true, 2);
    RectTransform& right = fill(line.gameObject(), "Count");
    return label(right, "", 32, kFlame, UiAlignment::MiddleRight, true, 2.5f);
}

RectTransform& footBand(GameObject& parent, const std::string& name, float bottom, float height, float side) {
    GameObject* o = parent.scene().createObject(name, &parent.transform());
    RectTransform& rt = RectTransform::of(*o);
    rt.setAnchors({0, 0}, {1, 0});
    // The mirror of band: with the pivot on the lower edge, a positive bottom raises the box and a
    // taller one grows upwards.
    rt.setPivot({0.5f, 0});
    rt.setSizeDelta({-2 * side, height});
    rt.setAnchoredPosition({0, bottom});
    return rt;
}

RectTransform& listRoom(GameObject& column, float top, float bottom) {
    // Here top and bottom change places, since fill takes the bottom margin first.
    RectTransform& view = fill(column, "List", 0, bottom, 0, top);
    image(view, "ui_panel_dark", Image::Type::Sliced).raycastTarget = false;
    return fill(view.gameObject(), "View", 10, 14, 10, 12);
}

// A dark panel under the ribbon holding the chosen thing's picture and texts.
RectTransform& listRoomAtFoot(GameObject& column, float bottom, float height) {
    RectTransform& room = footBand(column, "List", bottom, height);
    image(room, "ui_panel_dark", Image::Type::Sliced).raycastTarget = false;
    // The view loses 14 below and 12 above, so a room 200 tall leaves 174 for the list.
    return fill(room.gameObject(), "View", 10, 14, 10, 12);
}

RectTransform& detailPanel(GameObject& column, float top, float height) {
    RectTransform& panel = band(column, "Detail", top, height);
    image(panel, "ui_panel_dark", Image::Type::Sliced);
    return panel;
}

// Builds the whole dialog, hides it and hands back its root and buttons. The caller adds the
// listeners and decides when to activate the root; no button closes it by itself.
Confirmation confirmation(eng::GameObject& parent, const std::string& name, const std::string& question,
                          const std::string& note, const std::string& yesName, const std::string& yesCaption,
                          const std::string& noName, const std::string& noCaption) {
    eng::RectTransform& root = fill(parent, name);
    root.gameObject().addComponent<ScreenRoot>();
    image(root, "ui_white", eng::Image::Type::Simple, eng::Color::black().withAlpha(0.6f));
    eng::RectTransform& card = place(root.gameObject(), "Panel", {0.5f, 0.5f}, {0, 0}, {620, 420});
    image(card, "ui_panel_dark", eng::Image::Type::Sliced);
    eng::RectTransform& ask = band(card.gameObject(), "Question", 50, 70, 40);
    label(ask, question, 40, kCream, eng::UiAlignment::MiddleCenter, true, 3);
    eng::RectTransform& line = band(card.gameObject(), "Note", 130, 90, 50);
    label(line, note, 26, kCreamShade, eng::UiAlignment::MiddleCenter);
    // Both buttons are centred 140 units off the middle and 250 wide, so each ends 15 short of it
    // and a gap of 30 remains. They take 276 to 380 of the card's 420 height, below the note that
    // ends at 220.
    eng::RectTransform& yes = place(card.gameObject(), yesName, {0.5f, 0}, {-140, 40}, {250, 104});
    eng::RectTransform& no = place(card.gameObject(), noName, {0.5f, 0}, {140, 40}, {250, 104});
    Confirmation made{&root.gameObject(), &button(yes, "grey", yesCaption, 38), &button(no, "orange", noCaption, 38)};
    // Hidden last, once all children are in place, so the parent screen starts without the
    // question over it.
    root.gameObject().setActive(false);
    return made;
}

} // namespace cf::menuUi
