#include "engine/render/Batcher.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool overlaps(const Quad& q, const Rect& view) {
    const Vec2* p = q.corners;
    float x0 = std::min(std::min(p[0].x, p[1].x), std::min(p[2].x, p[3].x));
    float x1 = std::max(std::max(p[0].x, p[1].x), std::max(p[2].x, p[3].x));
    float y0 = std::min(std::min(p[0].y, p[1].y), std::min(p[2].y, p[3].y));
    float y1 = std::max(std::max(p[0].y, p[1].y), std::max(p[2].y, p[3].y));
    return x1 >= view.x && x0 <= view.xMax() && y1 >= view.y && y0 <= view.yMax();
}

// The dissolve noise is laid over each quad from its first corner, one
// noise tile per this much of its space: a tile of 128 pixels on screen,
// and of 1.28 units (128 pixels of a 100-pixels-per-unit sprite) in the
// world. It moves with the quad and does not depend on its texture, so a
// solid or stand-in sprite dissolves like a drawn one.
constexpr float worldNoiseTile = 1.28f;
constexpr float screenNoiseTile = 128.0f;

// `clip` is null for an unclipped quad.
bool sameRun(const Batch& b, DrawSpace space, MaterialFamily family, const Texture* texture, const Rect* clip) {
    return b.space == space && b.family == family && b.texture == texture && b.clipped == (clip != nullptr) &&
           (!clip || b.clip == *clip) && b.quadCount < Batcher::maxQuadsPerBatch;
}

} // namespace

bool texelForPixel(const Quad& q, Vec2 scale, Vec2 offset) {
    if (!q.texture) return false;
    const Vec2* c = q.corners;
    const Vec2* t = q.uvs;
    if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[3].x || c[1].x != c[2].x) return false;
    if (t[0].y != t[1].y || t[2].y != t[3].y || t[0].x != t[3].x || t[1].x != t[2].x) return false;
    const float x0 = c[0].x * scale.x + offset.x, x1 = c[2].x * scale.x + offset.x;
    const float y0 = c[0].y * scale.y + offset.y, y1 = c[2].y * scale.y + offset.y;
    const auto tw = static_cast<float>(q.texture->width()), th = static_cast<float>(q.texture->height());
    // u grows with x; v runs down the image, so it shrinks as y grows.
    const float u0 = t[0].x * tw, u1 = t[2].x * tw, vBottom = t[0].y * th, vTop = t[2].y * th;
    auto whole = [](float v) { return v == std::floor(v); };
    return x1 > x0 && y1 > y0 && whole(x0) && whole(y0) && whole(u0) && whole(vTop) && x1 - x0 == u1 - u0 &&
           y1 - y0 == vBottom - vTop;
}

const Batcher::PackedLook& Batcher::repack(const Color& color, const MaterialProperties& material) {
    _look.color = color;
    _look.material = material;
    const Color& edge = material.fadeEdgeColor;
    const float values[12] = {
        color.r, color.g, color.b, color.a, edge.r, edge.g, edge.b, edge.a, material.fillPhase, material.fade, 0, 0};
    for (int i = 0; i < 12; ++i) _look.bytes[i] = toByte(values[i]);
    // As the shaders see the bytes: a fade byte of 255 reads as exactly 1.
    _look.family = _look.bytes[9] < 255 ? MaterialFamily::Dissolve
                   : _look.bytes[8] > 0 ? MaterialFamily::Fill
                                        : MaterialFamily::Plain;
    return _look;
}

namespace {

// A plain quad's four corners; returns the place after them.
[[gnu::always_inline]] inline PlainVertex* writeCorners(PlainVertex* out, const Quad& q, uint32_t tint) {
    for (int c = 0; c < 4; ++c, ++out) {
        // Position and uv as 8-byte moves: PlainVertex lays them out as Quad does.
        std::memcpy(&out->x, &q.corners[c], sizeof(Vec2));
        std::memcpy(&out->u, &q.uvs[c], sizeof(Vec2));
        std::memcpy(out->color, &tint, 4);
    }
    return out;
}

// A flashing or dissolving quad's four corners, the noise laid from the
// first corner; returns the place after them.
[[gnu::always_inline]] inline Vertex* writeCorners(Vertex* out, const Quad& q, const void* lookBytes,
                                                   float noiseScale) {
    for (int c = 0; c < 4; ++c, ++out) {
        Vec2 noise = (q.corners[c] - q.corners[0]) * noiseScale;
        out->x = q.corners[c].x;
        out->y = q.corners[c].y;
        out->u = q.uvs[c].x;
        out->v = q.uvs[c].y;
        out->noiseX = noise.x;
        out->noiseY = noise.y;
        std::memcpy(out->color, lookBytes, 12); // tint, edge colour, params: adjacent in Vertex
    }
    return out;
}

} // namespace

void Batcher::build(const DrawList& list, const Rect& worldView, Vec2 screenSize) {
    _batches.clear();
    // Written through a pointer and trimmed at the end: push_back's
    // capacity checks cost more than the corners themselves.
    _vertices.resize(list.size() * 4);
    _plainVertices.resize(list.size() * 4);
    Vertex* out = _vertices.data();
    PlainVertex* plainOut = _plainVertices.data();
    // Everything the loop reads again is held in locals: the colour bytes it
    // stores may alias any memory, and would make the compiler reload each
    // pointer from its vector after every quad.
    const Rect screenView{0, 0, screenSize.x, screenSize.y};
    // World units to screen pixels, and screen space as it is.
    const Vec2 worldScale{screenSize.x / std::max(worldView.width, 1e-6f),
                          screenSize.y / std::max(worldView.height, 1e-6f)};
    const Vec2 worldOffset{-worldView.x * worldScale.x, -worldView.y * worldScale.y};
    const DrawList::Entry* const entries = list.entries().data();
    const uint64_t* const order = list.sortedKeys().data();
    const Rect* const clips = list.clips().data();
    const size_t count = list.size();
    uint32_t culled = 0;
    Batch* run = nullptr; // the batch being added to: _batches.back()
    // Entries are read in drawing order, which jumps between runs of
    // submission order: ask for the ones a few steps ahead early.
    constexpr size_t lookAhead = 8;
    for (size_t i = 0; i < count; ++i) {
        if (i + lookAhead < count) {
            const char* ahead = reinterpret_cast<const char*>(entries + static_cast<uint32_t>(order[i + lookAhead]));
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        const DrawList::Entry& e = entries[static_cast<uint32_t>(order[i])];
        const Quad& q = e.quad;
        if (q.color.a <= 0.0f || q.material.fade <= 0.0f) {
            ++culled;
            continue;
        }
        const bool clipped = e.clip != DrawList::noClip;
        const Rect* clip = clipped ? &clips[e.clip] : nullptr;
        const Rect& view = e.space == DrawSpace::World ? worldView : (clipped ? *clip : screenView);
        if (!overlaps(q, view)) {
            ++culled;
            continue;
        }
        const PackedLook& look = pack(q.color, q.material);
        const bool plain = look.family == MaterialFamily::Plain;
        if (!run || !sameRun(*run, e.space, look.family, q.texture, clip)) {
            auto first = static_cast<uint32_t>(plain ? plainOut - _plainVertices.data() : out - _vertices.data());
            _batches.push_back(
                Batch{e.space, look.family, q.texture, clipped, clipped ? *clip : Rect{}, first, 0, plain, plain});
            run = &_batches.back();
        }
        ++run->quadCount;
        if (plain) {
            uint32_t tint;
            std::memcpy(&tint, look.bytes, 4);
            run->untinted = run->untinted && tint == 0xffffffffu;
            run->texelForPixel = run->untinted && run->texelForPixel &&
                                 (e.space == DrawSpace::World ? texelForPixel(q, worldScale, worldOffset)
                                                              : texelForPixel(q, {1, 1}, {0, 0}));
            plainOut = writeCorners(plainOut, q, tint);
            continue;
        }
        out = writeCorners(out, q, look.bytes, 1.0f / (e.space == DrawSpace::World ? worldNoiseTile : screenNoiseTile));
    }
    _culled = culled;
    _vertices.resize(static_cast<size_t>(out - _vertices.data()));
    _plainVertices.resize(static_cast<size_t>(plainOut - _plainVertices.data()));
}

} // namespace eng
