#pragma once
#include "engine/core/Rect.h"
#include "engine/render/Renderer.h"

namespace eng {
struct Sprite;
}

namespace cf {

// A sprite repeated over a rectangle (the map's ground, a wall's length),
// in the object's local units, axis-aligned in the world. Only the tiles in
// the main camera's view are drawn, so a large ground costs what the
// screen shows.
class TiledSprite : public eng::Renderer {
public:
    const eng::Sprite* sprite = nullptr;
    eng::Rect area;         // local units
    float tileScale = 1.0f; // tile size = the sprite's world size times this

    void submit(eng::DrawList& list) const override;
};

} // namespace cf
