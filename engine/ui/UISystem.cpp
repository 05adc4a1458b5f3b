/*
 * Finds the element under the pointer and sends out press, drag, click, hover and scroll notices.
 * Platform input and injected events meet in pointerDown, pointerMove and pointerUp, which share
 * one _pointer record that handlers receive and may change. These raycast the canvases, then walk
 * up the parents to the nearest object with a fitting handler. Hits depend on current rectangles,
 * so beginFrame and the inject functions run layout first. An open press has to be closed by
 * pointerUp before the next pointerDown, which the callers see to.
 */
#include "engine/ui/UISystem.h"

#include "engine/input/Input.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InitializePotentialDragHandler.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEnterHandler.h"
#include "engine/ui/PointerExitHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollHandler.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

bool usable(const Component* c) { return c && c->isActiveAndEnabled(); }

template <class Handler>
bool hasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (usable(c.get()) && cachedCast<const Handler>(c.get())) return true;
    return false;
}

// The nearest object, from `from` up through its parents, that handles the notice.
template <class Handler>
GameObject* handlerOf(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (hasHandler<Handler>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Sends the notice to every usable handler component of the object. By
// index: a handler may add components.
template <class Handler, class Call>
void execute(GameObject* object, Call call) {
    // Null is accepted, so the result of handlerOf can be passed straight in.
    if (!object || !object->activeInHierarchy()) return;
    for (size_t i = 0; i < object->components().size(); ++i) {
        Component* c = object->components()[i].get();
        if (!usable(c)) continue;
        if (auto* handler = cachedCast<Handler>(c)) call(*handler);
    }
}

// The last raycast target in drawing order (the topmost) under the point.
void hitNode(Transform& node, const Affine2D& parentToScreen, Vec2 point, GameObject*& hit) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    // Such a group hides its whole subtree from the pointer, not just its own object.
    if (auto* group = object.getComponent<CanvasGroup>(); group && group->enabled() && !group->blocksRaycasts) return;
    Affine2D toScreen = parentToScreen * node.localMatrix();
    if (auto* rt = object.getComponent<RectTransform>()) {
        Vec2 local = toScreen.inverse().apply(point);
        for (const auto& c : object.components()) {
            auto* graphic = cachedCast<const Graphic>(c.get());
            if (graphic && graphic->enabled() && graphic->raycastTarget && graphic->hitTest(local)) {
                // This ends only the component loop. The walk goes on, and a child or later
                // sibling that is also hit replaces this one, being drawn over it.
                hit = &object;
                break;
            }
        }
        auto* mask = object.getComponent<RectMask>();
        // Tested after the object's own graphics, so the mask cuts off only the children.
        if (mask && mask->enabled() && !rt->rect().contains(local)) return;
    }
    for (Transform* child : node.children()) hitNode(*child, toScreen, point, hit);
}

// With equal sort orders the canvas with the higher enableSerial is on top.
bool drawsAbove(const Canvas& a, const Canvas& b) {
    return a.sortOrder != b.sortOrder ? a.sortOrder > b.sortOrder : a.enableSerial() > b.enableSerial();
}

// The nearest shared ancestor, which may be a or b itself; null when they have no parent in
// common.
GameObject* commonRoot(GameObject* a, GameObject* b) {
    for (Transform* ta = &a->transform(); ta; ta = ta->parent())
        for (Transform* tb = &b->transform(); tb; tb = tb->parent())
            if (ta == tb) return &ta->gameObject();
    return nullptr;
}

} // namespace

UISystem::UISystem(Scene& /*scene*/) {}

void UISystem::addCanvas(Canvas& canvas) {
    // A canvas is listed once however often it is added, so it isn't laid out or raycast twice.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
}

void UISystem::removeCanvas(Canvas& canvas) {
    _canvases.erase(std::remove(_canvases.begin(), _canvases.end(), &canvas), _canvases.end());
}

void UISystem::layout() {
    // By index: a layout never adds canvases, but stay safe if one does.
    for (size_t i = 0; i < _canvases.size(); ++i) _canvases[i]->layout();
}

void UISystem::beginFrame(float /*dt*/) {
    // Dropped here and not at the release, so the flag still holds for the rest of the frame in
    // which the press ended.
    if (!_pointer.pressed) _pressOnInteractive = false;
    layout();
    if (readsPlatformInput) readPlatformPointer();
}

void UISystem::readPlatformPointer() {
    PointerSource source = Input::pointerSource();
    Vec2 p = Input::pointerPosition();
    // The frame that reports the release already counts as not held.
    bool held = Input::pointerHeld() && !Input::pointerUp();
    bool moved = !_present || p != _pointer.position;
    // By state rather than by this frame's edges, so a tick without a new
    // input frame repeats nothing.
    if (held && !_platformHeld) {
        _platformHeld = true;
        // An injected press may still be open; closing it gives its handlers their up notice
        // before the new press overwrites the record.
        if (_pointer.pressed) pointerUp(p);
        pointerDown(p);
    } else if (!held && _platformHeld) {
        _platformHeld = false;
        // The last stretch is sent as a move first, so a drag reaches the release point before it
        // ends.
        if (moved) pointerMove(p);
        pointerUp(p);
        if (source == PointerSource::Touch) {
            // A lifted finger points at nothing: hover ends, and with _present false the next
            // touch starts with a zero delta.
            updateHover(nullptr);
            _present = false;
        }
    } else if (held && moved) {
        pointerMove(p);
    } else if (!held && Input::pointerDelta() != Vec2{}) {
        // Only a mouse moves without a press: it hovers.
        pointerMove(p);
    }
    if (Input::scrollDelta() != 0.0f) injectScroll(p, Input::scrollDelta());
}

void UISystem::injectPointer(PointerPhase phase, Vec2 p) {
    layout();
    switch (phase) {
    case PointerPhase::Down:
        if (_pointer.pressed) pointerUp(p);
        pointerDown(p);
        break;
    case PointerPhase::Move:
        pointerMove(p);
        break;
    case PointerPhase::Up:
        // An Up without an open press is ignored, so no stray up or click goes out.
        if (_pointer.pressed) pointerUp(p);
        break;
    case PointerPhase::Leave:
        if (_pointer.pressed) pointerUp(p);
        updateHover(nullptr);
        _present = false;
        break;
    }
}

void UISystem::injectScroll(Vec2 p, float steps) {
    layout();
    moveTo(p);
    // Set only for this one notice, so later pointer events don't carry old wheel steps.
    _pointer.scrollDelta = {0.0f, steps};
    execute<ScrollHandler>(handlerOf<ScrollHandler>(raycast(p)), [&](ScrollHandler& h) { h.onScroll(_pointer); });
    _pointer.scrollDelta = {};
}

GameObject* UISystem::raycast(Vec2 p) const {
    GameObject* best = nullptr;
    const Canvas* bestCanvas = nullptr;
    for (Canvas* canvas : _canvases) {
        // A canvas below the best one can't win and is skipped. bestCanvas changes only on a hit,
        // so a top canvas with nothing under the point doesn't hide the lower ones.
        if (!canvas->isActiveAndEnabled() || (bestCanvas && !drawsAbove(*canvas, *bestCanvas))) continue;
        GameObject* hit = nullptr;
        hitNode(canvas->transform(), Affine2D{}, p, hit);
        if (hit) {
            best = hit;
            bestCanvas = canvas;
        }
    }
    return best;
}

// Separates elements that react from plain graphics: a background image can be hit and still leave
// the press to others.
bool UISystem::takesPresses(GameObject* target) const {
    return handlerOf<PointerDownHandler>(target) || handlerOf<PointerClickHandler>(target) ||
           handlerOf<DragHandler>(target);
}

bool UISystem::isPointerOverUi() const { return _present && raycast(_pointer.position); }

bool UISystem::isPointerOverInteractive() const { return _present && takesPresses(raycast(_pointer.position)); }

void UISystem::moveTo(Vec2 p) {
    // After an absence there is no earlier position to measure from, and a stale one would look
    // like a jump.
    _pointer.delta = _present ? p - _pointer.position : Vec2{};
    _pointer.position = p;
    _present = true;
}

void UISystem::pointerDown(Vec2 p) {
    moveTo(p);
    GameObject* hit = raycast(p);
    updateHover(hit);
    _pointer.pressed = true;
    _pointer.pressPosition = p;
    _pointer.eligibleForClick = true;
    // Reset for each press before onInitializePotentialDrag below, where a handler such as
    // Scrollbar turns it off.
    _pointer.useDragThreshold = true;
    _pointer.dragging = false;
    _pointer.rawPointerPress = hit;

    // The nearest down handler takes the press; a click handler is looked for only when there is
    // none.
    GameObject* press = handlerOf<PointerDownHandler>(hit);
    if (press)
        execute<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.onPointerDown(_pointer); });
    else
        press = handlerOf<PointerClickHandler>(hit);
    _pointer.pointerPress = press;

    GameObject* selectable = handlerOf<Selectable>(hit);
    auto* s = selectable ? selectable->getComponent<Selectable>() : nullptr;
    // A press that finds no interactable Selectable clears the selection.
    _selected = s && s->isInteractable() ? selectable : nullptr;

    GameObject* drag = handlerOf<DragHandler>(hit);
    _pointer.pointerDrag = drag;
    execute<InitializePotentialDragHandler>(
        drag, [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(_pointer); });
    _pressOnInteractive = takesPresses(hit);
}

void UISystem::pointerMove(Vec2 p) {
    moveTo(p);
    updateHover(raycast(p));
    if (!_pointer.pressed) return;
    // This may set dragging, so the move that crosses the threshold also sends the first onDrag.
    beginDragIfMoved();
    if (_pointer.dragging)
        execute<DragHandler>(_pointer.pointerDrag.get(), [&](DragHandler& h) { h.onDrag(_pointer); });
}

void UISystem::beginDragIfMoved() {
    GameObject* drag = _pointer.pointerDrag.get();
    if (!drag || _pointer.dragging) return;
    // Reaching the threshold is enough: if it is 10, moving from (0, 0) to (6, 8) is exactly 10
    // and starts the drag.
    if (_pointer.useDragThreshold && Vec2::distance(_pointer.position, _pointer.pressPosition) < dragThreshold) return;
    execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.onBeginDrag(_pointer); });
    _pointer.dragging = true;
    // The drag takes the press over: the pressed element lets go and no
    // click follows.
    GameObject* press = _pointer.pointerPress.get();
    // When one object handles both, as a Scrollbar can, it keeps the press and gets its up notice
    // at the release.
    if (press != drag) {
        execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.onPointerUp(_pointer); });
        _pointer.eligibleForClick = false;
        _pointer.pointerPress = nullptr;
        _pointer.rawPointerPress = nullptr;
    }
}

// Notices go out in the order up, click, end of drag. clearPress has to come after them, since the
// handlers and the checks in between still read the press record.
void UISystem::pointerUp(Vec2 p) {
    moveTo(p);
    GameObject* hit = raycast(p);
    GameObject* press = _pointer.pointerPress.get();
    _pointer.pressed = false;
    execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.onPointerUp(_pointer); });
    // A click needs the release over the pressed object: pressing one button and letting go over
    // another sends none.
    if (press && _pointer.eligibleForClick && press == handlerOf<PointerClickHandler>(hit))
        execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.onPointerClick(_pointer); });
    if (_pointer.dragging)
        execute<EndDragHandler>(_pointer.pointerDrag.get(), [&](EndDragHandler& h) { h.onEndDrag(_pointer); });
    clearPress();
    updateHover(hit);
}

void UISystem::clearPress() {
    _pointer.pressed = false;
    _pointer.dragging = false;
    _pointer.eligibleForClick = false;
    _pointer.pointerPress = nullptr;
    _pointer.rawPointerPress = nullptr;
    _pointer.pointerDrag = nullptr;
}

// _hovered lists the hovered object and its parents, innermost first. With [icon, button, panel]
// and a new target label directly under panel, kept is 2: icon and button get exit, label gets
// enter, panel hears nothing, and the list becomes [label, panel].
void UISystem::updateHover(GameObject* target) {
    GameObject* current = _pointer.pointerEnter.get();
    // Both can be null while _hovered still has entries; those are owed their exit, so for null
    // only an empty list stops here.
    if (target == current && (target || _hovered.empty())) return;
    GameObject* common = current && target ? commonRoot(current, target) : nullptr;

    // Exit from the old target up to (not including) the shared parent.
    size_t kept = 0;
    while (kept < _hovered.size() && !(common && _hovered[kept].get() == common)) ++kept;
    _scratch.clear();
    for (size_t i = 0; i < kept; ++i)
        execute<PointerExitHandler>(_hovered[i].get(), [&](PointerExitHandler& h) { h.onPointerExit(_pointer); });
    // Switched between the two rounds: exit handlers still see the old target, enter handlers the
    // new one.
    _pointer.pointerEnter = target;

    // Enter from the new target up to the shared parent, then keep the rest.
    for (Transform* t = target ? &target->transform() : nullptr; t && &t->gameObject() != common; t = t->parent()) {
        execute<PointerEnterHandler>(&t->gameObject(), [&](PointerEnterHandler& h) { h.onPointerEnter(_pointer); });
        _scratch.emplace_back(&t->gameObject());
    }
    if (common)
        for (size_t i = kept; i < _hovered.size(); ++i) _scratch.push_back(_hovered[i]);
    // The new chain is built in _scratch because its kept tail is copied out of _hovered.
    _hovered.swap(_scratch);
}

} // namespace eng
