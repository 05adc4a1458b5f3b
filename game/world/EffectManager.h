#pragma once
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SkeletonAnimation;
}

namespace cf {

// The HUD's screen-clear flash: the necklace pick-up plays "sankai" once
// and the flash hides again a second later.
class EffectManager : public eng::Component {
public:
    eng::Ref<eng::SkeletonAnimation> xiangLianAnim; // editor-set

    void start() override;

    void playXiangLianAnim(const Payload& o);
    void hideXiangLianAnim();

private:
    Subscriptions _subscriptions;
};

} // namespace cf
