#pragma once

#include "content/BaseWeaponInfo.h"
#include "content/FireManagerType.h"
#include "content/NamedStats.h"
#include "content/Stat.h"
#include "content/WeaponInfo.h"
#include "content/WeaponItemInfo.h"
#include "content/WeaponItemType.h"
#include "run/FireManagerInfo.h"
#include "run/WeaponAssistItemInfo.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace cf {

class PlayerInfo;

// The hero's build for one run: the held weapons and items (one record per
// type, in the order first gained), gaining and levelling them, every stat
// total, and the choice of awards the level-up and treasure box screens
// offer. A total is the held items' sum plus the profile's talent totals
// plus, where it applies, the hero's special property. The first two are
// kept, every stat at once, until an item is gained or levelled or a talent
// changes: every monster reads the speed totals every frame.
//
// Owned by the run's PlayerInfo; the records live as long as this object and
// keep their addresses (weapon behaviours hold pointers to them).
class PropertyManager : public NamedStats<PropertyManager> {
public:
    explicit PropertyManager(const PlayerInfo& playerInfo);
    PropertyManager(const PropertyManager&) = delete;
    PropertyManager& operator=(const PropertyManager&) = delete;

    // Slots for weapons and, separately, for items.
    int32_t fireManagerMaxAmount() const { return _fireManagerMaxAmount; }

    // ---- Stat totals: items + talents (+ the hero where noted), also under
    // their names through NamedStats. Unclamped. The health total includes
    // the hero's per-level bonus, the projectile total the hero's extra
    // projectiles; the doomsday values are the held doomsday item's (0
    // without it) plus the talents'.
    float stat(Stat stat) const;
    // Any held doomsday item, else the talents' flag.
    bool doomsday() const;
    // The hero's per-level health bonus alone: eachLevelHpIncreasePercent per
    // level above 1, up to its cap.
    float heroHpPercentIncrease() const;

    // ---- Held weapons and items (read-only lists, first-gained order).
    const std::deque<FireManagerInfo>& getFireManagerInfos() const { return _fireManagerInfos; }
    const std::deque<WeaponAssistItemInfo>& getWeaponAssistItemInfos() const { return _weaponAssistItemInfos; }
    bool hasFireManagerByType(FireManagerType type) const { return getFireManagerByType(type) != nullptr; }
    FireManagerInfo* getFireManagerByType(FireManagerType type);
    const FireManagerInfo* getFireManagerByType(FireManagerType type) const;
    int32_t getFireManagerLevelByType(FireManagerType type) const; // 0 when not held
    bool hasWeaponItemByType(WeaponItemType type) const { return getWeaponItemByType(type) != nullptr; }
    WeaponAssistItemInfo* getWeaponItemByType(WeaponItemType type);
    const WeaponAssistItemInfo* getWeaponItemByType(WeaponItemType type) const;
    int32_t getWeaponItemLevelByType(WeaponItemType type) const; // 0 when not held

    // Gain the weapon (or level it; a level-8 weapon evolves instead), report
    // it to the run's achievement statistics, raise AddWeapon and AddBook.
    // Neither checks slots or caps: the award selection offers only what may
    // be gained.
    void addFireManagerByType(FireManagerType type);
    // The same for an item: statistics, AddWeaponItem, AddBook.
    void addWeaponItemByType(WeaponItemType type);

    // ---- Award selection. Lists are new; entries are the shared table rows.
    // Up to 3 distinct weapons to gain or level, weighted (held ones weigh 3x).
    std::vector<const WeaponInfo*> getNewOrUpgradeWeaponInfo() const;
    // Up to 3 distinct items to gain or level, by plain table weight.
    std::vector<const WeaponItemInfo*> getNewOrUpgradeWeaponItemInfo() const;
    // The level-up offer: 0 to 3 entries picked evenly from the item and
    // weapon candidates.
    std::vector<const BaseWeaponInfo*> getUpgradeAwards() const;
    // One treasure box: rolls its size (1, 3 or 5; a debug build's boxAmount
    // overrides it), then fills a box of that size.
    std::vector<const BaseWeaponInfo*> getBoxAwards() const;
    // A box of a given size: the awards drawn from the candidates, with one
    // of them replaced by an evolution that is due. With no candidates but an
    // evolution due, the box holds the evolution alone.
    std::vector<const BaseWeaponInfo*> getBoxAwardsOfSize(int32_t boxSize) const;
    // Box size for a roll in [0, 100): 5 below 4, 3 up to 18, else 1.
    static int32_t boxSizeForRoll(int32_t roll);
    // Awards a box of `boxSize` grants from a pool of `poolSize` candidates.
    static int32_t boxAwardCount(int32_t boxSize, std::size_t poolSize);
    // Held weapons that may evolve now: level 8, not evolved yet, and their
    // evolution item held.
    std::vector<FireManagerType> getCanUpgradeSuperWeaponList() const;
    // Evolves the weapon if held; nothing otherwise.
    void upgradeSuperWeapon(FireManagerType type);

private:
    const WeaponInfo* randomWeaponInfoByWeight(const std::vector<const WeaponInfo*>& list) const;
    const WeaponItemInfo* randomWeaponItemInfoByWeight(const std::vector<const WeaponItemInfo*>& list) const;
    // The hero's own part of a total (0 for most stats).
    float heroBonus(Stat stat) const;

    const PlayerInfo& _playerInfo;
    int32_t _fireManagerMaxAmount = 6;
    std::deque<FireManagerInfo> _fireManagerInfos;
    std::deque<WeaponAssistItemInfo> _weaponAssistItemInfos;

    // items + talents per stat, summed as stat() summed them before they were
    // kept (the same additions in the same order: the same bits), with the
    // counts they were summed at. _itemChanges counts every change of the
    // held items' bonuses, and every hand-out of a record that may change.
    mutable StatValues _kept{};
    mutable uint64_t _keptItems = 0, _keptTalents = 0;
    mutable bool _keptValid = false;
    uint64_t _itemChanges = 0;
};

} // namespace cf
