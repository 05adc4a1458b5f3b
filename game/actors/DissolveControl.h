#pragma once
#include "engine/core/Component.h"

namespace cf {

class BodyRenderer;

// The death dissolve of a monster body: "_Fade" falls from 1 to 0 over one
// second once started (the body goes back to its pool a second after the
// start). The normal and dissolve materials of the body are one material
// here whose "_Fade" at 1 draws the body whole, so swapping them is writing
// the property.
class DissolveControl : public eng::Component {
public:
    BodyRenderer* meshRenderer = nullptr; // editor-set
    float fade = 1.0f;
    bool isDissolving = false;
    bool isUnDissolving = false; // never set

    void awake() override;
    void update(float dt) override;

    void startDissolve() { isDissolving = true; }
    void resume();
};

} // namespace cf
