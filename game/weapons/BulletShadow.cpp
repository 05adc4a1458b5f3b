/*
 * Runs one fade per use, then hides the image and returns it to the pool.
 */
#include "weapons/BulletShadow.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "weapons/ShadowManager.h"

namespace cf {

void BulletShadow::resume() {
    gameObject().setActive(true);
    eng::SpriteRenderer* renderer = spr.get();
    if (!renderer) return;
    // A fade left over from an earlier use would otherwise compete for the colour.
    eng::tween::killTweensOf(*renderer);
    renderer->color = eng::Color{1, 1, 1, 1};
    eng::tween::fade(*renderer, 0.0f, fadeSeconds).onComplete([this] {
        gameObject().setActive(false);
        if (ShadowManager* manager = _shadowManager.get()) manager->add(this);
    });
}

} // namespace cf
