#pragma once

#include "content/LevelList.h"

namespace cf {

// Copies a table list's value for `level` into a run record's field; an
// absent list (or a level outside it) leaves the field as it was, so a
// statistic the row does not have keeps its 0 from creation.
template <typename T>
void copyLevelValue(const LevelList<T>& list, int level, T& field)
{
    if (auto value = valueAtLevel(list, level)) field = *value;
}

} // namespace cf
