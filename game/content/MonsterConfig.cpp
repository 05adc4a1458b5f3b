/*
 * Holds the fixed figures of each monster kind and finds them by identifier. The rows are built
 * once, at the first request, and every later request reads that same constant vector. A lookup
 * hands out a pointer into it, so callers share the row and must not delete it.
 */
#include "content/MonsterConfig.h"

#include "content/ContentLog.h"
#include "content/TableLookup.h"

#include <string>

namespace cf {

namespace {

// Short names that keep the three flag columns of the table narrow.
constexpr bool yes = true;
constexpr bool no = false;

// Rows are filled by position, so swapping two flags or two whole numbers still compiles and
// quietly changes the monster. With realHpForPlayerHp set, hp is a per-level figure: Monster5's 3
// becomes 30 against a level 10 hero, while Monster7's 10 stays 10.
std::vector<MonsterInfo> buildMonsterTable() {
    using M = MonsterId;
    // id, hp, moveSpeed, damageAmount, expAmount, repelPercent,
    // realHpForPlayerHp, outScreenResetPos, isBoss
    return {
        {M::Monster1, 1, 70, 5, 1, 1.0f, no, yes, no},
        {M::Monster2, 5, 70, 5, 1, 1.0f, no, yes, no},
        {M::Monster3, 10, 50, 10, 1, 0.8f, no, yes, no},
        {M::Monster4, 15, 50, 10, 1, 0.8f, no, yes, no},
        {M::Monster5, 3, 70, 15, 2, 0.0f, yes, yes, no},
        {M::Monster6, 4, 70, 15, 2, 0.0f, yes, yes, no},
        {M::Monster7, 10, 90, 5, 1, 0.0f, no, yes, no},
        {M::Monster8, 50, 90, 5, 2, 0.0f, no, yes, no},
        {M::Monster9, 70, 50, 10, 3, 0.3f, no, yes, no},
        {M::Monster10, 150, 50, 10, 3, 0.3f, no, yes, no},
        {M::Monster11, 160, 35, 14, 2, 0.8f, no, yes, no},
        {M::Monster12, 180, 35, 14, 2, 0.8f, no, yes, no},
        {M::Monster13, 270, 70, 10, 3, 0.1f, no, yes, no},
        {M::Monster14, 300, 70, 10, 3, 0.1f, no, yes, no},
        {M::Monster15, 400, 10, 10, 3, 0.0f, no, yes, no},
        {M::Monster16, 8, 35, 10, 2, 1.0f, yes, yes, no},
        {M::Monster17, 500, 40, 20, 3, 0.0f, no, yes, no},
        {M::Monster18, 500, 45, 20, 5, 0.0f, no, yes, no},
        {M::Monster19, 1, 350, 1, 1, 0.0f, no, no, no},
        {M::Monster20, 30, 10, 1, 2, 1.0f, yes, no, no},
        {M::Monster21, 30, 10, 1, 2, 1.0f, yes, no, no},
        {M::Monster22, 25, 350, 3, 2, 0.0f, no, no, no},
        {M::Boss1, 50, 70, 10, 20, 1.0f, yes, yes, yes},
        {M::Boss2, 100, 80, 20, 30, 0.0f, yes, yes, yes},
        {M::Boss3, 150, 65, 20, 50, 0.1f, yes, yes, yes},
        {M::Boss4, 200, 50, 20, 50, 0.0f, yes, yes, yes},
        {M::Boss5, 250, 80, 30, 50, 0.0f, yes, yes, yes},
        {M::Boss6, 250, 70, 20, 50, 0.0f, yes, yes, yes},
        {M::Boss7, 300, 35, 20, 50, 0.0f, yes, yes, yes},
        {M::Boss8, 350, 70, 30, 50, 0.0f, yes, yes, yes},
        {M::Boss9, 400, 50, 25, 75, 0.0f, yes, yes, yes},
        {M::Boss10, 500, 75, 30, 100, 0.0f, yes, yes, yes},
        {M::Boss11, 500, 50, 40, 100, 0.0f, yes, yes, yes},
        // The final boss: 655350 health per hero level, 6 world units per
        // second, 65535 damage per contact, and it pulls towards a hit.
        {M::BossSiShen, 655350, 1200, 65535, 0, -0.5f, yes, yes, yes},
    };
}

} // namespace

const std::vector<MonsterInfo>& MonsterConfig::list() {
    // Initialised on the first call only; the vector never changes afterwards, so pointers to its
    // rows stay valid.
    static const std::vector<MonsterInfo> rows = buildMonsterTable();
    return rows;
}

const MonsterInfo* MonsterConfig::getMonsterInfoById(MonsterId id) {
    // list() returns a reference; with a copy, this pointer would dangle once the statement ended.
    const MonsterInfo* row = findFirst(list(), id, [](const MonsterInfo& r) { return r.id; });
    // Logged on each failed lookup, not just the first; callers still have to handle the null.
    if (row == nullptr) ContentLog::write("id " + enumToString(id) + "no config info");
    return row;
}

} // namespace cf
