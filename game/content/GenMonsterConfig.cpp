#include "content/GenMonsterConfig.h"

#include "content/TableLookup.h"

namespace cf {

namespace {

using M = MonsterId;

// `amount` monsters of a kind every `cd` seconds.
GenMonsterInfo every(MonsterId id, int32_t amount, float cd) {
    return GenMonsterInfo(id, cd, 0.0f, amount, false, false);
}

// Like every(), spawned as a ring around the hero.
GenMonsterInfo ring(MonsterId id, int32_t amount, float cd) {
    return GenMonsterInfo(id, cd, 0.0f, amount, false, true);
}

// One boss, spawned once as soon as its minute begins.
GenMonsterInfo boss(MonsterId id) { return GenMonsterInfo(id, 0.0f, 0.0f, 1, true, false); }

std::vector<MinuteGenMonsterInfo> buildGrasslandSchedule() {
    // One entry per position; the comment is the position. Positions 29 and
    // 30 both carry the label 30: 29 is the last regular minute, 30 (reached
    // once 30 whole minutes have passed) holds only the final boss.
    // Monster12 has a table row but is never scheduled.
    return {
        /* 0 */ {1, {every(M::Monster1, 1, 5)}},
        /* 1 */ {2, {every(M::Monster1, 1, 5), every(M::Monster2, 1, 5), every(M::Monster19, 10, 20)}},
        /* 2 */ {3, {every(M::Monster1, 1, 3), every(M::Monster2, 1, 3), boss(M::Boss1)}},
        /* 3 */ {4, {every(M::Monster3, 1, 1.5f)}},
        /* 4 */ {5, {every(M::Monster3, 1, 3), every(M::Monster4, 1, 2)}},
        /* 5 */ {6, {ring(M::Monster20, 60, 60), every(M::Monster4, 1, 1.5f), boss(M::Boss2)}},
        /* 6 */ {7, {every(M::Monster5, 4, 2.7f)}},
        /* 7 */ {8, {every(M::Monster19, 10, 20), every(M::Monster5, 1, 2), every(M::Monster6, 1, 2)}},
        /* 8 */ {9, {every(M::Monster19, 10, 20), every(M::Monster6, 1, 2), boss(M::Boss3)}},
        /* 9 */ {10, {every(M::Monster7, 3, 0.8f)}},
        /* 10 */ {11, {every(M::Monster7, 1, 1), every(M::Monster8, 1, 1), every(M::Monster19, 10, 20)}},
        /* 11 */ {12, {every(M::Monster8, 1, 1), ring(M::Monster21, 60, 60), boss(M::Boss4)}},
        /* 12 */ {13, {every(M::Monster4, 5, 0.5f), every(M::Monster9, 1, 1)}},
        /* 13 */ {14, {every(M::Monster9, 1, 2), every(M::Monster10, 1, 0.5f)}},
        /* 14 */ {15, {every(M::Monster9, 1, 1), every(M::Monster10, 1, 1), boss(M::Boss5)}},
        /* 15 */ {16, {ring(M::Monster21, 60, 60), every(M::Monster11, 1, 0.5f)}},
        /* 16 */ {17, {every(M::Monster11, 1, 0.2f)}},
        /* 17 */ {18, {every(M::Monster11, 1, 0.5f), boss(M::Boss6)}},
        /* 18 */ {19, {every(M::Monster13, 1, 0.5f)}},
        /* 19 */ {20, {every(M::Monster13, 1, 0.25f), boss(M::Boss7)}},
        /* 20 */ {21, {every(M::Monster14, 1, 0.5f)}},
        /* 21 */ {22, {every(M::Monster14, 1, 0.25f), boss(M::Boss8)}},
        /* 22 */ {23, {every(M::Monster15, 1, 0.5f)}},
        /* 23 */ {24, {every(M::Monster15, 1, 0.25f), boss(M::Boss9)}},
        /* 24 */ {25, {every(M::Monster16, 1, 0.25f)}},
        /* 25 */ {26, {ring(M::Monster21, 60, 60), every(M::Monster16, 1, 0.5f), boss(M::Boss10)}},
        /* 26 */ {27, {every(M::Monster17, 1, 0.1f)}},
        /* 27 */ {28, {every(M::Monster17, 1, 0.1f), boss(M::Boss11)}},
        /* 28 */ {29, {every(M::Monster18, 1, 0.1f), ring(M::Monster21, 60, 60)}},
        /* 29 */
        {30,
         {every(M::Monster16, 1, 0.1f), every(M::Monster17, 1, 0.1f), every(M::Monster18, 1, 0.1f),
          every(M::Monster22, 20, 20)}},
        /* 30 */ {30, {boss(M::BossSiShen)}},
    };
}

} // namespace

const std::vector<MapGenMonsterInfo>& GenMonsterConfig::list() {
    static const std::vector<MapGenMonsterInfo> schedules = {
        {MapGenMonsterInfoID::Grassland, buildGrasslandSchedule()},
        {MapGenMonsterInfoID::Library, {}},
    };
    return schedules;
}

const MapGenMonsterInfo* GenMonsterConfig::getInfoById(MapGenMonsterInfoID id) {
    return findFirst(list(), id, [](const MapGenMonsterInfo& schedule) { return schedule.id; });
}

} // namespace cf
