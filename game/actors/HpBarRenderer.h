#pragma once
#include "engine/render/Renderer.h"

namespace cf {

// Draws a health bar's fill on the bar's fill object (the HpManager's
// barTran): the health component slides that object left by the missing
// fraction of `width` (x = 0 full, x = -width empty); this draws only the
// part still inside the bar, from the bar's left edge, so nothing pokes
// out to the left. Local units of the bar's parent; height centred.
class HpBarRenderer : public eng::Renderer {
public:
    float width = 1.05f;
    float height = 0.09f;

    void submit(eng::DrawList& list) const override;
};

} // namespace cf
