/*
 * Keeps a run's weapon and item records, sums their bonuses into stat totals, and picks the awards
 * the hero may gain. Award lists take one path: eligibleAwards() filters the types, drawDistinct()
 * takes up to three by weight for each kind, awardPool() joins both kinds and movePicked() picks
 * evenly from the join. Choosing awards changes no record; the add and upgrade methods do that.
 * Item changes must raise _itemChanges, or stat() goes on returning its kept sums.
 */
#include "run/PropertyManager.h"

#include "content/EnumNames.h"
#include "content/WeaponConfig.h"
#include "content/WeaponItemConfig.h"
#include "core/EventManager.h"
#include "engine/core/Assert.h"
#include "engine/core/Random.h"
#include "profile/AchievementManager.h"
#include "profile/GameInfo.h"
#include "profile/TalentManager.h"
#include "profile/UnlockManager.h"
#include "run/PlayerInfo.h"
#include "run/RunOverrides.h"

#include <algorithm>
#include <utility>

namespace cf {

namespace {

// Awards offered by one level-up screen, and drawn per kind as candidates.
constexpr int kAwardsPerDraw = 3;
// A held weapon's span in the weighted draw is this many times its weight.
constexpr int32_t kHeldWeaponWeightFactor = 3;

const TalentManager& talents() { return GameInfo::instance().talentManager(); }

SingleGameAchievementConditionStatisticsData& runStatistics() {
    return GameInfo::instance().achievementManager().singleGameAchievementConditionStatisticsData();
}

// Linear scan for the first record of the type, null if there is none. The returned pointer
// outlives later gains, because std::deque::emplace_back does not move existing elements.
template <typename Record, typename Type>
const Record* findRecord(const std::deque<Record>& records, Type type) {
    for (const Record& record : records) {
        if (record.type() == type) return &record;
    }
    return nullptr;
}

// One weighted draw: every entry owns the span [start, start + weight +
// extraWeight(entry)) of [0, total), in list order, and the entry whose span
// holds a uniform r wins. The spans are kept here rather than in the shared
// table rows' curWeightRange, so a draw leaves no state behind. Weights are
// positive in the tables; should they all be 0 the first entry wins.
template <typename Info, typename ExtraWeight>
const Info* drawByWeight(const std::vector<const Info*>& list, ExtraWeight extraWeight) {
    if (list.empty()) return nullptr;
    std::vector<int32_t> spanEnds;
    spanEnds.reserve(list.size());
    int32_t total = 0;
    for (const Info* entry : list) {
        // For example, a held weapon of weight 10 and a new one of weight 20 give span ends 30 and
        // 50: r from 0 to 29 picks the first, 30 to 49 the second.
        total += entry->weight + extraWeight(*entry);
        spanEnds.push_back(total);
    }
    const int32_t r = eng::Random::range(0, total);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Strict comparison, because span ends are exclusive. The ends never fall while weights
        // are not negative, so the first match is the span that holds r.
        if (r < spanEnds[i]) return list[i];
    }
    return list.front();
}

// What may be gained: with a free slot, every unlocked type except the held
// ones at their top level (new and upgradable alike, in unlock order); with
// every slot taken, the held types below their top level (in held order).
template <typename Info, typename Record, typename Type, typename Lookup>
std::vector<const Info*> eligibleAwards(const std::deque<Record>& held, int32_t slots,
                                        const std::vector<Type>& unlocked, Lookup lookup) {
    std::vector<Type> types;
    // The size is widened to a signed type so that the comparison with the signed slot count
    // involves no unsigned conversion.
    if (static_cast<int64_t>(held.size()) < slots) {
        types = unlocked;
        // Only held types at their top level leave the copy of the unlocked list. With 5 of 6
        // slots taken and one held type at its top, the other 4 stay in as upgrades next to the
        // types not held yet.
        for (const Record& record : held) {
            if (!record.isMaxLevel()) continue;
            auto at = std::find(types.begin(), types.end(), record.type());
            if (at != types.end()) types.erase(at);
        }
    } else {
        for (const Record& record : held) {
            if (!record.isMaxLevel()) types.push_back(record.type());
        }
    }
    std::vector<const Info*> result;
    for (Type type : types) {
        // Types without a table row are dropped here, so the draws can read each entry's weight
        // without a null check.
        if (const Info* info = lookup(type)) result.push_back(info);
    }
    return result;
}

// Up to kAwardsPerDraw distinct candidates, each drawn from those left.
template <typename Info, typename Draw>
std::vector<const Info*> drawDistinct(std::vector<const Info*> candidates, Draw draw) {
    std::vector<const Info*> result;
    // Each pick leaves the list before the next draw, so the spans are built anew over what is
    // left and no entry comes twice. With fewer than three candidates all of them are returned.
    for (int i = 0; i < kAwardsPerDraw && !candidates.empty(); ++i) {
        const Info* picked = draw(candidates);
        // The draw must return an entry of the list it was given: erase() on the end iterator,
        // which find() gives for a stranger, is undefined.
        candidates.erase(std::find(candidates.begin(), candidates.end(), picked));
        result.push_back(picked);
    }
    return result;
}

// Moves `count` entries picked evenly from `pool` into `result`, in pick order.
void movePicked(std::vector<const BaseWeaponInfo*>& pool, int32_t count, std::vector<const BaseWeaponInfo*>& result) {
    // Stops early when the pool runs dry, so a count above the pool size is allowed, and a count
    // of 0 or less moves nothing. Entries are appended; what `result` already holds stays.
    for (int32_t i = 0; i < count && !pool.empty(); ++i) {
        const auto at = static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(pool.size())));
        result.push_back(pool[at]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

} // namespace

// Only the reference is stored, so the PlayerInfo must outlive this object. The constructor body
// reads nothing through it.
PropertyManager::PropertyManager(const PlayerInfo& playerInfo) : _playerInfo(playerInfo) {}

// ---- Stat totals

float PropertyManager::heroHpPercentIncrease() const {
    const HeroInfo* hero = _playerInfo.heroInfo();
    if (!hero) return 0.0f;
    const HeroSpecialProperty& p = hero->heroSpecialProperty;
    if (p.eachLevelHpIncreasePercent == 0.0f) return 0.0f;
    // Level 1 earns nothing. With 0.05 per level and a cap of 0.5, level 4 gives 0.15, while level
    // 21 would give 1.0 and is cut to 0.5.
    const float bonus = p.eachLevelHpIncreasePercent * static_cast<float>(_playerInfo.level() - 1);
    return std::min(bonus, p.eachLevelHpIncreasePercentMax);
}

float PropertyManager::heroBonus(Stat stat) const {
    switch (stat) {
    case Stat::HpPercentIncrease:
        return heroHpPercentIncrease();
    case Stat::FireManagerFireAmountIncrease: {
        const HeroInfo* hero = _playerInfo.heroInfo();
        return hero ? static_cast<float>(hero->heroSpecialProperty.fireManagerFireAmountIncrease) : 0.0f;
    }
    default:
        return 0.0f;
    }
}

// The kept sums are reused while both change counters equal the values they were summed at; a
// difference in either one sums every stat again.
float PropertyManager::stat(Stat stat) const {
    const uint64_t talentChanges = TalentManager::changes();
    if (!_keptValid || _keptItems != _itemChanges || _keptTalents != talentChanges) {
        const TalentManager& profile = talents();
        for (size_t i = 0; i < kStatCount; ++i) {
            const Stat s = kStats[i].stat;
            float items = 0.0f;
            for (const WeaponAssistItemInfo& item : _weaponAssistItemInfos) items += item.stat(s);
            // Filled by position in kStats and read back through statIndex(), so the two must
            // agree on the order.
            _kept[i] = items + profile.stat(s);
        }
        _keptItems = _itemChanges;
        _keptTalents = talentChanges;
        _keptValid = true;
    }
    // The hero's part is added on each call and not kept, because it follows the hero's level,
    // which neither counter tracks.
    return _kept[statIndex(stat)] + heroBonus(stat);
}

// Asked of the items and talents on each call, so it does not depend on the change counters.
bool PropertyManager::doomsday() const {
    for (const WeaponAssistItemInfo& item : _weaponAssistItemInfos) {
        if (item.doomsday()) return true;
    }
    return talents().doomsday();
}

// ---- Held weapons and items

const FireManagerInfo* PropertyManager::getFireManagerByType(FireManagerType type) const {
    return findRecord(_fireManagerInfos, type);
}

// Unlike the item overload this raises no counter, since stat() reads nothing from the weapon
// records.
FireManagerInfo* PropertyManager::getFireManagerByType(FireManagerType type) {
    return const_cast<FireManagerInfo*>(std::as_const(*this).getFireManagerByType(type));
}

int32_t PropertyManager::getFireManagerLevelByType(FireManagerType type) const {
    const FireManagerInfo* record = getFireManagerByType(type);
    return record ? record->level() : 0;
}

const WeaponAssistItemInfo* PropertyManager::getWeaponItemByType(WeaponItemType type) const {
    return findRecord(_weaponAssistItemInfos, type);
}

WeaponAssistItemInfo* PropertyManager::getWeaponItemByType(WeaponItemType type) {
    // Counted at hand-out, even when nothing is found. Fetch the record again for each change: one
    // made through an old pointer after a later stat() call would not be noticed. Const methods
    // pick the other overload and leave the kept sums valid.
    ++_itemChanges; // the caller may change its bonuses
    return const_cast<WeaponAssistItemInfo*>(std::as_const(*this).getWeaponItemByType(type));
}

int32_t PropertyManager::getWeaponItemLevelByType(WeaponItemType type) const {
    const WeaponAssistItemInfo* record = getWeaponItemByType(type);
    return record ? record->level() : 0;
}

void PropertyManager::addFireManagerByType(FireManagerType type) {
    ENG_ASSERT(isValidEnum(type), "PropertyManager::addFireManagerByType: type is not a FireManagerType");
    if (FireManagerInfo* held = getFireManagerByType(type))
        held->addLevel();
    else
        _fireManagerInfos.emplace_back(type, *this);
    // Runs after the gain, so the statistics receive the new level, and listeners of the events
    // below already find the weapon in the list.
    runStatistics().addAchievementWeaponCondition(type, getFireManagerLevelByType(type));
    EventManager::instance().triggerEvent(GameEvent::AddWeapon, type);
    const WeaponInfo* info = WeaponConfig::getWeaponInfoByFireManagerType(type);
    // Raised even when the type has no table row; listeners then receive BookId::Non.
    EventManager::instance().triggerEvent(GameEvent::AddBook, info ? info->bookId : BookId::Non);
}

void PropertyManager::addWeaponItemByType(WeaponItemType type) {
    ENG_ASSERT(isValidEnum(type), "PropertyManager::addWeaponItemByType: type is not a WeaponItemType");
    if (WeaponAssistItemInfo* held = getWeaponItemByType(type))
        held->addLevel();
    else
        _weaponAssistItemInfos.emplace_back(type);
    // Counted again after the change itself, which covers a newly added record and any sums kept
    // since the lookup above.
    ++_itemChanges;
    runStatistics().addAchievementWeaponItemCondition(type, getWeaponItemLevelByType(type));
    EventManager::instance().triggerEvent(GameEvent::AddWeaponItem, type);
    const WeaponItemInfo* info = WeaponItemConfig::getWeaponItemInfoByType(type);
    EventManager::instance().triggerEvent(GameEvent::AddBook, info ? info->bookId : BookId::Non);
}

// ---- Award selection

const WeaponInfo* PropertyManager::randomWeaponInfoByWeight(const std::vector<const WeaponInfo*>& list) const {
    return drawByWeight(list, [this](const WeaponInfo& entry) {
        // The draw adds this to the plain weight, so a held weapon of weight 10 gets 20 extra and
        // a span of 30.
        return hasFireManagerByType(entry.type) ? (kHeldWeaponWeightFactor - 1) * entry.weight : 0;
    });
}

const WeaponItemInfo*
PropertyManager::randomWeaponItemInfoByWeight(const std::vector<const WeaponItemInfo*>& list) const {
    return drawByWeight(list, [](const WeaponItemInfo&) { return 0; });
}

std::vector<const WeaponInfo*> PropertyManager::getNewOrUpgradeWeaponInfo() const {
    auto candidates = eligibleAwards<WeaponInfo>(_fireManagerInfos, _fireManagerMaxAmount,
                                                 GameInfo::instance().unlockManager().getUnlockFireManagerList(),
                                                 &WeaponConfig::getWeaponInfoByFireManagerType);
    return drawDistinct(std::move(candidates),
                        [this](const std::vector<const WeaponInfo*>& list) { return randomWeaponInfoByWeight(list); });
}

std::vector<const WeaponItemInfo*> PropertyManager::getNewOrUpgradeWeaponItemInfo() const {
    // Items are measured against the same slot number as weapons but with their own list, so six
    // weapons do not block a new item.
    auto candidates = eligibleAwards<WeaponItemInfo>(_weaponAssistItemInfos, _fireManagerMaxAmount,
                                                     GameInfo::instance().unlockManager().getUnlockWeaponItemList(),
                                                     &WeaponItemConfig::getWeaponItemInfoByType);
    return drawDistinct(std::move(candidates), [this](const std::vector<const WeaponItemInfo*>& list) {
        return randomWeaponItemInfoByWeight(list);
    });
}

namespace {

// Items first, then weapons: the item draws consume random numbers first.
std::vector<const BaseWeaponInfo*> awardPool(const std::vector<const WeaponItemInfo*>& items,
                                             const std::vector<const WeaponInfo*>& weapons) {
    std::vector<const BaseWeaponInfo*> pool(items.begin(), items.end());
    pool.insert(pool.end(), weapons.begin(), weapons.end());
    return pool;
}

} // namespace

std::vector<const BaseWeaponInfo*> PropertyManager::getUpgradeAwards() const {
    // Separate statements fix the order of the two draws; as arguments of one call their order
    // would be unspecified in C++, and a seeded sequence could give other awards.
    const auto items = getNewOrUpgradeWeaponItemInfo();
    const auto weapons = getNewOrUpgradeWeaponInfo();
    std::vector<const BaseWeaponInfo*> pool = awardPool(items, weapons);
    std::vector<const BaseWeaponInfo*> result;
    movePicked(pool, kAwardsPerDraw, result);
    return result;
}

// Of the 100 rolls, 0 to 3 give size 5, 4 to 18 give size 3 and the other 81 give size 1.
int32_t PropertyManager::boxSizeForRoll(int32_t roll) {
    if (roll < 4) return 5;
    if (roll <= 18) return 3;
    return 1;
}

int32_t PropertyManager::boxAwardCount(int32_t boxSize, std::size_t poolSize) {
    // An empty pool also gives 1 here; movePicked() then simply finds nothing to take.
    if (poolSize < 3) return 1;
    // Too few candidates for five: a box of 5 with a pool of 4 grants 3, while boxes of 3 and 1
    // keep their size.
    if (poolSize < 5) return boxSize == 5 ? 3 : boxSize;
    return boxSize;
}

std::vector<const BaseWeaponInfo*> PropertyManager::getBoxAwards() const {
    // Rolled even if an override replaces the result, so a forced size uses up as many random
    // numbers as a rolled one.
    int32_t boxSize = boxSizeForRoll(eng::Random::range(0, 100));
    if (const int32_t forced = RunOverrides::fromRunController().boxAmount; forced != 0) boxSize = forced;
    return getBoxAwardsOfSize(boxSize);
}

std::vector<const BaseWeaponInfo*> PropertyManager::getBoxAwardsOfSize(int32_t boxSize) const {
    const auto items = getNewOrUpgradeWeaponItemInfo();
    const auto weapons = getNewOrUpgradeWeaponInfo();
    std::vector<const BaseWeaponInfo*> pool = awardPool(items, weapons);
    std::vector<const BaseWeaponInfo*> result;
    // The count is worked out from the full pool before movePicked() starts to shrink it.
    movePicked(pool, boxAwardCount(boxSize, pool.size()), result);

    // These weapons are at their top level, which eligibleAwards() leaves out, so the evolution
    // does not repeat a drawn award.
    const std::vector<FireManagerType> evolvable = getCanUpgradeSuperWeaponList();
    if (!evolvable.empty()) {
        const FireManagerType chosen =
            evolvable[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(evolvable.size())))];
        // The evolution takes the place of one drawn award, so the box keeps
        // its size; an empty draw leaves the evolution as the one award.
        if (!result.empty()) {
            // With A, B and C drawn and index 1 rolled, the box becomes A, C and the evolution,
            // which comes last. A box with one award always gives it up.
            const auto at = eng::Random::range(0, static_cast<int>(result.size()));
            result.erase(result.begin() + at);
        }
        // Not null, since the list above admits only weapons that have a table row. It is the
        // weapon's ordinary row, so nothing in the result marks it as an evolution.
        result.push_back(WeaponConfig::getWeaponInfoByFireManagerType(chosen));
    }
    return result;
}

std::vector<FireManagerType> PropertyManager::getCanUpgradeSuperWeaponList() const {
    std::vector<FireManagerType> result;
    for (const FireManagerInfo& weapon : _fireManagerInfos) {
        if (weapon.superWeapon() || !weapon.isMaxLevel()) continue;
        const WeaponInfo* info = WeaponConfig::getWeaponInfoByFireManagerType(weapon.type());
        if (!info || info->superWeaponItemType == WeaponItemType::Non) continue;
        // Holding the item is enough; its level does not matter.
        if (hasWeaponItemByType(info->superWeaponItemType)) result.push_back(weapon.type());
    }
    return result;
}

void PropertyManager::upgradeSuperWeapon(FireManagerType type) {
    ENG_ASSERT(isValidEnum(type), "PropertyManager::upgradeSuperWeapon: type is not a FireManagerType");
    // Checks neither the level nor the evolution item. Those conditions live in
    // getCanUpgradeSuperWeaponList(), so the type should come from there.
    if (FireManagerInfo* weapon = getFireManagerByType(type)) weapon->setSuperWeapon(true);
}

} // namespace cf
