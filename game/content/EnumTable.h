#pragma once

#include "content/EnumNames.h"
#include "engine/core/Assert.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace cf {

// One value per enumerator of E, found by the enumerator itself: a table of
// rows keyed by identifier instead of a list matched by position. Sized by
// E's name table, so a new enumerator grows every table of E; rows not given
// hold V{} (null for pointers). Tables written as constants check their row
// count at compile time:
//   constexpr EnumTable<FireManagerType, const char*> kPaths{{{FireManagerType::M1911, "..."}, ...}};
//   static_assert(kPaths.rows() == enumCount<FireManagerType>() - 1); // every weapon but Non
template <typename E, typename V>
class EnumTable {
public:
    constexpr EnumTable() = default;
    constexpr EnumTable(std::initializer_list<std::pair<E, V>> rows) {
        for (const auto& [key, value] : rows) set(key, value);
    }

    constexpr void set(E key, V value) {
        ENG_ASSERT(isValidEnum(key), "EnumTable::set: a key outside its enumeration");
        _values[static_cast<std::size_t>(key)] = value;
        _given[static_cast<std::size_t>(key)] = true;
    }
    // The row of `key`; V{} for a key without a row or outside the enumeration.
    constexpr V operator[](E key) const { return isValidEnum(key) ? _values[static_cast<std::size_t>(key)] : V{}; }
    constexpr bool has(E key) const { return isValidEnum(key) && _given[static_cast<std::size_t>(key)]; }
    // How many keys were given a row.
    constexpr std::size_t rows() const {
        std::size_t n = 0;
        for (bool given : _given) n += given ? 1 : 0;
        return n;
    }
    // Calls f(key, value) for every row given, in enumeration order.
    template <typename F>
    constexpr void forEach(F&& f) const {
        for (std::size_t i = 0; i < _values.size(); ++i)
            if (_given[i]) f(static_cast<E>(i), _values[i]);
    }

private:
    std::array<V, enumCount<E>()> _values{};
    std::array<bool, enumCount<E>()> _given{};
};

} // namespace cf
