#pragma once
#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <vector>

namespace eng {

class Texture;

// Where a quad's corners are given: world units seen through the camera, or
// pixels of the screen (origin bottom-left, y up) for the user interface.
enum class DrawSpace : uint8_t { World, Screen };

// One textured quad. Corners go bottom-left, bottom-right, top-right,
// top-left; uvs are 0..1 of the texture with v down from the top row.
struct Quad {
    Vec2 corners[4];
    Vec2 uvs[4];
    Color color;
    MaterialProperties material;
    const Texture* texture = nullptr; // null draws a solid colour
};

// The frame's quads, filled by renderers and UI graphics, sorted by space
// (world first, then screen), sorting layer, sorting order and submission,
// then batched by the backend. Reused every frame: clear() keeps capacity.
class DrawList {
public:
    struct Entry {
        DrawSpace space;
        int sortingLayer;
        int sortingOrder;
        uint32_t sequence;
        Quad quad;
    };

    void clear();
    // Sort keys for the quads that follow.
    void setKeys(DrawSpace space, int sortingLayer, int sortingOrder);
    void add(const Quad& quad);
    // A sprite at `world` (its pivot at the origin of that map), sized by
    // the sprite's world size, or by `pixelSize` in Screen space.
    void addSprite(const Sprite& sprite, const Affine2D& transform, Color color,
                   const MaterialProperties& material = {}, bool flipX = false, bool flipY = false);
    // A sprite stretched over a rectangle given in the current space; a sliced
    // sprite keeps its borders at `borderScale` times their pixel size.
    void addSpriteRect(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1.0f,
                       const MaterialProperties& material = {});
    void addSolidRect(const Rect& rect, Color color);

    // Stable sort by the keys; called by the backend before drawing.
    void sort();
    const std::vector<Entry>& entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
    DrawSpace _space = DrawSpace::World;
    int _layer = 0;
    int _order = 0;
    uint32_t _sequence = 0;
};

} // namespace eng
