#include "profile/UnlockManager.h"
#include "content/EnumNames.h"
#include "engine/core/Assert.h"

#include "content/UnlockConfig.h"
#include "core/EventManager.h"
#include "profile/AppendUnique.h"

namespace cf {

UnlockManager::UnlockManager() {
    initDefaultUnlock();
    onEvent();
}

UnlockManager::~UnlockManager() = default;

void UnlockManager::initDefaultUnlock() {
    for (const UnlockInfo& row : UnlockConfig::unlockInfoDefaultList()) {
        switch (row.type) {
        case UnlockType::Weapon:
            addUnlockFireManager(row.fireManagerType);
            break;
        case UnlockType::WeaponItem:
            addUnlockWeaponItem(row.weaponItemType);
            break;
        case UnlockType::Hero:
            addUnlockHero(row.heroId);
            break;
        case UnlockType::Map:
            addUnlockMap(row.mapId);
            break;
        }
    }
}

// Registered for the life of the profile, which in play is the process.
void UnlockManager::onEvent() {
    _subscriptions.add<&UnlockManager::onUnlockHero>(GameEvent::UnlockHero, this);
    _subscriptions.add<&UnlockManager::onUnlockWeapon>(GameEvent::UnlockWeapon, this);
    _subscriptions.add<&UnlockManager::onUnlockWeaponItem>(GameEvent::UnlockWeaponItem, this);
}

// Only a test's reset of the profile gets here; the bus must not keep
// listeners of a manager that is gone.
void UnlockManager::onUnlockHero(const Payload& payload) { addUnlockHero(payload.asEnum<HeroId>()); }
void UnlockManager::onUnlockWeapon(const Payload& payload) { addUnlockFireManager(payload.asEnum<FireManagerType>()); }
void UnlockManager::onUnlockWeaponItem(const Payload& payload) {
    addUnlockWeaponItem(payload.asEnum<WeaponItemType>());
}

void UnlockManager::addUnlockFireManager(FireManagerType type) {
    ENG_ASSERT(isValidEnum(type), "UnlockManager::addUnlockFireManager: type is not a FireManagerType");
    appendUnique(_unlockFireManagerList, type);
}
void UnlockManager::addUnlockHero(HeroId id) {
    ENG_ASSERT(isValidEnum(id), "UnlockManager::addUnlockHero: id is not a HeroId");
    appendUnique(_unlockHeroList, id);
}
void UnlockManager::addUnlockWeaponItem(WeaponItemType type) {
    ENG_ASSERT(isValidEnum(type), "UnlockManager::addUnlockWeaponItem: type is not a WeaponItemType");
    appendUnique(_unlockWeaponItemList, type);
}
void UnlockManager::addUnlockMap(MapId id) {
    ENG_ASSERT(isValidEnum(id), "UnlockManager::addUnlockMap: id is not a MapId");
    appendUnique(_unlockMapList, id);
}

bool UnlockManager::heroIsUnlock(HeroId id) const { return listHolds(_unlockHeroList, id); }
bool UnlockManager::weaponIsUnlock(FireManagerType type) const { return listHolds(_unlockFireManagerList, type); }
bool UnlockManager::weaponItemIsUnlock(WeaponItemType type) const { return listHolds(_unlockWeaponItemList, type); }
bool UnlockManager::mapIsUnlock(MapId id) const { return listHolds(_unlockMapList, id); }

} // namespace cf
