#pragma once
#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace eng {

class Texture;

// One corner as the backend streams it: position in the batch's space,
// texture coordinate, the dissolve noise coordinate, straight-alpha tint,
// the fade edge colour and the material parameters (fill phase, fade) as
// bytes.
struct Vertex {
    // Left unset: the batcher sizes its buffer before writing every field.
    Vertex() {}
    float x, y;
    float u, v;
    float noiseX, noiseY;
    uint8_t color[4];
    uint8_t edgeColor[4];
    uint8_t params[4]; // fillPhase, fade, unused, unused
};
// A corner of a plain picture (most of a frame's quads): position, texture
// coordinate and straight-alpha tint, 20 bytes against Vertex's 36. The
// plain shader reads nothing else.
struct PlainVertex {
    // Left unset: the batcher sizes its buffer before writing every field.
    PlainVertex() {}
    float x, y;
    float u, v;
    uint8_t color[4];
};

static_assert(sizeof(Color) == 4 * sizeof(float) && sizeof(MaterialProperties) == 6 * sizeof(float),
              "looks are compared as bytes: no padding");
static_assert(offsetof(PlainVertex, u) == offsetof(PlainVertex, x) + sizeof(Vec2),
              "the batcher copies a corner's position and uv as pairs");
static_assert(offsetof(Vertex, edgeColor) == offsetof(Vertex, color) + 4 &&
                  offsetof(Vertex, params) == offsetof(Vertex, color) + 8,
              "the batcher copies the three byte groups at once");

// Which shader a quad needs, from its material bytes: a plain picture, a
// picture blended towards white (fill phase above 0), or one dissolving
// (fade below 1; it may flash as well).
enum class MaterialFamily : uint8_t { Plain, Fill, Dissolve };
constexpr size_t materialFamilyCount = 3;

// A run of quads that draws with one call: same space, program, texture and
// clip.
struct Batch {
    DrawSpace space;
    MaterialFamily family;
    const Texture* texture; // null: solid colour
    bool clipped;
    Rect clip;            // screen pixels when clipped
    uint32_t firstVertex; // into plainVertices() for the plain family, else into vertices()
    uint32_t quadCount;
    // Plain batches whose every corner is opaque white: drawn without the
    // tint's multiply. Worked out while the corners are written.
    bool untinted;
    // Untinted batches whose every quad shows its texture texel for pixel
    // (texelForPixel): a backend may draw them without filtering, as
    // filtering changes nothing there.
    bool texelForPixel;
};

// Whether a quad shows its texture texel for pixel: upright and unflipped,
// its corners on whole pixels, one texel a pixel, its uvs on texel corners.
// Pixels are `scale * corner + offset`. Exact comparisons: a quad that
// misses by any amount is filtered.
bool texelForPixel(const Quad& q, Vec2 scale, Vec2 offset);

// Turns a sorted draw list into vertex data and batches, skipping quads
// outside the view. Buffers are kept between frames.
class Batcher {
public:
    // The largest batch: quads index their corners with 16 bits.
    static constexpr uint32_t maxQuadsPerBatch = 16384;

    // `worldView` is the camera's view in world units, `screenSize` the
    // screen in pixels.
    void build(const DrawList& sortedList, const Rect& worldView, Vec2 screenSize);
    // Corners of the fill and dissolve families.
    const std::vector<Vertex>& vertices() const { return _vertices; }
    // Corners of the plain family.
    const std::vector<PlainVertex>& plainVertices() const { return _plainVertices; }
    const std::vector<Batch>& batches() const { return _batches; }
    uint32_t culledQuads() const { return _culled; }

private:
    // The bytes of the last colour and material packed: consecutive quads
    // that look alike (most of a frame) are not packed again.
    struct PackedLook {
        Color color{-1, -1, -1, -1};
        MaterialProperties material{-1, -1, Color{-1, -1, -1, -1}};
        uint8_t bytes[12] = {}; // tint, edge colour, params as in Vertex
        MaterialFamily family = MaterialFamily::Plain;
    };
    const PackedLook& pack(const Color& color, const MaterialProperties& material) {
        // Compared as bits, not as floats: ten float compares cost more than
        // the corners they guard, and equal bits always pack alike.
        if (std::memcmp(&color, &_look.color, sizeof(Color)) == 0 &&
            std::memcmp(&material, &_look.material, sizeof(MaterialProperties)) == 0)
            return _look;
        return repack(color, material);
    }
    const PackedLook& repack(const Color& color, const MaterialProperties& material);

    PackedLook _look;
    std::vector<Vertex> _vertices;
    std::vector<PlainVertex> _plainVertices;
    std::vector<Batch> _batches;
    uint32_t _culled = 0;
};

} // namespace eng
