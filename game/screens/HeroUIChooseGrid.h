#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cf {

// A hero preview on the hero screen: one skeleton animation, no behaviour.
class HeroUIChooseGrid : public eng::Component {
public:
    eng::Ref<eng::SkeletonAnimation> anim;
};

} // namespace cf
