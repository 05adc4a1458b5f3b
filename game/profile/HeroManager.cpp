/*
 * Keeps a duplicate-free list of owned heroes, seeded from the default unlock rows and extended by
 * purchases paid from the profile's gold.
 */
#include "profile/HeroManager.h"
#include "content/EnumNames.h"
#include "engine/core/Assert.h"

#include "content/HeroConfig.h"
#include "content/UnlockConfig.h"
#include "profile/AppendUnique.h"
#include "profile/GameInfo.h"

namespace cf {

HeroManager::HeroManager() { initDefault(); }

void HeroManager::initDefault() {
    for (const UnlockInfo& row : UnlockConfig::unlockInfoDefaultList()) {
        // Rows of other unlock types are passed over.
        if (row.type == UnlockType::Hero) add(row.heroId);
    }
}

void HeroManager::add(HeroId id) {
    ENG_ASSERT(isValidEnum(id), "HeroManager::add: id is not a HeroId");
    appendUnique(_ownHeroList, id);
}

bool HeroManager::has(HeroId id) const { return listHolds(_ownHeroList, id); }

bool HeroManager::buyHero(HeroId id) {
    ENG_ASSERT(isValidEnum(id), "HeroManager::buyHero: id is not a HeroId");
    const HeroInfo* hero = HeroConfig::getHeroInfoById(id);
    if (!hero) return false;
    GameInfo& profile = GameInfo::instance();
    // Must come before add: subGold silently does nothing when gold is short, leaving the hero
    // owned but unpaid. At price 500, 499 gold stops here.
    if (!profile.hasGold(hero->price)) return false;
    // Owned before paying: the payment's save then stores both together,
    // so the gold is never gone without the hero.
    add(id);
    // Needed even at price 0, since add itself never saves.
    profile.subGold(hero->price);
    return true;
}

} // namespace cf
