#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {
struct Sprite;
}

namespace cf {

// One award cell of the treasure box: the award's picture with a flash.
class BoxUIGrid : public eng::Component {
public:
    eng::Ref<eng::SkeletonAnimation> anim;
    eng::Ref<eng::SkeletonAnimation> blinkAnim;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> nameText; // the award and the level it brings

    void start() override;
    // Shows `sprite` and places the cell at `targetPos` (world position) at once.
    void init(eng::Vec3 targetPos, const eng::Sprite* sprite);
    void moveToTarget() {}
    eng::Vec3 targetPos() const { return _targetPos; }

private:
    eng::Vec3 _targetPos{};
};

} // namespace cf
