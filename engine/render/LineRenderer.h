#pragma once
#include "engine/core/Vec2.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace eng {

struct Sprite;

// A polyline of `width` world units with mitred joins, in the renderer's
// colour. Points are world positions, or local to the transform when
// useWorldSpace is off (the width stays in world units). A sprite, when
// set, is stretched along each segment; otherwise the line is solid.
class LineRenderer : public Renderer {
public:
    std::vector<Vec2> points;
    float width = 0.1f;
    bool useWorldSpace = true;
    bool loop = false;
    const Sprite* sprite = nullptr;

    void submit(DrawList& list) const override;

private:
    mutable std::vector<Vec2> _world; // scratch, reused every frame
    mutable std::vector<Vec2> _offsets;
};

} // namespace eng
