/*
 * Numbers regular monsters and bosses in one gapless run and gives each number its printable name.
 * The monster table, the spawn schedule and the log lines all refer to a kind by these ids.
 */
#pragma once

#include "content/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace cf {

// Monster kinds. Monster23, Monster24 and Boss12 are reserved (no monster table row).
enum class MonsterId : int32_t {
    Non = 0,
    Monster1 = 1,
    Monster2 = 2,
    Monster3 = 3,
    Monster4 = 4,
    Monster5 = 5,
    Monster6 = 6,
    Monster7 = 7,
    Monster8 = 8,
    Monster9 = 9,
    Monster10 = 10,
    Monster11 = 11,
    Monster12 = 12,
    Monster13 = 13,
    Monster14 = 14,
    Monster15 = 15,
    Monster16 = 16,
    Monster17 = 17,
    Monster18 = 18,
    Monster19 = 19,
    Monster20 = 20,
    Monster21 = 21,
    Monster22 = 22,
    Monster23 = 23,
    Monster24 = 24,
    // Bosses follow on directly from Monster24, so a kind inserted above shifts every boss number
    // and needs its name at the same position below.
    Boss1 = 25,
    Boss2 = 26,
    Boss3 = 27,
    Boss4 = 28,
    Boss5 = 29,
    Boss6 = 30,
    Boss7 = 31,
    Boss8 = 32,
    Boss9 = 33,
    Boss10 = 34,
    Boss11 = 35,
    Boss12 = 36,
    BossSiShen = 37,
};

template <>
struct EnumNames<MonsterId> {
    // The index is the enumerator's value: "Boss1" stands at 25 and "BossSiShen" at 37. Reserved
    // kinds need their names too, or later ones would slip.
    static constexpr std::array<std::string_view, 38> value{
        "Non",       "Monster1",  "Monster2",  "Monster3",  "Monster4",  "Monster5",  "Monster6",  "Monster7",
        "Monster8",  "Monster9",  "Monster10", "Monster11", "Monster12", "Monster13", "Monster14", "Monster15",
        "Monster16", "Monster17", "Monster18", "Monster19", "Monster20", "Monster21", "Monster22", "Monster23",
        "Monster24", "Boss1",     "Boss2",     "Boss3",     "Boss4",     "Boss5",     "Boss6",     "Boss7",
        "Boss8",     "Boss9",     "Boss10",    "Boss11",    "Boss12",    "BossSiShen"};
};
// Relies on BossSiShen being the last enumerator: 37 + 1 = 38 names.
static_assert(enumCount<MonsterId>() == static_cast<std::size_t>(MonsterId::BossSiShen) + 1);

} // namespace cf
