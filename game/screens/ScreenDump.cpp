#include "screens/ScreenDump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/HudElement.h"
#include "screens/ScreenRoot.h"

#include <algorithm>
#include <functional>

namespace cf {
namespace {

using Json = nlohmann::json;

eng::Rect toReference(const eng::Rect& r) { return ScreenDump::referenceRect(r); }

std::optional<eng::Rect> intersect(const eng::Rect& a, const eng::Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Boxes that only touch have no common area: x ranges 0..10 and 10..20 give x0 = x1 = 10 and
    // so no result.
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return eng::Rect{x0, y0, x1 - x0, y1 - y0};
}

// `box` (screen pixels) cut by every mask above `rt`; none when nothing of it shows.
std::optional<eng::Rect> maskedRect(std::optional<eng::Rect> box, const eng::RectTransform& rt) {
    for (const eng::Transform* t = rt.transform().parent(); t && box; t = t->parent()) {
        const eng::GameObject& o = t->gameObject();
        if (!o.getComponent<eng::RectMask>()) continue;
        if (const auto* mask = o.getComponent<eng::RectTransform>()) box = intersect(*box, mask->screenRect());
    }
    return box;
}

// The element's box on screen cut by every mask above it and by the screen
// (or, with `byScreen` false, only by the masks); none when nothing of it shows.
std::optional<eng::Rect> visibleRect(const eng::RectTransform& rt, bool byScreen = true) {
    return maskedRect(byScreen ? intersect(rt.screenRect(), {0, 0, static_cast<float>(eng::Screen::width()),
                                                             static_cast<float>(eng::Screen::height())})
                               : std::optional<eng::Rect>(rt.screenRect()),
                      rt);
}

Json rectJson(const eng::Rect& r) {
    // Keeps one decimal: 12.34 becomes 123.4, rounds to 123 and gives 12.3.
    auto round1 = [](float v) { return std::round(v * 10.0f) / 10.0f; };
    return {{"x", round1(r.x)}, {"y", round1(r.y)}, {"w", round1(r.width)}, {"h", round1(r.height)}};
}

// The first non-empty text at or below the object (a button's caption).
std::string labelOf(const eng::GameObject& o) {
    std::vector<eng::Text*> texts;
    o.getComponentsInChildren<eng::Text>(texts);
    for (const eng::Text* t : texts)
        if (t->isActiveAndEnabled() && !t->text.empty()) return t->text;
    return "";
}

// One element of a screen (`kind`: "control", "scrollbar" or "hud"): `rect` is what shows (clipped by masks and the
// screen, reference pixels); `unclipped` the same cut by the masks only (what
// would show on a larger screen), `box` its whole box, however hidden.
Json elementJson(const eng::GameObject& o, const eng::Rect& shown, bool interactable, const char* kind) {
    Json e = {{"name", o.name()},
              {"label", labelOf(o)},
              {"rect", rectJson(shown)},
              {"interactable", interactable},
              {"kind", kind}};
    if (const auto* rt = o.getComponent<eng::RectTransform>()) {
        if (std::optional<eng::Rect> masked = visibleRect(*rt, false)) e["unclipped"] = rectJson(toReference(*masked));
        e["box"] = rectJson(toReference(rt->screenRect()));
    }
    return e;
}

// Walks the active objects of one screen, not entering the screens inside it.
void walkScreen(const eng::GameObject& o, bool isRoot, const std::function<void(const eng::GameObject&)>& visit) {
    if (!o.activeInHierarchy()) return;
    // The starting object has a ScreenRoot of its own, so isRoot lets it through. Further down a
    // ScreenRoot ends the branch, which keeps a nested screen's texts and controls out of the
    // outer screen's entry.
    if (!isRoot && o.getComponent<ScreenRoot>()) return;
    visit(o);
    for (const eng::Transform* child : o.transform().children()) walkScreen(child->gameObject(), false, visit);
}

// A canvas switched off (under the prompt to turn the phone) draws nothing
// and takes no tap: its screens are not seen.
bool onShownCanvas(const eng::GameObject& o) {
    for (const eng::Transform* t = &o.transform(); t; t = t->parent())
        if (const auto* canvas = t->gameObject().getComponent<eng::Canvas>(); canvas && !canvas->enabled())
            return false;
    return true;
}

// Where a screen root stands in a walk of the scene's roots in their order,
// each depth first (an object's own components, then its children in
// order): its roots' place in the scene, each object's place among its
// parent's children down to its own, and its place among its object's
// components. Walks meet screens in the order of these, compared item by
// item (an object's before its children's).
std::vector<size_t> walkOrder(const ScreenRoot& screen) {
    std::vector<size_t> order;
    const eng::GameObject& object = screen.gameObject();
    const auto& components = object.components();
    order.push_back(static_cast<size_t>(
        std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &screen; }) -
        components.begin()));
    const eng::Transform* t = &object.transform();
    for (; t->parent(); t = t->parent()) {
        const auto& siblings = t->parent()->children();
        order.push_back(static_cast<size_t>(std::find(siblings.begin(), siblings.end(), t) - siblings.begin()));
    }
    order.push_back(t->gameObject().sceneIndex());
    std::reverse(order.begin(), order.end());
    return order;
}

// The active scene's screen roots that are switched on and on a canvas
// that shows, in the order a walk of the scene meets them (found in
// ScreenRoot's list of the live ones: a walk of the whole scene went
// through the world's crowd on every look).
void forEachScreen(const std::function<void(const eng::GameObject&)>& visit) {
    eng::Scene* scene = eng::Scene::active();
    if (!scene) return;
    std::vector<std::pair<std::vector<size_t>, const ScreenRoot*>> shown;
    for (const ScreenRoot* s : ScreenRoot::all())
        if (&s->scene() == scene && s->isActiveAndEnabled()) shown.emplace_back(walkOrder(*s), s);
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, s] : shown)
        if (onShownCanvas(s->gameObject())) visit(s->gameObject());
}

template <class F>
void forEachControl(const eng::GameObject& screen, F&& visit) {
    walkScreen(screen, true, [&](const eng::GameObject& o) {
        const auto* control = o.getComponent<eng::Selectable>();
        const auto* rt = o.getComponent<eng::RectTransform>();
        // A control that is enabled but not interactable still gets through; the callers report
        // that state.
        if (!control || !control->isActiveAndEnabled() || !rt) return;
        if (std::optional<eng::Rect> box = visibleRect(*rt)) visit(o, *control, toReference(*box));
    });
}

// Every screen as capture() lists it; with `layout` false only its texts
// and controls (captureControls()).
Json captureScreens(bool layout) {
    Json screens = Json::array();
    forEachScreen([&](const eng::GameObject& screen) {
        Json texts = Json::array();
        Json textBoxes = Json::array();
        Json elements = Json::array();
        walkScreen(screen, true, [&](const eng::GameObject& o) {
            const auto* text = o.getComponent<eng::Text>();
            if (text && text->isActiveAndEnabled() && !text->text.empty()) {
                texts.push_back(text->text);
                // Where its lines lie against its own box (unclipped: a text
                // scrolled away still has to fit when it comes back), and
                // `shown`, its lines cut by the masks only (none when scrolled
                // out of view), for whether they reach past the screen.
                if (layout && text->color.a > 0.0f) {
                    const eng::Rect lines = text->laidOutRect();
                    Json box = {{"text", text->text},
                                {"rect", rectJson(toReference(lines))},
                                {"frame", rectJson(toReference(text->rectTransform().screenRect()))}};
                    if (std::optional<eng::Rect> shown = maskedRect(lines, text->rectTransform()))
                        box["shown"] = rectJson(toReference(*shown));
                    textBoxes.push_back(std::move(box));
                }
            }
            if (!layout) return;
            const auto* hud = o.getComponent<HudElement>();
            const auto* rt = o.getComponent<eng::RectTransform>();
            if (hud && hud->isActiveAndEnabled() && rt)
                if (std::optional<eng::Rect> box = visibleRect(*rt))
                    elements.push_back(elementJson(o, toReference(*box), false, "hud"));
        });
        forEachControl(screen, [&](const eng::GameObject& o, const eng::Selectable& control, const eng::Rect& box) {
            // A scroll bar is a view's aid, not a target: the list scrolls by dragging it.
            const char* kind = o.getComponent<eng::Scrollbar>() ? "scrollbar" : "control";
            elements.push_back(elementJson(o, box, control.isInteractable(), kind));
        });
        Json entry = {{"name", screen.name()}, {"texts", std::move(texts)}};
        if (layout) entry["textBoxes"] = std::move(textBoxes);
        entry["elements"] = std::move(elements);
        screens.push_back(std::move(entry));
    });
    return screens;
}

} // namespace

Json ScreenDump::capture() { return captureScreens(true); }

Json ScreenDump::captureControls() { return captureScreens(false); }

// The inverse of the scripts' mapping.
eng::Rect ScreenDump::referenceRect(const eng::Rect& r) {
    float sx = eng::kReferenceScreen.x / static_cast<float>(eng::Screen::width());
    float sy = eng::kReferenceScreen.y / static_cast<float>(eng::Screen::height());
    return {r.x * sx, r.y * sy, r.width * sx, r.height * sy};
}

std::optional<eng::Rect> ScreenDump::referenceRectOfWorld(const eng::Rect& world) {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return std::nullopt;
    const eng::Vec2 a = camera->worldToScreen(eng::Vec2{world.x, world.y});
    const eng::Vec2 b = camera->worldToScreen(eng::Vec2{world.xMax(), world.yMax()});
    return referenceRect({a.x, a.y, b.x - a.x, b.y - a.y});
}

Json ScreenDump::display() {
    const eng::Rect screen{0, 0, static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
    const eng::Rect reference = toReference(screen);
    // A point is 1/163 inch (the first phones' pixel); reference pixels per
    // point differ by axis when the screen's shape differs from the reference's.
    const float pixelsPerPoint = eng::Screen::dpi() / 163.0f;
    return {{"width", eng::Screen::width()},
            {"height", eng::Screen::height()},
            {"dpi", eng::Screen::dpi()},
            {"safeArea", rectJson(toReference(eng::Screen::safeArea()))},
            // The window around the screen in pixels: wider for a desktop
            // window's portrait column, which starts `left` pixels in.
            {"window",
             {{"width", eng::Screen::windowWidth()},
              {"height", eng::Screen::windowHeight()},
              {"left", eng::Screen::left()}}},
            {"referencePerPoint",
             {{"x", pixelsPerPoint * reference.width / screen.width},
              {"y", pixelsPerPoint * reference.height / screen.height}}}};
}

std::optional<ScreenDump::Element> ScreenDump::findVisible(std::string_view name) {
    std::optional<Element> found;
    forEachScreen([&](const eng::GameObject& screen) {
        // A visit cannot stop the traversal, so after the first match the later screens and
        // controls are passed over by these checks.
        if (found) return;
        forEachControl(screen, [&](const eng::GameObject& o, const eng::Selectable& control, const eng::Rect& box) {
            if (found || o.name() != name) return;
            // The element keeps a plain pointer to the object, so it is valid only as long as that
            // object lives.
            found = Element{&o, box, control.isInteractable()};
        });
    });
    return found;
}

} // namespace cf
