#pragma once
#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace cf {

// The hit lists weapons keep (monsters inside an area, firepits in reach)
// hold weak references: a body may be cleared away while it is listed.
template <class T>
bool containsRef(const std::vector<eng::Ref<T>>& list, const T* x) {
    return std::any_of(list.begin(), list.end(), [x](const eng::Ref<T>& r) { return r.get() == x; });
}

// Removes the first entry that refers to x (null: the first dead entry).
template <class T>
void eraseFirstRef(std::vector<eng::Ref<T>>& list, const T* x) {
    auto it = std::find_if(list.begin(), list.end(), [x](const eng::Ref<T>& r) { return r.get() == x; });
    if (it != list.end()) list.erase(it);
}

} // namespace cf
