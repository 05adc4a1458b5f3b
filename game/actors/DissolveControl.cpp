/*
 * Counts the fade down by frame time while a dissolve runs and hands it to the body.
 */
#include "actors/DissolveControl.h"

#include "actors/BodyRenderer.h"
#include "engine/core/GameObject.h"

namespace cf {

void DissolveControl::awake() {
    if (!meshRenderer) meshRenderer = gameObject().getComponent<BodyRenderer>();
}

void DissolveControl::update(float dt) {
    if (!isDissolving) return;
    fade -= dt;
    // The last step is clamped and still written below, so the body ends at exactly 0.
    if (fade <= 0.0f) {
        fade = 0.0f;
        isDissolving = false;
    }
    if (meshRenderer) meshRenderer->setFloat("_Fade", fade);
}

void DissolveControl::resume() {
    if (meshRenderer) meshRenderer->setFloat("_Fade", 1.0f);
    isDissolving = false;
    fade = 1.0f;
}

} // namespace cf
