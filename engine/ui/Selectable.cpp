/*
 * Turns pointer notices and interactability into one of four states and shows it as a tint, a
 * swapped sprite or both. The pointer handlers set a flag and call showState, which swaps the
 * sprite at once and starts a fade; update then carries the fade on frame by frame. A derived
 * class that overrides onEnable, onPointerDown or the like has to call the version here, or the
 * flags and the look go stale.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace eng {
namespace {

bool tints(Selectable::Transition t) {
    return t == Selectable::Transition::ColorTint || t == Selectable::Transition::ColorTintAndSpriteSwap;
}
bool swapsSprites(Selectable::Transition t) {
    return t == Selectable::Transition::SpriteSwap || t == Selectable::Transition::ColorTintAndSpriteSwap;
}

} // namespace

Graphic* Selectable::target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().getComponent<Graphic>();
}

void Selectable::setInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    // Nothing is shown while inactive; onEnable picks up the new state.
    if (isActiveAndEnabled()) showState(false);
}

bool Selectable::isInteractable() const { return _interactable && CanvasGroup::allowsInteraction(gameObject()); }

// The order of the tests is the priority: Disabled hides a press, and a press dragged off the
// element looks Normal until the pointer comes back.
Selectable::State Selectable::currentState() const {
    if (!isInteractable()) return State::Disabled;
    if (_pointerDown && _pointerInside) return State::Pressed;
    if (_pointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::onPointerEnter(PointerEventData&) {
    _pointerInside = true;
    showState(false);
}

void Selectable::onPointerExit(PointerEventData&) {
    _pointerInside = false;
    showState(false);
}

void Selectable::onPointerDown(PointerEventData&) {
    _pointerDown = true;
    showState(false);
}

void Selectable::onPointerUp(PointerEventData&) {
    _pointerDown = false;
    showState(false);
}

void Selectable::onEnable() { showState(true); }

void Selectable::onDisable() {
    // UISystem sends no exit or up notice to a disabled component, so flags left set here could
    // bring it back highlighted or pressed.
    _pointerInside = false;
    _pointerDown = false;
    writeTint(Color::white());
    if (auto* image = dynamic_cast<Image*>(target()); image && swapsSprites(transition))
        image->overrideSprite = nullptr;
}

void Selectable::update(float dt) {
    // Canvas groups change without telling anyone: look each frame.
    if (currentState() != _shown) showState(false);
    if (_fadeElapsed >= _fadeLength) return;
    _fadeElapsed = std::min(_fadeElapsed + dt, _fadeLength);
    // With a 0.1 s fade, 0.025 s elapsed lands a quarter of the way from _fadeFrom to _fadeTo.
    writeTint(Color::lerp(_fadeFrom, _fadeTo, _fadeLength > 0 ? _fadeElapsed / _fadeLength : 1.0f));
}

void Selectable::showState(bool instant) {
    _shown = currentState();
    if (swapsSprites(transition)) {
        if (auto* image = dynamic_cast<Image*>(target())) {
            switch (_shown) {
            case State::Normal:
                image->overrideSprite = nullptr;
                break;
            case State::Highlighted:
                image->overrideSprite = sprites.highlighted;
                break;
            case State::Pressed:
                image->overrideSprite = sprites.pressed;
                break;
            case State::Disabled:
                image->overrideSprite = sprites.disabled;
                break;
            }
        }
    }
    if (!tints(transition)) return;
    Color look = colors.normal;
    switch (_shown) {
    case State::Normal:
        look = colors.normal;
        break;
    case State::Highlighted:
        look = colors.highlighted;
        break;
    case State::Pressed:
        look = colors.pressed;
        break;
    case State::Disabled:
        look = colors.disabled;
        break;
    }
    float m = colors.multiplier;
    // Each channel is capped at 1: 0.78 with a multiplier of 1.5 gives 1, not 1.17.
    look = {std::min(look.r * m, 1.0f), std::min(look.g * m, 1.0f), std::min(look.b * m, 1.0f),
            std::min(look.a * m, 1.0f)};
    Graphic* graphic = target();
    // Starting from the tint now on the graphic lets a fade cut short by a new state go on without
    // a jump.
    _fadeFrom = graphic ? graphic->stateTint() : look;
    _fadeTo = look;
    _fadeElapsed = 0.0f;
    _fadeLength = instant ? 0.0f : std::max(colors.fadeDuration, 0.0f);
    // With zero length update returns before writing anything, so the final tint has to be written
    // here.
    if (_fadeLength <= 0.0f) writeTint(look);
}

void Selectable::writeTint(Color tint) const {
    if (Graphic* graphic = target(); graphic && tints(transition)) graphic->setStateTint(tint);
}

} // namespace eng
