/*
 * Shows a one-shot animation when its event arrives and hides its object again after one second.
 */
#include "world/EffectManager.h"

#include "core/EventManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace cf {

void EffectManager::start() {
    // Hidden from the start, whatever the active state set in the scene.
    hideXiangLianAnim();
    _subscriptions.add<&EffectManager::playXiangLianAnim>(GameEvent::PlayXiangLianEffect, this);
}

void EffectManager::playXiangLianAnim(const Payload&) {
    if (!xiangLianAnim) return;
    xiangLianAnim->gameObject().setActive(true);
    // Track 0, without looping.
    xiangLianAnim->setAnimation(0, "sankai", false);
    invoke("hideXiangLianAnim", 1.0f, [this] { hideXiangLianAnim(); });
}

void EffectManager::hideXiangLianAnim() {
    if (xiangLianAnim) xiangLianAnim->gameObject().setActive(false);
}

} // namespace cf
