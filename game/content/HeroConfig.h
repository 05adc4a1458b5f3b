#pragma once

#include "content/HeroId.h"
#include "content/HeroInfo.h"

#include <vector>

namespace cf {

// The hero table: Hero1 to Hero8 in that order (the hero screen's order),
// built on first use and kept for the whole process.
class HeroConfig {
public:
    HeroConfig() = delete;

    static const std::vector<HeroInfo>& list();

    // The row of that hero, or nullptr for Non, Hero9 or an unknown value.
    static const HeroInfo* getHeroInfoById(HeroId id);
};

} // namespace cf
