#include "engine/render/Batcher.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool overlaps(const Quad& q, const Rect& view) {
    float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, q.corners[i].x);
        x1 = std::max(x1, q.corners[i].x);
        y0 = std::min(y0, q.corners[i].y);
        y1 = std::max(y1, q.corners[i].y);
    }
    return x1 >= view.x && x0 <= view.xMax() && y1 >= view.y && y0 <= view.yMax();
}

// The dissolve noise is laid over each quad from its first corner, one
// noise tile per this much of its space: a tile of 128 pixels on screen,
// and of 1.28 units (128 pixels of a 100-pixels-per-unit sprite) in the
// world. It moves with the quad and does not depend on its texture, so a
// solid or stand-in sprite dissolves like a drawn one.
constexpr float worldNoiseTile = 1.28f;
constexpr float screenNoiseTile = 128.0f;

bool sameRun(const Batch& b, DrawSpace space, const Texture* texture, bool clipped, const Rect& clip) {
    return b.space == space && b.texture == texture && b.clipped == clipped && (!clipped || b.clip == clip) &&
           b.quadCount < Batcher::maxQuadsPerBatch;
}

} // namespace

void Batcher::build(const DrawList& list, const Rect& worldView, Vec2 screenSize) {
    _vertices.clear();
    _batches.clear();
    _culled = 0;
    Rect screenView{0, 0, screenSize.x, screenSize.y};
    for (size_t i = 0; i < list.size(); ++i) {
        const DrawList::Entry& e = list.sorted(i);
        const Quad& q = e.quad;
        bool clipped = e.clip != DrawList::noClip;
        Rect clip = clipped ? list.clips()[static_cast<size_t>(e.clip)] : Rect{};
        const Rect& view = e.space == DrawSpace::World ? worldView : (clipped ? clip : screenView);
        if (q.color.a <= 0.0f || q.material.fade <= 0.0f || !overlaps(q, view)) {
            ++_culled;
            continue;
        }
        if (_batches.empty() || !sameRun(_batches.back(), e.space, q.texture, clipped, clip))
            _batches.push_back(Batch{e.space, q.texture, clipped, clip, static_cast<uint32_t>(_vertices.size()), 0});
        ++_batches.back().quadCount;
        uint8_t color[4] = {toByte(q.color.r), toByte(q.color.g), toByte(q.color.b), toByte(q.color.a)};
        const Color& edge = q.material.fadeEdgeColor;
        uint8_t edgeColor[4] = {toByte(edge.r), toByte(edge.g), toByte(edge.b), toByte(edge.a)};
        uint8_t params[4] = {toByte(q.material.fillPhase), toByte(q.material.fade), 0, 0};
        float noiseScale = 1.0f / (e.space == DrawSpace::World ? worldNoiseTile : screenNoiseTile);
        for (int c = 0; c < 4; ++c) {
            Vec2 noise = (q.corners[c] - q.corners[0]) * noiseScale;
            Vertex v{q.corners[c].x, q.corners[c].y, q.uvs[c].x, q.uvs[c].y, noise.x, noise.y, {}, {}, {}};
            std::copy(color, color + 4, v.color);
            std::copy(edgeColor, edgeColor + 4, v.edgeColor);
            std::copy(params, params + 4, v.params);
            _vertices.push_back(v);
        }
    }
}

} // namespace eng
