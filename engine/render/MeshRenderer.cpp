/*
 * Sends a mesh's visible parts to the draw list in stored order, as whole sprites or as triangles
 * textured from a sprite. submit() combines the renderer's transform and colour with those of the
 * part, and submitTriangles() places the corners and looks up their texture coordinates.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace eng {
namespace {

void submitTriangles(DrawList& list, const MeshPart& part, const Affine2D& world, Color color,
                     const MaterialProperties& material) {
    UvBox box = DrawList::uvBox(*part.sprite);
    // Flips y, as v grows downwards in the atlas: with v0 0.25 and v1 0.75, a t.y of 0.2 gives
    // 0.65.
    auto uvOf = [&](Vec2 t) { return Vec2{box.u0 + (box.u1 - box.u0) * t.x, box.v1 + (box.v0 - box.v1) * t.y}; };
    size_t count = part.vertices.size();
    // One or two indices left over at the end are ignored.
    for (size_t i = 0; i + 2 < part.triangles.size(); i += 3) {
        uint16_t a = part.triangles[i], b = part.triangles[i + 1], c = part.triangles[i + 2];
        if (a >= count || b >= count || c >= count) continue; // a bad index skips its triangle only
        Vec2 corners[3] = {world.apply(part.vertices[a]), world.apply(part.vertices[b]), world.apply(part.vertices[c])};
        // A vertex without a uv takes the sprite's bottom-left corner.
        auto uvAt = [&](uint16_t k) { return k < part.uvs.size() ? uvOf(part.uvs[k]) : Vec2{box.u0, box.v1}; };
        Vec2 uvs[3] = {uvAt(a), uvAt(b), uvAt(c)};
        list.addTriangle(corners, uvs, color, part.sprite->texture, material);
    }
}

} // namespace

void MeshRenderer::submit(DrawList& list) const {
    if (color.a <= 0.0f) return;
    Affine2D root = transform().localToWorld();
    for (const MeshPart& part : parts) {
        if (!part.visible || !part.sprite || part.color.a <= 0.0f) continue;
        // The part's own placement applies first, then the renderer's.
        Affine2D world = root * part.local;
        Color c = tint(color, part.color);
        if (part.triangles.empty())
            list.addSprite(*part.sprite, world, c, material);
        else
            submitTriangles(list, part, world, c, material);
    }
}

} // namespace eng
