/*
 * Sets up one achievement cell by storing the id and fetching its icon, passing a null sprite on
 * when there is no sprite manager.
 */
#include "screens/FailUIAchevementGrid.h"

#include "engine/core/GameObject.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"

namespace cf {

void FailUIAchevementGrid::start() { transform().setLocalScale({1, 1, 1}); }

void FailUIAchevementGrid::init(AchievementID achievement) {
    id = achievement;
    const SpriteManager* sprites = SpriteManager::Instance();
    screenParts::setSprite(icon, sprites ? sprites->getFailUIAchievementIconSprite(achievement) : nullptr);
}

} // namespace cf
