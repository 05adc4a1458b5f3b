/*
 * Creates a behaviour object under the hero when a weapon type is gained and, in a debug build,
 * grants the start-up weapons. awake subscribes to AddWeapon, whose payload tells
 * addFireManagerByType which template to instantiate. The start-up grants go through the run's
 * property manager instead, so update holds them back until the run state is initialised.
 */
#include "weapons/FireManagerControl.h"

#include "content/EnumNames.h"
#include "content/FireManagerType.h"
#include "core/BuildFlags.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "run/PlayerInfo.h"
#include "weapons/FireManager.h"

#include <string>

namespace cf {

void FireManagerControl::awake() {
    _instance = this;
    _subscriptions.add<&FireManagerControl::addFireManagerByType>(GameEvent::AddWeapon, this);
}

void FireManagerControl::onDestroy() {
    // A newer control may already have taken the instance in its own awake; clearing it then would
    // lose that one.
    if (_instance.get() == this) _instance = nullptr;
}

void FireManagerControl::start() {
    if (kDebugBuild) _defaultPending = true;
    update(0.0f);
}

void FireManagerControl::update(float) {
    if (!_defaultPending) return;
    // The hero body sets up the run state at its own first frame, which may
    // come after this one: the start-up weapons wait for it.
    const PlayerInfo* run = PlayerInfo::current();
    if (!run || !run->isInitialised()) return;
    // Cleared before the grants, so one start adds the list once.
    _defaultPending = false;
    addDefault({});
}

void FireManagerControl::addDefault(const Payload&) {
    GameManager* gm = GameManager::instance();
    PlayerInfo* run = PlayerInfo::current();
    if (!gm || !run || !run->isInitialised()) return;
    // Parallel lists: a type without a level is added once.
    for (size_t i = 0; i < gm->fireManagerTypes.size(); ++i) {
        FireManagerType type = gm->fireManagerTypes[i];
        ENG_LOG_DEBUG("type" + std::string(enumName(type)));
        // With two types and levels {3}, the first type is added three times and the second once;
        // a level of 0 adds nothing.
        int32_t times = i < gm->fireManagerLevels.size() ? gm->fireManagerLevels[i] : 1;
        for (int32_t n = 0; n < times; ++n) run->propertyManager().addFireManagerByType(type);
    }
    for (WeaponItemType item : gm->weaponItemTypes) run->propertyManager().addWeaponItemByType(item);
}

void FireManagerControl::addFireManagerByType(const Payload& v) {
    FireManagerType type = v.asEnum<FireManagerType>();
    const eng::Template* tmpl = fireManagerTemplates[type];
    // The check compares the `type` field of the components already made, not the table key. A
    // template must therefore carry the type it is filed under, or the next gain instantiates it
    // again.
    if (!hasFireManagerByType(type) && tmpl) {
        eng::GameObject* object = scene().instantiate(tmpl, eng::Vec3{0, 0, 0});
        if (object) {
            object->transform().setLocalRotation(0.0f);
            object->transform().setParent(&transform(), false);
            object->transform().setLocalPosition({0, 0, 0});
            if (FireManager* fm = object->getComponent<FireManager>()) _fireManagers.emplace_back(fm);
        }
    }
    EventManager::instance().triggerEvent(GameEvent::UpdateWeapon);
}

FireManager* FireManagerControl::getFireManagerByType(FireManagerType type) const {
    for (const eng::Ref<FireManager>& fm : _fireManagers)
        if (fm && fm->type == type) return fm.get();
    return nullptr;
}

} // namespace cf
