#pragma once
#include <cstdint>
#include <string>

namespace eng {
struct Sprite;
}

namespace cf {

// Which picture a weapon body shows for its level: the art comes in three
// tiers (levels 1-3, 4-7, 8) named "<stem>_1" to "<stem>_3", so a level-8
// weapon reads as stronger at a glance.
class WeaponLook {
public:
    static int32_t tier(int32_t level) { return level >= 8 ? 3 : (level >= 4 ? 2 : 1); }
    static std::string spriteName(const char* stem, int32_t level) {
        return std::string(stem) + "_" + std::to_string(tier(level));
    }
    // The tier's sprite from the loaded atlas; null when it is not there.
    static const eng::Sprite* sprite(const char* stem, int32_t level);
};

} // namespace cf
