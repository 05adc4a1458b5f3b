#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace cf {

// One design value per level, indexed by level - 1. An empty optional means
// the statistic does not apply to the row at all (which is different from a
// list of zeros: readers then keep their own default).
template <typename T>
using LevelList = std::optional<std::vector<T>>;

// The list's value for a 1-based level, or nothing when the list is absent or
// the level lies outside it. Readers that copy "the value of my level if the
// row has one" use this instead of indexing by hand.
template <typename T>
std::optional<T> valueAtLevel(const LevelList<T>& list, int level) {
    if (!list || level < 1 || static_cast<std::size_t>(level) > list->size()) return std::nullopt;
    return (*list)[static_cast<std::size_t>(level - 1)];
}

} // namespace cf
