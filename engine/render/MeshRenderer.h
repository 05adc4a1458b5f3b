#pragma once
#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace eng {

struct Sprite;

// One piece of a mesh: a sprite placed by `local` (relative to the
// renderer's transform), or, when `triangles` is set, triangles cut from
// that sprite: `vertices` in the part's local units, `uvs` as 0..1 of the
// sprite's rectangle (x right, y up), three indices per triangle.
struct MeshPart {
    const Sprite* sprite = nullptr;
    Affine2D local;
    Color color = Color::white();
    bool visible = true;
    std::vector<Vec2> vertices;
    std::vector<Vec2> uvs;
    std::vector<uint16_t> triangles;
};

// Draws a skeleton's parts in list order (later parts on top), each tinted
// by its own colour times the renderer's colour, all with the renderer's
// material properties and sort keys.
class MeshRenderer : public Renderer {
public:
    std::vector<MeshPart> parts;

    void submit(DrawList& list) const override;
};

} // namespace eng
