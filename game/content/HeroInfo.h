#pragma once

#include "content/FireManagerType.h"
#include "content/HeroId.h"
#include "content/HeroSpecialProperty.h"

#include <cstdint>
#include <string>

namespace cf {

// One row of the hero table. Fields in the order the table is written.
struct HeroInfo {
    HeroId id;
    std::string name; // display name
    // Hero screen text; may hold colour markup.
    std::string desc;
    // The weapon the hero starts every run with (the name's spelling is the
    // established field name).
    FireManagerType defaultFireType;
    int32_t maxHp;    // base max health
    float moveSpeed;  // speed multiplier; 1.0 walks one world unit per second
    std::string path; // resource path of the hero body
    int32_t price;    // gold price on the hero screen
    HeroSpecialProperty heroSpecialProperty;
};

} // namespace cf
