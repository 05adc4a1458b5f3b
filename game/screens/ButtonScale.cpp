/*
 * Turns pointer events into scale tweens on a single target, with every scale worked out from the
 * resting size in _mScale. Pressing takes precedence over hovering: onPress() records the state
 * that onHover() checks. The entry points that tween call startIfNeeded() first, so they also work
 * when an event comes before start().
 */
#include "screens/ButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISystem.h"

namespace cf {
namespace {

eng::Vec3 times(eng::Vec3 a, eng::Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

} // namespace

void ButtonScale::start() { startIfNeeded(); }

void ButtonScale::startIfNeeded() {
    if (_mStarted) return;
    _mStarted = true;
    if (!tweenTarget) tweenTarget = &gameObject();
    _mScale = eng::Vec3::one();
}

eng::Transform* ButtonScale::target() const { return tweenTarget ? &tweenTarget->transform() : &transform(); }

void ButtonScale::tweenTo(eng::Vec3 scale, float seconds) {
    // Ends the running tween first, so that a press and a hover do not pull the same transform two
    // ways.
    eng::tween::killTweensOf(*target());
    eng::tween::scale(*target(), scale, seconds).ease(eng::Ease::InOutQuad);
}

void ButtonScale::onPointerEnter(eng::PointerEventData&) { onHover(true); }
void ButtonScale::onPointerExit(eng::PointerEventData&) { onHover(false); }
void ButtonScale::onPointerDown(eng::PointerEventData&) { onPress(true); }
void ButtonScale::onPointerUp(eng::PointerEventData&) { onPress(false); }

void ButtonScale::onPress(bool isPressed) {
    startIfNeeded();
    // Recorded even when the effect is switched off, so the state stays true to the pointer.
    _isPressed = isPressed;
    if (!enabled() || !showPressed) return;
    eng::Vec3 to = _mScale;
    if (isPressed) {
        // Releasing returns to 1.03 with the default hover if this button is the selected one,
        // otherwise to 1.
        to = times(_mScale, pressed);
    } else if (auto* ui = scene().findSystem<eng::UISystem>(); ui && ui->selected() == &gameObject()) {
        to = times(_mScale, hover);
    }
    tweenTo(to, pressedDuration);
}

void ButtonScale::onHover(bool isOver) {
    startIfNeeded();
    // Leaving the button in mid-press changes nothing; the release sets the next scale.
    if (!enabled() || !showHover || _isPressed) return;
    tweenTo(isOver ? times(_mScale, hover) : _mScale, hoverDuration);
}

void ButtonScale::showAnim() {
    startIfNeeded();
    tweenTo(eng::Vec3::one(), pressedDuration);
}

void ButtonScale::hideAnim() {
    startIfNeeded();
    tweenTo({0.8f, 0.8f, 0.8f}, pressedDuration);
}

void ButtonScale::setHideScale() { transform().setLocalScale({0.8f, 0.8f, 0.8f}); }

} // namespace cf
