#pragma once
#include "actors/ActionStatus.h"
#include "actors/FaceDirection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SkeletonAnimation;
}

namespace cf {

// A four-direction look: one skeleton per facing, only the facing's one
// shown, playing "walk", "standby" or "ranged attack" by action.
class MonsterAnimManager : public eng::Component {
public:
    eng::Ref<eng::SkeletonAnimation> top_anim;
    eng::Ref<eng::SkeletonAnimation> bottom_anim;
    eng::Ref<eng::SkeletonAnimation> left_anim;
    eng::Ref<eng::SkeletonAnimation> right_anim;
    FaceDirection faceDir = FaceDirection::Bottom;
    ActionStatus actionStatus = ActionStatus::Non;
    eng::Ref<eng::SkeletonAnimation> display;
    ActionStatus oldActionStatus = ActionStatus::Non; // not used

    void start() override;

    void setFace(FaceDirection v);
    void setActionStatus(ActionStatus v);
    void setDisplay(eng::SkeletonAnimation* v);

private:
    void showOnly(FaceDirection v);
};

} // namespace cf
