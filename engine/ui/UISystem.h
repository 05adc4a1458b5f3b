#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Vec2.h"
#include "engine/ui/PointerEventData.h"

#include <cstdint>
#include <vector>

namespace eng {

class Canvas;
class Scene;

// The scene's user interface: lays the canvases out and routes the one
// pointer (mouse or first finger, screen pixels, y up) to the topmost
// raycast target under it. Each frame, before any start() or update(), it
// lays out every root canvas and then reads the frame's pointer from
// Input (set readsPlatformInput false to feed it only by injectPointer).
//
// Routing, per pointer event:
// - enter / exit as the pointer moves from element to element (every
//   object between the old and new target and their common parent);
// - down to the nearest handler above the hit (else the nearest click
//   handler becomes the press), and a potential-drag notice to the
//   nearest drag handler;
// - up to the pressed object, and a click when the pointer is released
//   over the same click handler without a drag in between;
// - a press that moves dragThreshold pixels or more begins a drag of the
//   drag handler (a scroll view): the pressed element gets its up notice
//   then and no click follows.
// A lifted finger also leaves (exit), a mouse keeps hovering. Nothing here
// knows about the game's pause: screens of a paused run work as usual.
class UISystem : public SceneSystem {
public:
    enum class PointerPhase : uint8_t { Down, Move, Up, Leave };

    explicit UISystem(Scene& scene);
    int order() const override { return -100; } // before systems that read the pointer for the game
    void beginFrame(float dt) override;

    // Routes one pointer event now (after laying the canvases out).
    void injectPointer(PointerPhase phase, Vec2 screenPixels);
    // One turn of the mouse wheel (steps, positive away from the user) at a point.
    void injectScroll(Vec2 screenPixels, float steps);

    // Lays out every root canvas.
    void layout();
    // Content size fitters switched on (onEnable to onDisable): while there
    // are none, the layout pass has no fitter to call and skips its walk
    // for them.
    void fitterEnabled() { ++_enabledFitters; }
    void fitterDisabled() { --_enabledFitters; }
    size_t enabledFitters() const { return _enabledFitters; }

    // The object of the topmost raycast target under a screen point, or null.
    GameObject* raycast(Vec2 screenPixels) const;
    // Whether the pointer is over any raycast target now.
    bool isPointerOverUi() const;
    // Whether it is over something that takes presses (a button, toggle,
    // scroll view or any pointer down, click or drag handler).
    bool isPointerOverInteractive() const;
    // True while a press that began on something interactive is held, and
    // in the frame of its release: the game's own pointer use (the hero's
    // joystick) ignores such a press.
    bool pressStartedOnInteractive() const { return _pressOnInteractive; }

    // The element under the pointer, the pressed one, the dragged one.
    const PointerEventData& pointer() const { return _pointer; }
    // The selectable last pressed (a button keeps its hover look while selected).
    GameObject* selected() const { return _selected.get(); }
    void setSelected(GameObject* object) { _selected = object; }

    // Pixels the pointer must move while pressed before a drag begins.
    float dragThreshold = 10.0f;
    bool readsPlatformInput = true;

    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    const std::vector<Canvas*>& canvases() const { return _canvases; }

private:
    size_t _enabledFitters = 0;
    void readPlatformPointer();
    void pointerDown(Vec2 p);
    void pointerMove(Vec2 p);
    void pointerUp(Vec2 p);
    void moveTo(Vec2 p);
    void updateHover(GameObject* target);
    void beginDragIfMoved();
    bool takesPresses(GameObject* target) const;
    void clearPress();

    std::vector<Canvas*> _canvases;
    PointerEventData _pointer;
    std::vector<Ref<GameObject>> _hovered; // target first, then its parents
    Ref<GameObject> _selected;
    std::vector<Ref<GameObject>> _scratch;
    bool _present = false; // a mouse over the window, or a finger down
    bool _pressOnInteractive = false;
    bool _platformHeld = false; // a press read from Input is being routed
};

} // namespace eng
