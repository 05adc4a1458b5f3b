/*
 * Fills one achievement cell: init stores the id and looks up its icon, giving null without a
 * sprite manager, and start sets the scale to 1.
 */
#include "screens/FailUIAchievementGrid.h"

#include "engine/core/GameObject.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"

namespace cf {

void FailUIAchievementGrid::start() { transform().setLocalScale({1, 1, 1}); }

void FailUIAchievementGrid::init(AchievementID achievement) {
    id = achievement;
    const SpriteManager* sprites = SpriteManager::instance();
    screenParts::setSprite(icon, sprites ? sprites->getFailUIAchievementIconSprite(achievement) : nullptr);
}

} // namespace cf
