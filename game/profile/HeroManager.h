#pragma once

#include "content/HeroId.h"

#include <cstdint>
#include <vector>

namespace cf {

// The heroes the player owns, in the order they were added. Starts with the
// heroes of the default unlock table; only stored and reloaded (the hero
// screen goes by the unlock list).
class HeroManager {
public:
    HeroManager();

    const std::vector<HeroId>& ownHeroList() const { return _ownHeroList; }
    // Appends id unless already owned. No event, no save.
    void add(HeroId id);
    bool has(HeroId id) const;
    // Adds the hero and pays its table price (subGold, which saves both);
    // false and no change when gold is short or the hero has no table row.
    bool buyHero(HeroId id);

private:
    void initDefault();

    std::vector<HeroId> _ownHeroList;
};

} // namespace cf
