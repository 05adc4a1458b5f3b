/*
 * Turns facing, action and attack requests into skeleton changes. Track 0 holds the loop chosen by
 * actionStatus and track 1 the attack overlay, so the hero can walk and attack at once. A timer
 * ends the overlay and then playStatus checks the loop again.
 */
#include "actors/PlayerAnimationManager.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace cf {

void PlayerAnimationManager::start() {
    if (display) oriScale = display->transform().localScale();
}

void PlayerAnimationManager::setFace(FaceDirection v) {
    if (v == faceDir) return;
    faceDir = v;
    if (!display) return;
    // Scaling from oriScale, not the current scale, keeps repeated turns from adding up: an x of 2
    // gives -2 for right and 2 for left. Top and Bottom are recorded but leave the flip as it was.
    if (v == FaceDirection::Right)
        display->transform().setLocalScale({-oriScale.x, oriScale.y, oriScale.z});
    else if (v == FaceDirection::Left)
        display->transform().setLocalScale(oriScale);
}

void PlayerAnimationManager::setActionStatus(ActionStatus v) {
    actionStatus = v;
    playStatus();
}

void PlayerAnimationManager::playStatus() {
    if (!display) return;
    // Non and Attack have no loop of their own: whatever track 0 plays goes on.
    const char* name = actionStatus == ActionStatus::Move   ? "walk"
                       : actionStatus == ActionStatus::Idle ? "standby"
                                                            : nullptr;
    // A running loop is not restarted.
    if (name && display->currentName(0) != name) display->setAnimation(0, name, true);
}

void PlayerAnimationManager::playAttack() {
    if (inPlayerAttack) return;
    inPlayerAttack = true;
    if (display) display->setAnimation(1, "wuqi", false);
    invoke("stopAttack", 0.3f, [this] { stopAttack(); });
}

void PlayerAnimationManager::stopAttack() {
    inPlayerAttack = false;
    if (display) {
        display->setToSetupPose();
        display->clearTrack(1);
    }
    playStatus();
}

void PlayerAnimationManager::setDisplay(eng::SkeletonAnimation* v) { display = v; }

} // namespace cf
