#pragma once

#include <vector>

namespace cf {

// The design tables are short (at most a few dozen rows) and are searched by
// a linear walk: the first row whose key matches wins, and a missing key gives
// nullptr. Rows live in static vectors that never change size, so the pointer
// stays valid for the whole process.
template <typename Row, typename Key, typename KeyOf>
const Row* findFirst(const std::vector<Row>& rows, const Key& key, KeyOf keyOf) {
    for (const Row& row : rows) {
        if (keyOf(row) == key) return &row;
    }
    return nullptr;
}

} // namespace cf
