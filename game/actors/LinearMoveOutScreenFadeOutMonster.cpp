/*
 * Arms a sweeping body when it is first seen on screen and removes it on a later frame that finds
 * it off screen. One still on its way in is kept.
 */
#include "actors/LinearMoveOutScreenFadeOutMonster.h"

#include "actors/HpManager.h"
#include "world/MonsterManager.h"

namespace cf {

void LinearMoveOutScreenFadeOutMonster::walk(float) {
    if (!sweep()) return;
    const bool onScreen = MonsterManager::monsterIsInScreen(*this);
    if (LinearMonsterMoveState == "firstOutScreen") {
        if (onScreen) LinearMonsterMoveState = "InScreen";
    } else if (!onScreen) {
        LinearMonsterMoveState = "firstOutScreen";
        if (hpManager) hpManager->forceDestroy();
    }
}

} // namespace cf
