#pragma once

#include "content/LevelList.h"

namespace cf {

// Copies a table list's value for `level` into a run record's field (an
// integer list may feed a float field, as armour does); an absent list (or a
// level outside it) leaves the field as it was, so a statistic the row does
// not have keeps its 0 from creation.
template <typename From, typename To>
void copyLevelValue(const LevelList<From>& list, int level, To& field) {
    if (auto value = valueAtLevel(list, level)) field = static_cast<To>(*value);
}

} // namespace cf
