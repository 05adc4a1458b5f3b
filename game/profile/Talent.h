#pragma once

#include "content/DoomsdayInfo.h"
#include "content/LevelStatBonuses.h"
#include "content/TalentId.h"

#include <cstdint>
#include <optional>

namespace cf {

// One bought talent: its level and the talent table's values for that level
// (each value is the level's total, not a sum over levels; lists the row
// does not fill stay 0). Only talents with a table row can exist.
class Talent : public LevelStatBonuses {
public:
    // Level 1 of a talent with a table row (asserts on one without).
    explicit Talent(TalentId id);

    TalentId id() const { return _id; }
    int32_t level() const { return _level; }
    int32_t maxLevel() const { return _maxLevel; }

    // Present only for the ZuZhou (curse) talent: the doomsday difficulty
    // values of its level.
    std::optional<DoomsdayInfo> doomsdayInfo;

    // One level up, taking the new level's table values. No cap check: the
    // callers stay within 1..maxLevel.
    void addLevel();
    bool isMaxLevel() const { return _level >= _maxLevel; }

private:
    void initDataByLevel();

    TalentId _id;
    int32_t _level = 1;
    int32_t _maxLevel = 8; // replaced by the row's maxLevel at each set-up
};

} // namespace cf
