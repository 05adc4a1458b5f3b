#pragma once

#include <cstddef>
#include <utility>

namespace eng {

// The other half of "null out, then compact": lists that are walked while
// entries leave them set a removed entry to null (and raise `dirty`) instead
// of erasing it, and call this once no walk is running. It drops the nulls,
// keeps the order, and hands each survivor its new index through
// setIndex(entry, index) so that the entry can find its slot again in O(1).
// Works for raw and owning pointers. O(n), allocates nothing.
template <class List, class SetIndex>
void compactSlots(List& list, bool& dirty, SetIndex setIndex) {
    if (!dirty) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        setIndex(*list[i], kept);
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    list.resize(kept);
    dirty = false;
}

} // namespace eng
