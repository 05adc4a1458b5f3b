#pragma once
#include "actors/ActionStatus.h"
#include "actors/FaceDirection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace eng {
class SkeletonAnimation;
}

namespace cf {

// The hero's look: faces left or right by flipping the skeleton (the art
// faces left unflipped), loops "walk" or "standby" on track 0, and plays the
// "wuqi" attack overlay on track 1 for 0.3 s whenever a weapon fires.
class PlayerAnimationManager : public eng::Component {
public:
    FaceDirection faceDir = FaceDirection::Bottom;
    ActionStatus actionStatus = ActionStatus::Non;
    // Editor-set: the hero's skeletal animation.
    eng::Ref<eng::SkeletonAnimation> display;
    eng::Vec3 oriScale = eng::Vec3::one();
    bool inPlayerAttack = false;

    void start() override;

    void setFace(FaceDirection v);
    void setActionStatus(ActionStatus v);
    FaceDirection getFaceDirection() const { return faceDir; }
    // Called by every weapon each time it fires; ignored while the overlay plays.
    void playAttack();
    void stopAttack();
    void setDisplay(eng::SkeletonAnimation* v);

private:
    void playStatus();
};

} // namespace cf
