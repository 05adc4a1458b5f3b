#pragma once
// The dissolve material's small aids, kept as the test helpers they are:
// ChangeShader shows a body dissolving 5 s after it is made and whole
// again 10 s later; TestControlDissolve dissolves (Space) and undissolves
// (T) a sprite by hand.
#include "actors/DissolveControl.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace cf::testworld {

class ChangeShader : public eng::Component {
public:
    DissolveControl* dissolveControl = nullptr;

    void start() override {
        invoke("updateTT", 5.0f, [this] { updateTT(); });
    }

private:
    // The dissolve material is the body's one material with "_Fade" below 1.
    void updateTT() {
        if (dissolveControl) dissolveControl->startDissolve();
        invoke("updateTT2", 10.0f, [this] { updateTT2(); });
    }
    void updateTT2() {
        if (dissolveControl) dissolveControl->resume();
    }
};

class TestControlDissolve : public eng::Component {
public:
    float fade = 1.0f;
    bool isDissolving = false;
    bool isUnDissolving = false;

    void update(float dt) override {
        if (eng::Input::keyDown("space")) {
            isDissolving = true;
            isUnDissolving = false;
        }
        if (eng::Input::keyDown("t")) {
            isUnDissolving = true;
            isDissolving = false;
        }
        if (isDissolving) fade = std::max(0.0f, fade - dt);
        if (isUnDissolving) fade = std::min(1.0f, fade + dt);
        if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>()) sprite->setFloat("_Fade", fade);
    }
};

} // namespace cf::testworld
