#pragma once
#include "content/MonsterId.h"
#include "engine/core/Component.h"

#include <cstdint>

namespace cf {

class Monster;

// A spawn point just outside the screen: creates monsters through the
// registry, singly or in groups around itself, or as a ring of radius 7
// around the hero. The wave scheduler moves it with the camera and marks
// whether it is off screen (canCreate) and inside the map (outMap false).
class MonsterCreateManager : public eng::Component {
public:
    // A wall lies between the point and the hero.
    bool outMap = true;
    // Off screen, set once a second by the scheduler.
    bool canCreate = false;

    // A ring when circleGen; else `amount` single monsters (at least one).
    // `duration` has no effect.
    void create(MonsterId id, float duration, int32_t amount, bool circleGen);
    void createMonster(MonsterId id);
    void createCircleMonster(MonsterId id, int32_t amount);
    // Back near this point, within 0.5 units (a Monster14 is never moved).
    void resetMonsterPosInNear(Monster& monster);
    void setOutMap(bool v) { outMap = v; }

private:
    void createMonsterGroup(MonsterId id, int32_t amount);
    static bool isBoss(MonsterId id);
    // Takes a monster from the registry and makes it ready under it; null
    // when none can be had.
    Monster* takeMonster(MonsterId id);
};

} // namespace cf
