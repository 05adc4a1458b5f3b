#pragma once

#include <algorithm>
#include <vector>

namespace cf {

// The profile's lists keep insertion order and hold each value once.
template <class T>
bool listHolds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Appends value unless the list already holds it; true when appended.
template <class T>
bool appendUnique(std::vector<T>& list, const T& value) {
    if (listHolds(list, value)) return false;
    list.push_back(value);
    return true;
}

} // namespace cf
