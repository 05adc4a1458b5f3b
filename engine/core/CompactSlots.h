#pragma once

#include <cstddef>
#include <utility>

namespace eng {

// The other half of "null out, then compact": lists that are walked while
// entries leave them set a removed entry to null (and raise `dirty`) instead
// of erasing it, and call this once no walk is running. It drops the nulls,
// keeps the order, and hands each survivor its new index through
// setIndex(entry, index) so that the entry can find its slot again in O(1).
// Entries before the first null keep their slots and are not handed them
// again (each already holds its own index; only the pointers are read, not
// the entries, which would be a cache miss each on long lists of objects).
// Works for raw and owning pointers. O(n), allocates nothing.
template <class List, class SetIndex>
void compactSlots(List& list, bool& dirty, SetIndex setIndex) {
    if (!dirty) return;
    std::size_t i = 0;
    while (i < list.size() && list[i]) ++i;
    std::size_t kept = i;
    for (; i < list.size(); ++i) {
        if (!list[i]) continue;
        setIndex(*list[i], kept); // kept < i from the first null on: every survivor moves
        list[kept] = std::move(list[i]);
        ++kept;
    }
    list.resize(kept);
    dirty = false;
}

} // namespace eng
