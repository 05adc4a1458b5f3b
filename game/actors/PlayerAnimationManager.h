#pragma once
#include "actors/FaceDirection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include <cstdint>

namespace eng {
class SkeletonAnimation;
}

namespace cf {

enum class ActionStatus : int32_t { Non = 0, Idle = 1, Move = 2, Attack = 3 };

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
