#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace cf {

// Copies its target's position (all three coordinates) every frame.
class CameraFollow : public eng::Component {
public:
    eng::Ref<eng::GameObject> followTarget;

    void update(float) override {
        if (eng::GameObject* target = followTarget.get()) transform().setPosition(target->transform().position());
    }
};

} // namespace cf
