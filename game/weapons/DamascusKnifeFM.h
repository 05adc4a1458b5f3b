#pragma once
#include "engine/core/Ref.h"
#include "weapons/FireManager.h"

namespace eng {
class Renderer;
class SkeletonAnimation;
class SpriteRenderer;
} // namespace eng

namespace cf {

class AttackBox;

// The Damascus knife: a horizontal "daoguang" slash on the side the hero
// faces, and from level 2 a second one 0.15 s later on the other side,
// mirrored upside down. The slashes whiten with level; the evolved knife
// slashes in red and gold and heals the hero. Active 0.5 s per slash.
class DamascusKnifeFM : public FireManager {
public:
    static constexpr float secondSlashDelay = 0.15f;

    // Editor-set: each side's slash effect (its parent carries the hit area
    // and is scaled by the range), the slash renderers and hit areas.
    eng::Ref<eng::SkeletonAnimation> leftAnim;
    eng::Ref<eng::SkeletonAnimation> rightAnim;
    eng::Ref<eng::SpriteRenderer> meshRendererLeft;
    eng::Ref<eng::SpriteRenderer> meshRendererRight;
    eng::Ref<AttackBox> leftBox;
    eng::Ref<AttackBox> rightBox;
    bool initDisplayed = false;

    // Also sizes the slashes for the range it starts with: a knife gained
    // and levelled within one frame (the debug start-up list) heard none of
    // those gains.
    void start() override;
    void fireToNearest() override;
    // Refreshes on its own identifier (1): the knife levelled, or the item
    // of the same value gained.
    void updateUpgradeAfter(const Payload& o) override;

    // "_FillPhase" of the slashes at a level: 0 at 1, 0.525 at 8.
    static float fillPhaseForLevel(int32_t level) { return static_cast<float>(level - 1) * 0.125f * 0.6f; }

private:
    void playLeftAnim();
    void playRightAnim();
    void playSide(eng::SkeletonAnimation* anim, eng::SpriteRenderer* renderer, AttackBox* box);
    void updateDisplay();
    void updateRange();
};

} // namespace cf
