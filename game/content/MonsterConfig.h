#pragma once

#include "content/MonsterId.h"
#include "content/MonsterInfo.h"

#include <vector>

namespace cf {

// The monster table: Monster1..Monster22, Boss1..Boss11 and BossSiShen, built
// on first use and kept for the whole process. Monster23, Monster24 and
// Boss12 have no row.
class MonsterConfig {
public:
    MonsterConfig() = delete;

    static const std::vector<MonsterInfo>& list();

    // The row of that kind, or nullptr after logging "id <name>no config info".
    static const MonsterInfo* getMonsterInfoById(MonsterId id);
};

} // namespace cf
