#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cf {

// Every identifier enumeration of the game runs from 0 without gaps, so one
// array of names per enumeration gives both its printable names (for log
// lines such as "id Monster23no config info") and its valid range (the save
// loader skips stored identifiers outside their enumeration).
//
// Specialise next to the enumeration:
//   template <> struct EnumNames<HeroId> {
//       static constexpr std::array<std::string_view, 10> value{"Non", ...};
//   };
// where value[i] is the name of the enumerator whose integer value is i.
template <typename E>
struct EnumNames;

template <typename E>
constexpr std::size_t enumCount() noexcept {
    return EnumNames<E>::value.size();
}

// True when `raw` is the integer value of one of E's enumerators.
template <typename E>
constexpr bool isValidEnumValue(std::int32_t raw) noexcept {
    return raw >= 0 && static_cast<std::size_t>(raw) < enumCount<E>();
}

// True when `value` is one of E's enumerators. Entry points that take an
// identifier assert this: any other value is a caller's error.
template <typename E>
constexpr bool isValidEnum(E value) noexcept {
    return isValidEnumValue<E>(static_cast<std::int32_t>(value));
}

// The enumerator's name, or an empty view for a value outside the enumeration.
template <typename E>
constexpr std::string_view enumName(E value) noexcept {
    const auto raw = static_cast<std::int32_t>(value);
    return isValidEnumValue<E>(raw) ? EnumNames<E>::value[static_cast<std::size_t>(raw)] : std::string_view{};
}

// The enumerator's name, or its decimal value when it has none, so a log line
// about a bad identifier still says which one it was.
template <typename E>
std::string enumToString(E value) {
    const std::string_view name = enumName(value);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(value)) : std::string(name);
}

} // namespace cf
