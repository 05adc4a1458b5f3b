#pragma once
#include "core/Subscriptions.h"

#include "content/FireManagerType.h"
#include "content/HeroId.h"
#include "content/MapId.h"
#include "content/WeaponItemType.h"
#include "core/Payload.h"

#include <vector>

namespace cf {

// The content the player may use: weapons and items that can be offered in
// a run, heroes and maps that can be chosen. Starts from the default unlock
// table and grows through the UnlockHero / UnlockWeapon / UnlockWeaponItem
// events (raised by achievements). Lists keep insertion order, no duplicates.
// The map list is not saved.
class UnlockManager {
public:
    UnlockManager();
    ~UnlockManager();
    UnlockManager(const UnlockManager&) = delete;
    UnlockManager& operator=(const UnlockManager&) = delete;

    // Append unless present. No event, no save.
    void addUnlockFireManager(FireManagerType type);
    void addUnlockHero(HeroId id);
    void addUnlockWeaponItem(WeaponItemType type);
    void addUnlockMap(MapId id);

    const std::vector<FireManagerType>& getUnlockFireManagerList() const { return _unlockFireManagerList; }
    const std::vector<HeroId>& getUnlockHeroList() const { return _unlockHeroList; }
    const std::vector<WeaponItemType>& getUnlockWeaponItemList() const { return _unlockWeaponItemList; }
    const std::vector<MapId>& getUnlockMapList() const { return _unlockMapList; }

    bool heroIsUnlock(HeroId id) const;
    bool weaponIsUnlock(FireManagerType type) const;
    bool weaponItemIsUnlock(WeaponItemType type) const;
    bool mapIsUnlock(MapId id) const;

private:
    void initDefaultUnlock();
    void onEvent();
    // Listeners: unbox the event's identifier and call the typed add.
    void onUnlockHero(const Payload& payload);
    void onUnlockWeapon(const Payload& payload);
    void onUnlockWeaponItem(const Payload& payload);

    std::vector<FireManagerType> _unlockFireManagerList;
    std::vector<HeroId> _unlockHeroList;
    std::vector<WeaponItemType> _unlockWeaponItemList;
    std::vector<MapId> _unlockMapList;

    Subscriptions _subscriptions;
};

} // namespace cf
