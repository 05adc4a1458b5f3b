#pragma once
#include "engine/render/Renderer.h"

namespace eng {

struct Sprite;

// Draws one atlas sprite at its transform, at the sprite's world size
// (times the transform's scale), around its pivot.
class SpriteRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;
    bool flipX = false;
    bool flipY = false;

    void submit(DrawList& list) const override;
};

} // namespace eng
