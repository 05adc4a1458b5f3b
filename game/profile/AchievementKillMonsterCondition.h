#pragma once

#include "content/MonsterId.h"

#include <cstdint>
#include <vector>

namespace cf {

// Kills of one monster kind.
struct AchievementKillMonsterCondition {
    explicit AchievementKillMonsterCondition(MonsterId monsterId) : id(monsterId) {}
    void add() { ++amount; }

    MonsterId id;
    int32_t amount = 1;
};

// Kill lists by kind (of the run and of the lifetime): the kind's entry
// counts one more, or a new entry with 1 is appended.
inline void countKill(std::vector<AchievementKillMonsterCondition>& list, MonsterId id) {
    for (AchievementKillMonsterCondition& entry : list) {
        if (entry.id == id) {
            entry.add();
            return;
        }
    }
    list.emplace_back(id);
}

inline int32_t killsOf(const std::vector<AchievementKillMonsterCondition>& list, MonsterId id) {
    for (const AchievementKillMonsterCondition& entry : list) {
        if (entry.id == id) return entry.amount;
    }
    return 0;
}

} // namespace cf
