/*
 * Compares the object's position with that of the last drop and places a shadow once the distance
 * reaches the threshold. Idle shadows wait in the list: getShadow takes the front one or
 * instantiates another, and add puts one back. A shadow handed out is off the list, so new ones
 * are made only when no idle one is left.
 */
#include "weapons/ShadowManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "weapons/BulletShadow.h"

#include <algorithm>
#include <cmath>

namespace cf {

void ShadowManager::start() { frontPos = transform().position(); }

void ShadowManager::update(float) {
    eng::Vec3 p = transform().position();
    float dx = p.x - frontPos.x, dy = p.y - frontPos.y, dz = p.z - frontPos.z;
    // A jump of 0.2 with a threshold of 0.05 drops one shadow, not four, and measuring restarts
    // from the new position.
    if (std::sqrt(dx * dx + dy * dy + dz * dz) >= dis) {
        showShadow();
        frontPos = p;
    }
}

void ShadowManager::showShadow() {
    BulletShadow* shadow = getShadow();
    if (!shadow) return;
    shadow->gameObject().setActive(true);
    shadow->setShadowManager(this);
    shadow->resume();
    shadow->transform().setPosition(transform().position());
}

BulletShadow* ShadowManager::getShadow() {
    while (!list.empty()) {
        BulletShadow* shadow = list.front().get();
        // The entry is removed before it is tested, so references to shadows that no longer exist
        // are discarded on the way to a usable one.
        list.erase(list.begin());
        if (shadow) return shadow;
    }
    // Under the parent of this object's parent: for a manager on a child of
    // a bullet, the object that holds every bullet.
    eng::Transform* holder = transform().parent() ? transform().parent()->parent() : nullptr;
    eng::GameObject* object = scene().instantiate(shadowTemplate, eng::Vec3{0, 0, 0}, holder);
    if (!object) return nullptr;
    object->transform().setLocalRotation(0.0f);
    ++_created;
    return object->getComponent<BulletShadow>();
}

void ShadowManager::add(BulletShadow* shadow) {
    if (!shadow) return;
    // Without this check a shadow added twice could be handed out again while it is still showing.
    for (const eng::Ref<BulletShadow>& s : list)
        if (s.get() == shadow) return;
    list.emplace_back(shadow);
}

// A shadow that is not listed changes nothing; null removes the first dead entry, if there is one.
void ShadowManager::remove(BulletShadow* shadow) {
    auto it =
        std::find_if(list.begin(), list.end(), [shadow](const eng::Ref<BulletShadow>& s) { return s.get() == shadow; });
    if (it != list.end()) list.erase(it);
}

} // namespace cf
