#pragma once

#include <array>
#include <cstdint>

namespace cf {

// Common base of a weapon table row and an item table row. The level-up and
// treasure box screens offer lists of these and branch on isItem.
struct BaseWeaponInfo {
    BaseWeaponInfo(int32_t weight, int32_t maxLevel, bool isItem)
        : weight(weight), curWeightRange{0, weight}, maxLevel(maxLevel), isItem(isItem) {}
    virtual ~BaseWeaponInfo() = default;

    // Relative weight in the weighted award draw.
    int32_t weight;
    // Scratch span [start, end) of the weighted draw. Every draw rewrites it
    // on the shared table rows, so it is only meaningful during one draw;
    // mutable because it is the one run-time field of an otherwise const table.
    mutable std::array<int32_t, 2> curWeightRange;
    // Highest level of an item; weapon rows leave it 0 (a held weapon's cap
    // of 8 belongs to its run-time record).
    int32_t maxLevel;
    bool isItem;
};

} // namespace cf
