#pragma once
#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace eng {

class Texture;

// One corner as the backend streams it: position in the batch's space,
// texture coordinate, the dissolve noise coordinate, straight-alpha tint,
// the fade edge colour and the material parameters (fill phase, fade) as
// bytes.
struct Vertex {
    float x, y;
    float u, v;
    float noiseX, noiseY;
    uint8_t color[4];
    uint8_t edgeColor[4];
    uint8_t params[4]; // fillPhase, fade, unused, unused
};

// A run of quads that draws with one call: same space, texture and clip.
struct Batch {
    DrawSpace space;
    const Texture* texture; // null: solid colour
    bool clipped;
    Rect clip; // screen pixels when clipped
    uint32_t firstVertex;
    uint32_t quadCount;
};

// Turns a sorted draw list into vertex data and batches, skipping quads
// outside the view. Buffers are kept between frames.
class Batcher {
public:
    // The largest batch: quads index their corners with 16 bits.
    static constexpr uint32_t maxQuadsPerBatch = 16384;

    // `worldView` is the camera's view in world units, `screenSize` the
    // screen in pixels.
    void build(const DrawList& sortedList, const Rect& worldView, Vec2 screenSize);
    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<Batch>& batches() const { return _batches; }
    uint32_t culledQuads() const { return _culled; }

private:
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    uint32_t _culled = 0;
};

} // namespace eng
