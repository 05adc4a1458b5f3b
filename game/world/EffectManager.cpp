/*
 * Shows a one-shot animation when PlayXiangLianEffect arrives and hides it again by timer. The
 * animation's object is inactive between plays, and with no animation set the event is ignored.
 */
#include "world/EffectManager.h"

#include "core/EventManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace cf {

void EffectManager::start() {
    // Hidden before listening begins, so the flash is not visible until the first event.
    hideXianglianAnim();
    EventManager::Instance().Register(GameEvent::PlayXiangLianEffect,
                                      Listener::of<&EffectManager::playXianglianAnim>(this));
    _listening = true;
}

void EffectManager::onDestroy() {
    if (_listening && EventManager::exists())
        EventManager::Instance().RemoveListering(GameEvent::PlayXiangLianEffect,
                                                 Listener::of<&EffectManager::playXianglianAnim>(this));
    _listening = false;
}

void EffectManager::playXianglianAnim(const Payload&) {
    if (!xianglianAnim) return;
    xianglianAnim->gameObject().setActive(true);
    xianglianAnim->setAnimation(0, "sankai", false);
    // The hiding is timed, not tied to the animation's end, so a clip longer than one second would
    // be cut short.
    invoke("hideXianglianAnim", 1.0f, [this] { hideXianglianAnim(); });
}

void EffectManager::hideXianglianAnim() {
    if (xianglianAnim) xianglianAnim->gameObject().setActive(false);
}

} // namespace cf
