/*
 * Turns a polyline into one quad per segment, where neighbouring quads share their corner points
 * so that joins leave no gap. submit() brings the points into world space without repeats, then
 * finds one edge offset per point, then builds each quad from its two end points plus and minus
 * their offsets.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace eng {
namespace {

// The direction turned a quarter counterclockwise: along (1, 0) it gives (0, 1). Equal points have
// no direction, which is why submit() drops repeats first.
Vec2 leftNormal(Vec2 from, Vec2 to) {
    Vec2 d = (to - from).normalized();
    return {-d.y, d.x};
}

// A sharp corner would send the mitre far out; beyond this many half
// widths the join is cut short.
constexpr float maxMitre = 3.0f;

} // namespace

void LineRenderer::submit(DrawList& list) const {
    if (points.size() < 2 || width <= 0.0f || color.a <= 0.0f) return;
    _world.clear();
    Affine2D toWorld = useWorldSpace ? Affine2D{} : transform().localToWorld();
    for (Vec2 p : points)
        if (_world.empty() || (toWorld.apply(p) - _world.back()).sqrLength() > 1e-12f)
            _world.push_back(toWorld.apply(p));
    // A loop that repeats its first point at the end would otherwise get a closing segment of no
    // length.
    if (loop && _world.size() > 2 && (_world.front() - _world.back()).sqrLength() <= 1e-12f) _world.pop_back();
    size_t n = _world.size();
    if (n < 2) return;
    // Two points cannot close: the way back would draw the same segment again.
    bool closed = loop && n > 2;
    float half = width * 0.5f;

    // The offset from each point to the line's left edge.
    _offsets.assign(n, Vec2{});
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0;
        bool hasNext = closed || i + 1 < n;
        Vec2 p = _world[i];
        // Adding n before the modulo wraps point 0 back to the last one without an unsigned
        // underflow.
        Vec2 nIn = hasPrev ? leftNormal(_world[(i + n - 1) % n], p) : Vec2{};
        Vec2 nOut = hasNext ? leftNormal(p, _world[(i + 1) % n]) : Vec2{};
        if (!hasPrev) {
            _offsets[i] = nOut * half;
        } else if (!hasNext) {
            _offsets[i] = nIn * half;
        } else {
            Vec2 mitre = (nIn + nOut).normalized();
            float cosHalf = Vec2::dot(mitre, nIn);
            if (mitre.sqrLength() < 0.5f || cosHalf < 1e-3f) {
                _offsets[i] = nOut * half; // the line doubles back on itself
            } else {
                // Dividing by the cosine keeps the width even through the bend: a right-angle
                // corner has cosHalf 0.707 and an offset of 1.41 half widths. The limit of 3 takes
                // over once cosHalf falls below 1/3, a turn of about 141 degrees.
                _offsets[i] = mitre * std::min(half / cosHalf, half * maxMitre);
            }
        }
    }

    UvBox uv = sprite ? DrawList::uvBox(*sprite) : UvBox{0, 0, 1, 1};
    const Texture* texture = sprite ? sprite->texture : nullptr;
    size_t segments = closed ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        size_t a = s, b = (s + 1) % n;
        // The corners run along the right edge from a to b, then back along the left.
        list.add(makeQuad(_world[a] - _offsets[a], _world[b] - _offsets[b], _world[b] + _offsets[b],
                          _world[a] + _offsets[a], uv, color, material, texture));
    }
}

} // namespace eng
