#pragma once
#include "engine/core/Component.h"

namespace eng {
struct Template;
}

namespace cf {

// A destructible firepit: the first weapon that touches it breaks it; it
// drops a chicken leg (20 %), a magnet (20 %) or a gold coin (60 %) and
// counts towards the run's firepit statistics. It breaks once, however many
// weapons hit it in one step.
class MapItem : public eng::Component {
public:
    bool destroyed = false;
    // Editor-set drops; the cross is never dropped.
    const eng::Template* jiTuiTemplate = nullptr;
    const eng::Template* xiYinQiTemplate = nullptr;
    const eng::Template* crossTemplate = nullptr;
    const eng::Template* jinBiTemplate = nullptr;

    void boom();
    // The drop for a roll in [0, 100).
    const eng::Template* dropFor(int roll) const;
};

} // namespace cf
