#pragma once

#include "content/DoomsdayInfo.h"
#include "content/NamedStats.h"
#include "content/Stat.h"
#include "content/StatBonusLists.h"

#include <cstdint>

namespace cf {

// One level's stat bonuses, copied from a table row's per-level lists: the
// shared part of a held item and a bought talent. The stat totals sum these.
// Lists the row does not fill leave their value at 0.
class LevelStatBonuses : public NamedStats<LevelStatBonuses> {
public:
    float stat(Stat stat) const { return _values[statIndex(stat)]; }

    bool doomsday() const { return _doomsday; }
    void setDoomsday(bool value) { _doomsday = value; }

    // Revival counters; nothing in play spends a revival.
    void addResurrectionAmount() { _values[statIndex(Stat::ResurrectionAmount)] += 1.0f; }
    void subResurrectionAmount() { _values[statIndex(Stat::ResurrectionAmount)] -= 1.0f; }

protected:
    // Takes the level's entry of every list the row fills. A revival row
    // counts one revival per set-up, so level n counts n.
    void takeLevel(const StatBonusLists& row, int32_t level);
    // Takes the doomsday values of the record's level.
    void takeDoomsday(const DoomsdayInfo& info);

    bool _doomsday = false;

private:
    StatValues _values{};
};

} // namespace cf
