#pragma once
#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace eng {

class Texture;

// Where a quad's corners are given: world units seen through the camera, or
// pixels of the screen (origin bottom-left, y up) for the user interface.
enum class DrawSpace : uint8_t { World, Screen };

// One textured quad. Corners go bottom-left, bottom-right, top-right,
// top-left; uvs are 0..1 of the texture with v down from the top row. A
// triangle repeats its last corner. The colour is straight alpha and
// multiplies the texture.
struct Quad {
    Vec2 corners[4];
    Vec2 uvs[4];
    Color color;
    MaterialProperties material;
    const Texture* texture = nullptr; // null draws a solid colour
};

// Texture coordinates of a rectangle: u0 left, u1 right, v0 top, v1 bottom.
struct UvBox {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// A quad over the given corners (bottom-left, bottom-right, top-right,
// top-left) showing the whole of `uv` upright.
Quad makeQuad(Vec2 bottomLeft, Vec2 bottomRight, Vec2 topRight, Vec2 topLeft, const UvBox& uv, Color color,
              const MaterialProperties& material, const Texture* texture);
// The uvs of a quad showing `uv` upright, or flipped.
inline void setUvs(Quad& q, UvBox uv, bool flipX = false, bool flipY = false) {
    if (flipX) std::swap(uv.u0, uv.u1);
    if (flipY) std::swap(uv.v0, uv.v1);
    q.uvs[0] = {uv.u0, uv.v1};
    q.uvs[1] = {uv.u1, uv.v1};
    q.uvs[2] = {uv.u1, uv.v0};
    q.uvs[3] = {uv.u0, uv.v0};
}

// The colour of a tinted picture: component-wise product.
constexpr Color tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The frame's quads, filled by renderers and UI graphics, sorted by space
// (world first, then screen), sorting layer, sorting order and submission,
// then batched by the backend. Reused every frame: clear() keeps capacity.
//
// Sorting layers are kept to -16384..16383 and orders to -32768..32767
// (values beyond clamp), which lets one 64-bit key carry a whole entry.
class DrawList {
public:
    static constexpr int noClip = -1;

    // 128 bytes: the keys are kept clamped in 16 bits each, as they sort.
    struct Entry {
        DrawSpace space;
        int16_t sortingLayer;
        int16_t sortingOrder;
        int clip; // index into clips(), or noClip
        Quad quad;
    };

    DrawList() { setKeys(DrawSpace::World, 0, 0); }
    void clear();
    // Sort keys for the quads that follow.
    // Inline: it runs once per renderer of the frame.
    void setKeys(DrawSpace space, int sortingLayer, int sortingOrder) {
        _space = space;
        _layer = static_cast<int16_t>(std::clamp(sortingLayer, -16384, 16383));
        _sortingOrder = static_cast<int16_t>(std::clamp(sortingOrder, -32768, 32767));
        // The upper 32 bits of the sort key: space, layer, order.
        uint64_t s = space == DrawSpace::Screen ? 1 : 0;
        auto layer = static_cast<uint64_t>(_layer + 16384);
        auto order = static_cast<uint64_t>(_sortingOrder + 32768);
        _keyPrefix = s << 63 | layer << 48 | order << 32;
    }
    DrawSpace space() const { return _space; }

    void add(const Quad& quad);
    void addTriangle(const Vec2 (&corners)[3], const Vec2 (&uvs)[3], Color color, const Texture* texture,
                     const MaterialProperties& material = {});
    // A sprite placed by `transform` (its pivot at the map's origin), sized
    // by the sprite's world size in World space and by its pixel size in
    // Screen space. The quad covers only the sprite's drawn part
    // (Sprite::drawnPixels): the same pixels, fewer of them shaded.
    // Inline: it runs once per sprite of the frame, most of a frame's quads.
    void addSprite(const Sprite& sprite, const Affine2D& transform, const Color& color,
                   const MaterialProperties& material = {}, bool flipX = false, bool flipY = false) {
        // Many quads of a frame show the same sprite (a horde of one
        // monster): its box and uvs (six divisions) are worked out once per
        // run of it.
        if (&sprite != _lastSprite.sprite || _space != _lastSprite.space) rememberSprite(sprite);
        const LastSprite& s = _lastSprite;
        Quad& q = emplace(); // written in place
        // transform.apply at each corner, each product made once (the sums
        // in apply's order, so the corners come out the same to the bit).
        const Affine2D& m = transform;
        // A dissolving sprite keeps its whole rectangle: the dissolve's noise
        // is laid from the quad's first corner.
        const bool whole = material.fade < 1.0f;
        const LastSprite::Box& box = s.boxes[whole ? LastSprite::wholeBox : (flipX ? 1 : 0) | (flipY ? 2 : 0)];
        const float x0 = box.x0, x1 = box.x1, y0 = box.y0, y1 = box.y1;
        const float ax0 = m.a * x0, ax1 = m.a * x1, bx0 = m.b * x0, bx1 = m.b * x1;
        const float cy0 = m.c * y0, cy1 = m.c * y1, dy0 = m.d * y0, dy1 = m.d * y1;
        q.corners[0] = {ax0 + cy0 + m.tx, bx0 + dy0 + m.ty};
        q.corners[1] = {ax1 + cy0 + m.tx, bx1 + dy0 + m.ty};
        q.corners[2] = {ax1 + cy1 + m.tx, bx1 + dy1 + m.ty};
        q.corners[3] = {ax0 + cy1 + m.tx, bx0 + dy1 + m.ty};
        if (whole)
            setUvs(q, s.wholeUv, flipX, flipY);
        else if (flipX || flipY)
            setUvs(q, s.uv, flipX, flipY);
        else
            std::memcpy(q.uvs, s.uvs, sizeof q.uvs); // std::copy here is a call to memmove
        q.color = color;
        q.material = material;
        q.texture = sprite.texture;
    }
    // A sprite stretched over a rectangle given in the current space; a sliced
    // sprite keeps its borders at `borderScale` times their pixel size
    // (shrunk together when the rectangle is smaller than the borders).
    void addSpriteRect(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1.0f,
                       const MaterialProperties& material = {});
    void addSolidRect(const Rect& rect, Color color);

    // Screen-space clipping (scroll views): quads added while a clip is
    // pushed are cut to it, intersected with the clip around it.
    void pushClip(const Rect& screenPixels);
    void popClip();
    const std::vector<Rect>& clips() const { return _clips; }

    // Stable sort by the keys (a radix sort: linear in the entries); called
    // by the render system before batching.
    void sort();
    size_t size() const { return _count; }
    // The i-th entry in drawing order (valid after sort()).
    const Entry& sorted(size_t i) const { return _entries[sortedIndex(i)]; }
    // The index into entries() of the i-th entry in drawing order.
    uint32_t sortedIndex(size_t i) const {
        ENG_ASSERT(_sorted, "DrawList::sorted before sort()");
        return static_cast<uint32_t>(_sortKeys[i]);
    }
    // The sort keys in drawing order, one per entry, each with its entry's
    // index into entries() in the low 32 bits (valid after sort()).
    std::span<const uint64_t> sortedKeys() const {
        ENG_ASSERT(_sorted, "DrawList::sortedKeys before sort()");
        return {_sortKeys.data(), _count};
    }
    // Entries in submission order.
    std::span<const Entry> entries() const { return {_entries.data(), _count}; }

    // The uvs of a sprite's rectangle in its texture, or of a part of it.
    static UvBox uvBox(const Sprite& sprite);
    static UvBox uvBox(const Sprite& sprite, const Rect& pixels);

private:
    // A new entry with the current keys and clip; the caller fills its quad.
    // Inline: it runs once per quad of the frame.
    Quad& emplace() {
        _sorted = false;
        if (_count == _entries.size()) grow();
        _sortKeys[_count] = _keyPrefix | static_cast<uint32_t>(_count);
        Entry& e = _entries[_count++];
        e.space = _space;
        e.sortingLayer = _layer;
        e.sortingOrder = _sortingOrder;
        e.clip = _clip;
        return e.quad;
    }
    // Room for more entries (and their keys), kept for later frames.
    void grow();
    // Works out the box and uvs of a sprite other than the last one placed.
    void rememberSprite(const Sprite& sprite);
    void addCell(const Texture* texture, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                 Color color, const MaterialProperties& material);

    // Entries past _count are kept from earlier frames and overwritten as
    // the next ones are added: a frame does not construct its quads twice.
    std::vector<Entry> _entries;
    size_t _count = 0;
    // Sort key with the entry index in the low 32 bits; as long as _entries,
    // the first _count in use.
    std::vector<uint64_t> _sortKeys;
    std::vector<uint64_t> _sortScratch;
    // The last sprite placed and its box around the pivot and uvs, in the
    // space it was placed in. Sprites do not change while a frame is
    // submitted; clear() forgets it.
    struct LastSprite {
        const Sprite* sprite = nullptr;
        DrawSpace space = DrawSpace::World;
        // The quad's rectangle around the pivot: the drawn part upright,
        // flipped across (1), upside down (2) or both (3), each mirrored
        // inside the whole rectangle, and the whole rectangle (wholeBox).
        struct Box {
            float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        };
        static constexpr int wholeBox = 4;
        Box boxes[5];
        UvBox wholeUv;
        UvBox uv;
        Vec2 uvs[4]; // the quad's uvs, upright
    };
    LastSprite _lastSprite;
    std::vector<Rect> _clips;
    std::vector<int> _clipStack;
    int _clip = noClip; // the innermost pushed clip: the top of _clipStack
    DrawSpace _space = DrawSpace::World;
    int16_t _layer = 0;        // clamped to the key's range
    int16_t _sortingOrder = 0; // clamped to the key's range
    uint64_t _keyPrefix = 0;   // the upper bits of the sort key of the current keys
    bool _sorted = false;      // no entry added since the last sort()
};

} // namespace eng
