#pragma once
#include <string_view>

namespace cf {

// Object tags: they decide the contact rules and are part of the authored
// content.
struct Tags {
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Monster = "Monster";
    static constexpr std::string_view Wall = "Wall";
    static constexpr std::string_view MapItem = "MapItem";
    static constexpr std::string_view PickItem = "PickItem";
    static constexpr std::string_view Exp = "exp";
};

} // namespace cf
