#include "world/EffectManager.h"

#include "core/EventManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace cf {

void EffectManager::start() {
    hideXiangLianAnim();
    EventManager::instance().addListener(GameEvent::PlayXiangLianEffect,
                                         Listener::of<&EffectManager::playXiangLianAnim>(this));
    _listening = true;
}

void EffectManager::onDestroy() {
    if (_listening && EventManager::exists())
        EventManager::instance().removeListener(GameEvent::PlayXiangLianEffect,
                                                Listener::of<&EffectManager::playXiangLianAnim>(this));
    _listening = false;
}

void EffectManager::playXiangLianAnim(const Payload&) {
    if (!xiangLianAnim) return;
    xiangLianAnim->gameObject().setActive(true);
    xiangLianAnim->setAnimation(0, "sankai", false);
    invoke("hideXiangLianAnim", 1.0f, [this] { hideXiangLianAnim(); });
}

void EffectManager::hideXiangLianAnim() {
    if (xiangLianAnim) xiangLianAnim->gameObject().setActive(false);
}

} // namespace cf
