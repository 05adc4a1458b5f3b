#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}

namespace cf {

class ShadowManager;

// One after-image of a trail: shown opaque white, fades to nothing in
// 0.3 s, then goes back to its manager's pool.
class BulletShadow : public eng::Component {
public:
    static constexpr float fadeSeconds = 0.3f;

    // Editor-set.
    eng::Ref<eng::SpriteRenderer> spr;

    void setShadowManager(ShadowManager* manager) { _shadowManager = manager; }
    ShadowManager* shadowManager() const { return _shadowManager.get(); }
    // Shows it and starts its one fade.
    void resume();

private:
    eng::Ref<ShadowManager> _shadowManager;
};

} // namespace cf
