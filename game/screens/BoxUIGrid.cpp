/*
 * Shows one award: init places the cell at its world position with its picture, and start plays
 * the blink animation once.
 */
#include "screens/BoxUIGrid.h"

#include "engine/core/GameObject.h"
#include "screens/ScreenParts.h"

namespace cf {

void BoxUIGrid::start() {
    if (eng::SkeletonAnimation* blink = blinkAnim.get()) blink->setAnimation(0, "awardeffect", false);
}

void BoxUIGrid::init(eng::Vec3 targetPos, const eng::Sprite* sprite) {
    _targetPos = targetPos;
    screenParts::setSprite(icon, sprite);
    screenParts::setActive(icon, true);
    transform().setPosition(targetPos);
}

} // namespace cf
