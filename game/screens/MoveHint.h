#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace cf {

// The first run's word of help on the run's display ("Drag anywhere to
// move ..."), shown until the hero first moves; from then on never again
// (remembered in the settings file).
class MoveHint : public eng::Component {
public:
    static constexpr const char* kText = "Drag anywhere to move \u2014 your weapons fire by themselves";

    eng::Ref<eng::GameObject> hint; // editor-set: the hint's panel

    void update(float dt) override;

private:
    bool _shown = false;
};

} // namespace cf
