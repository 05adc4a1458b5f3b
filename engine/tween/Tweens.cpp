/*
 * Hands each request to the TweenSystem of the scene its target lives in, so a caller needs only
 * the target. Starting a tween goes through system(), while killing goes through findSystem() and
 * tolerates a scene that has none.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"

namespace eng::tween {
namespace {

TweenSystem& systemOf(const Transform& target) { return target.gameObject().scene().system<TweenSystem>(); }

// A tint target may have no owner and so no scene to ask; null stands for that, where the
// Transform overload can return a reference. fade() and color() answer null with a default Tween.
TweenSystem* systemOf(const TintTarget& target) {
    Component* owner = target.owner();
    return owner ? &owner->scene().system<TweenSystem>() : nullptr;
}

} // namespace

Tween scale(Transform& target, Vec3 to, float seconds) { return systemOf(target).scale(target, to, seconds); }

Tween moveLocalY(Transform& target, float to, float seconds) {
    return systemOf(target).moveLocalY(target, to, seconds);
}

Tween fade(const TintTarget& target, float toAlpha, float seconds) {
    TweenSystem* system = systemOf(target);
    return system ? system->fade(target, toAlpha, seconds) : Tween{};
}

Tween color(const TintTarget& target, Color to, float seconds) {
    TweenSystem* system = systemOf(target);
    return system ? system->color(target, to, seconds) : Tween{};
}

// Without a TweenSystem in the scene no tween was started there through these functions, so there
// is nothing to stop.
void killTweensOf(const Transform& target, bool complete) {
    if (auto* system = target.gameObject().scene().findSystem<TweenSystem>()) system->killTweensOf(target, complete);
}

void killTweensOf(const TintTarget& target, bool complete) {
    Component* owner = target.owner();
    if (!owner) return;
    if (auto* system = owner->scene().findSystem<TweenSystem>()) system->killTweensOf(target, complete);
}

} // namespace eng::tween
