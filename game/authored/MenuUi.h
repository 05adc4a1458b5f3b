#pragma once
// Builders shared by the authored menu screens: elements placed by anchors,
// the skin's images, labels, buttons and scrolling lists, in canvas units of
// the 750x1624 reference screen.
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAlignment.h"

#include <string>
#include <vector>

namespace eng {
class GridLayoutGroup;
class ScrollRect;
class Scrollbar;
struct Sprite;
} // namespace eng

namespace cf::menuUi {

// The interface palette (the art cooker's colours).
inline constexpr eng::Color kCharcoalDeep = eng::Color::hex(0x1b1515);
inline constexpr eng::Color kCharcoal = eng::Color::hex(0x362c2b);
inline constexpr eng::Color kInk = eng::Color::hex(0x241714);
inline constexpr eng::Color kCream = eng::Color::hex(0xf8ebcf);
inline constexpr eng::Color kCreamShade = eng::Color::hex(0xe2cba3);
inline constexpr eng::Color kTan = eng::Color::hex(0xa8845d);
inline constexpr eng::Color kFlame = eng::Color::hex(0xffd66b);
inline constexpr eng::Color kEmber = eng::Color::hex(0xf27a24);
inline constexpr eng::Color kGrey = eng::Color::hex(0x8d8985);
inline constexpr eng::Color kRed = eng::Color::hex(0xff7a6e);

const eng::Sprite* art(const std::string& name);

// A canvas of its own (`order` among the canvases) holding one screen that
// covers it whole: the charcoal ground, which also keeps taps off what lies
// below, and the menu's backdrop glow. Returns the screen's root; the
// canvas is its parent.
eng::RectTransform& coveringScreen(eng::Scene& scene, const char* canvasName, int order, const char* screenName);

// A child with both anchors and the pivot at `anchor` of the parent.
eng::RectTransform& place(eng::GameObject& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 offset,
                          eng::Vec2 size);
// A child filling the parent inside the margins.
eng::RectTransform& fill(eng::GameObject& parent, const std::string& name, float left = 0, float bottom = 0,
                         float right = 0, float top = 0);
// A child spanning the parent's width (inset by `side`), `top` units below its
// top edge, `height` tall.
eng::RectTransform& band(eng::GameObject& parent, const std::string& name, float top, float height, float side = 0);

eng::Image& image(eng::RectTransform& rt, const std::string& sprite, eng::Image::Type type = eng::Image::Type::Simple,
                  eng::Color color = eng::Color::white());
// An image that never takes the pointer (icons, decorations). Without a
// sprite name it stays off until a screen gives it a picture.
eng::Image& picture(eng::RectTransform& rt, const std::string& sprite = "", bool preserveAspect = true);
eng::Text& label(eng::RectTransform& rt, const std::string& text, float size, eng::Color color,
                 eng::UiAlignment alignment, bool bold = false, float outline = 0.0f);

// A skin button ("orange", "teal", "grey") with its pressed and disabled
// faces, a caption and the press-and-hover scale.
eng::Button& button(eng::RectTransform& rt, const std::string& colour, const std::string& caption, float textSize = 40);
// A cell's invisible button over its whole box.
eng::Button& cellButton(eng::RectTransform& rt, eng::Image& face);

// The title ribbon at the top of a screen.
void ribbon(eng::GameObject& parent, const std::string& title, float top, float height);

// A question over the whole of `parent` (a screen of its own, hidden until
// shown): the question, a line on what it means, and two buttons; the one
// that goes ahead (grey, left) and the one that keeps things as they are
// (orange, right).
struct Confirmation {
    eng::GameObject* root = nullptr;
    eng::Button* yes = nullptr;
    eng::Button* no = nullptr;
};
Confirmation confirmation(eng::GameObject& parent, const std::string& name, const std::string& question,
                          const std::string& note, const std::string& yesName, const std::string& yesCaption,
                          const std::string& noName, const std::string& noCaption);

// A masked scroll view filling `view` with a grid content; returns the
// content (the cells' parent).
struct ScrollList {
    eng::GameObject* content = nullptr;
    eng::ScrollRect* scroll = nullptr;
    eng::GridLayoutGroup* grid = nullptr;
};
ScrollList scrollGrid(eng::RectTransform& view, eng::Vec2 cellSize, eng::Vec2 spacing, int columns);
// A vertical scrollbar at the right edge of `parent`, `top` and `bottom`
// units from its edges.
eng::Scrollbar& verticalScrollbar(eng::GameObject& parent, float top, float bottom);

// Content of every menu screen: a column this wide at the centre of its room.
inline constexpr float kColumnWidth = 710;

// A list cell: an object `size` big holding the cell component T, drawn on
// the sliced cell frame with an invisible button over its whole box.
template <class T>
struct CellFrame {
    eng::GameObject* root;
    T* cell;
    eng::Image* bg;
    eng::Button* button;
};
template <class T>
CellFrame<T> cellFrame(eng::Scene& scene, const char* name, eng::Vec2 size) {
    eng::GameObject* root = scene.createObject(name);
    eng::RectTransform& rt = eng::RectTransform::of(*root);
    rt.setSizeDelta(size);
    T* cell = root->addComponent<T>();
    eng::Image& bg = image(rt, "ui_cell", eng::Image::Type::Sliced);
    return {root, cell, &bg, &cellButton(rt, bg)};
}

// The three cell looks: normal, chosen, locked.
std::vector<const eng::Sprite*> cellLooks();
// A cell frame in the three looks whose whole box calls T::click.
template <class T>
CellFrame<T> clickableCell(eng::Scene& scene, const char* name, eng::Vec2 size) {
    const CellFrame<T> frame = cellFrame<T>(scene, name, size);
    frame.cell->bg = frame.bg;
    frame.cell->bgStateSpriteList = cellLooks();
    frame.button->onClick.addListener(frame.cell, &T::click);
    return frame;
}
// A screen's column (marked as a screen root): the room's full height,
// kColumnWidth wide, centred.
eng::RectTransform& screenColumn(eng::GameObject& area, const char* name);
// "Caption ....... 1/8" written into the line's box; returns the count's text.
eng::Text& countLine(eng::RectTransform& line, const char* caption);
// A line box `height` tall, `bottom` units above the parent's foot, spanning
// its width (inset by `side`).
eng::RectTransform& footBand(eng::GameObject& parent, const std::string& name, float bottom, float height,
                             float side = 0);
// A list's dark room from `top` below the column's top down to `bottom`
// above its foot; returns the view inside it.
eng::RectTransform& listRoom(eng::GameObject& column, float top, float bottom);
// The same room at a fixed height, `bottom` units above the column's foot.
eng::RectTransform& listRoomAtFoot(eng::GameObject& column, float bottom, float height);
// A dark panel `top` units below the column's top holding the chosen thing's
// picture and texts.
eng::RectTransform& detailPanel(eng::GameObject& column, float top, float height);

} // namespace cf::menuUi
