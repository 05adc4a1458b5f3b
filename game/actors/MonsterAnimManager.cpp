/*
 * Shows the skeleton of the current facing and hides the others, then plays the clip for the
 * action on it. showOnly() sets the `display` that setActionStatus() plays on, so start() picks
 * the facing first.
 */
#include "actors/MonsterAnimManager.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace cf {

void MonsterAnimManager::start() {
    showOnly(FaceDirection::Bottom);
    setActionStatus(ActionStatus::Move);
}

void MonsterAnimManager::setFace(FaceDirection v) {
    if (v == faceDir) return;
    faceDir = v;
    showOnly(v);
}

void MonsterAnimManager::showOnly(FaceDirection v) {
    // The order must follow FaceDirection's values, since the index is compared with them below.
    const eng::Ref<eng::SkeletonAnimation>* sides[] = {&top_anim, &bottom_anim, &left_anim, &right_anim};
    for (int i = 0; i < 4; ++i) {
        eng::SkeletonAnimation* side = sides[i]->get();
        if (!side) continue;
        const bool shown = i == static_cast<int>(v);
        side->gameObject().setActive(shown);
        if (shown) display = side;
    }
}

void MonsterAnimManager::setActionStatus(ActionStatus v) {
    actionStatus = v;
    if (!display) return;
    const char* name = v == ActionStatus::Attack ? "ranged attack"
                       : v == ActionStatus::Move ? "walk"
                       : v == ActionStatus::Idle ? "standby"
                                                 : nullptr;
    // A clip already on track 0 is not rewound by repeated calls, and a status without a clip
    // leaves the current one running.
    if (name && display->currentName(0) != name) display->setAnimation(0, name, true);
}

void MonsterAnimManager::setDisplay(eng::SkeletonAnimation* v) { display = v; }

} // namespace cf
