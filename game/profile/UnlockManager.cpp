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

namespace {
// An unlock list gains an identifier once; one outside its enumeration is a
// caller's error (`contract` is unread where asserts compile away: the web build).
template <class E>
void unlockInto(std::vector<E>& list, E id, [[maybe_unused]] const char* contract) {
    ENG_ASSERT(isValidEnum(id), contract);
    appendUnique(list, id);
}
} // namespace

// clang-format off
void UnlockManager::addUnlockFireManager(FireManagerType type) { unlockInto(_unlockFireManagerList, type, "UnlockManager::addUnlockFireManager: type is not a FireManagerType"); }
void UnlockManager::addUnlockHero(HeroId id) { unlockInto(_unlockHeroList, id, "UnlockManager::addUnlockHero: id is not a HeroId"); }
void UnlockManager::addUnlockWeaponItem(WeaponItemType type) { unlockInto(_unlockWeaponItemList, type, "UnlockManager::addUnlockWeaponItem: type is not a WeaponItemType"); }
void UnlockManager::addUnlockMap(MapId id) { unlockInto(_unlockMapList, id, "UnlockManager::addUnlockMap: id is not a MapId"); }
// clang-format on

bool UnlockManager::heroIsUnlock(HeroId id) const { return listHolds(_unlockHeroList, id); }
bool UnlockManager::weaponIsUnlock(FireManagerType type) const { return listHolds(_unlockFireManagerList, type); }
bool UnlockManager::weaponItemIsUnlock(WeaponItemType type) const { return listHolds(_unlockWeaponItemList, type); }
bool UnlockManager::mapIsUnlock(MapId id) const { return listHolds(_unlockMapList, id); }

} // namespace cf
