#include "engine/render/DrawList.h"

#include "engine/core/Assert.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace eng {
namespace {

Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax());
    float y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace

void DrawList::clear() {
    _count = 0;
    _lastSprite.sprite = nullptr; // a sprite may change between frames
    _sorted = false;
    _clips.clear();
    _clipStack.clear();
    _clip = noClip;
    setKeys(DrawSpace::World, 0, 0);
}

void DrawList::add(const Quad& quad) { emplace() = quad; }

void DrawList::addTriangle(const Vec2 (&corners)[3], const Vec2 (&uvs)[3], Color color, const Texture* texture,
                           const MaterialProperties& material) {
    Quad q;
    for (int i = 0; i < 3; ++i) {
        q.corners[i] = corners[i];
        q.uvs[i] = uvs[i];
    }
    q.corners[3] = corners[2];
    q.uvs[3] = uvs[2];
    q.color = color;
    q.material = material;
    q.texture = texture;
    add(q);
}

UvBox DrawList::uvBox(const Sprite& sprite) { return uvBox(sprite, sprite.pixels); }

UvBox DrawList::uvBox(const Sprite& sprite, const Rect& pixels) {
    if (!sprite.texture) return {0, 0, 1, 1};
    float w = static_cast<float>(sprite.texture->width());
    float h = static_cast<float>(sprite.texture->height());
    return {pixels.x / w, pixels.y / h, pixels.xMax() / w, pixels.yMax() / h};
}

void DrawList::rememberSprite(const Sprite& sprite) {
    const bool world = _space == DrawSpace::World;
    Vec2 size = world ? sprite.worldSize() : Vec2{sprite.pixels.width, sprite.pixels.height};
    _lastSprite.sprite = &sprite;
    _lastSprite.space = _space;
    // The whole rectangle around the pivot, then the quad cut to the part
    // that shows anything (exactly the whole where nothing is cut: a margin
    // of 0 adds 0). Image rows go down, the quad's y up: the top margin
    // lowers y1.
    const float fx0 = -sprite.pivot.x * size.x, fy0 = -sprite.pivot.y * size.y;
    const float fx1 = fx0 + size.x, fy1 = fy0 + size.y;
    const Rect& whole = sprite.pixels;
    const Rect drawn = sprite.drawnPixels();
    const float perPixel = world ? 1.0f / sprite.ppu : 1.0f;
    const float left = (drawn.x - whole.x) * perPixel, right = (whole.xMax() - drawn.xMax()) * perPixel;
    const float top = (drawn.y - whole.y) * perPixel, bottom = (whole.yMax() - drawn.yMax()) * perPixel;
    // Flipped, the cut part mirrors inside the whole rectangle.
    for (int flips = 0; flips < 4; ++flips) {
        const bool acrossX = flips & 1, acrossY = flips & 2;
        _lastSprite.boxes[flips] = {fx0 + (acrossX ? right : left), fx1 - (acrossX ? left : right),
                                    fy0 + (acrossY ? top : bottom), fy1 - (acrossY ? bottom : top)};
    }
    _lastSprite.boxes[LastSprite::wholeBox] = {fx0, fx1, fy0, fy1};
    _lastSprite.wholeUv = uvBox(sprite);
    _lastSprite.uv = uvBox(sprite, drawn);
    Quad upright;
    setUvs(upright, _lastSprite.uv);
    std::copy(upright.uvs, upright.uvs + 4, _lastSprite.uvs);
}

void DrawList::grow() {
    _entries.resize(std::max<size_t>(64, _entries.size() * 2));
    _sortKeys.resize(_entries.size());
}

Quad makeQuad(Vec2 bottomLeft, Vec2 bottomRight, Vec2 topRight, Vec2 topLeft, const UvBox& uv, Color color,
              const MaterialProperties& material, const Texture* texture) {
    Quad q;
    q.corners[0] = bottomLeft;
    q.corners[1] = bottomRight;
    q.corners[2] = topRight;
    q.corners[3] = topLeft;
    setUvs(q, uv);
    q.color = color;
    q.material = material;
    q.texture = texture;
    return q;
}

void DrawList::addCell(const Texture* texture, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                       float v1, Color color, const MaterialProperties& material) {
    if (x1 <= x0 || y1 <= y0) return;
    Quad q;
    q.corners[0] = {x0, y0};
    q.corners[1] = {x1, y0};
    q.corners[2] = {x1, y1};
    q.corners[3] = {x0, y1};
    // v0 belongs to the bottom edge here: cells are given bottom-up.
    q.uvs[0] = {u0, v0};
    q.uvs[1] = {u1, v0};
    q.uvs[2] = {u1, v1};
    q.uvs[3] = {u0, v1};
    q.color = color;
    q.material = material;
    q.texture = texture;
    add(q);
}

void DrawList::addSpriteRect(const Sprite& sprite, const Rect& rect, Color color, float borderScale,
                             const MaterialProperties& material) {
    UvBox uv = uvBox(sprite);
    if (!sprite.sliced()) {
        addCell(sprite.texture, rect.x, rect.y, rect.xMax(), rect.yMax(), uv.u0, uv.v1, uv.u1, uv.v0, color, material);
        return;
    }
    float left = sprite.border[0] * borderScale;
    float bottom = sprite.border[1] * borderScale;
    float right = sprite.border[2] * borderScale;
    float top = sprite.border[3] * borderScale;
    // A rectangle smaller than its borders shrinks them together, as the
    // corners would otherwise overlap.
    if (left + right > rect.width && left + right > 0) {
        float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    float xs[4] = {rect.x, rect.x + left, rect.xMax() - right, rect.xMax()};
    float ys[4] = {rect.y, rect.y + bottom, rect.yMax() - top, rect.yMax()};
    float tw = sprite.texture ? static_cast<float>(sprite.texture->width()) : 1.0f;
    float th = sprite.texture ? static_cast<float>(sprite.texture->height()) : 1.0f;
    const Rect& px = sprite.pixels;
    float us[4] = {uv.u0, (px.x + sprite.border[0]) / tw, (px.xMax() - sprite.border[2]) / tw, uv.u1};
    // Bottom-up, while the image rows go top-down.
    float vs[4] = {uv.v1, (px.yMax() - sprite.border[1]) / th, (px.y + sprite.border[3]) / th, uv.v0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            addCell(sprite.texture, xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row], us[col + 1],
                    vs[row + 1], color, material);
}

void DrawList::addSolidRect(const Rect& rect, Color color) {
    addCell(nullptr, rect.x, rect.y, rect.xMax(), rect.yMax(), 0, 0, 1, 1, color, {});
}

void DrawList::pushClip(const Rect& screenPixels) {
    Rect clip =
        _clipStack.empty() ? screenPixels : intersect(_clips[static_cast<size_t>(_clipStack.back())], screenPixels);
    _clips.push_back(clip);
    _clipStack.push_back(static_cast<int>(_clips.size() - 1));
    _clip = _clipStack.back();
}

void DrawList::popClip() {
    ENG_ASSERT(!_clipStack.empty(), "DrawList::popClip without a matching pushClip");
    if (!_clipStack.empty()) _clipStack.pop_back();
    _clip = _clipStack.empty() ? noClip : _clipStack.back();
}

void DrawList::sort() {
    // Each entry's key was made when it was added.
    const size_t n = _count;
    _sorted = true;
    if (n == 0) return;
    // The keys start in index order, so only the upper 32 bits (space,
    // layer, order) need sorting, and a stable sort keeps submission order.
    // Least significant byte first, one counting pass per byte, and none for
    // a byte that all keys share (a frame uses a few layers and orders).
    // One pass tells both whether the frame is drawn in submission order
    // (then nothing moves) and which bytes differ between keys.
    uint64_t* keys = _sortKeys.data();
    const uint64_t first = keys[0];
    uint64_t previous = 0, differ = 0;
    bool inOrder = true;
    for (size_t i = 0; i < n; ++i) {
        uint64_t key = keys[i];
        inOrder &= previous <= key;
        previous = key;
        differ |= key ^ first;
    }
    if (inOrder) return;
    // As long as the keys: the two vectors swap roles below.
    _sortScratch.resize(_sortKeys.size());
    uint64_t* from = keys;
    uint64_t* to = _sortScratch.data();
    for (int shift = 32; shift < 64; shift += 8) {
        if (((differ >> shift) & 0xff) == 0) continue;
        uint32_t count[256] = {};
        for (size_t i = 0; i < n; ++i) ++count[(from[i] >> shift) & 0xff];
        uint32_t offset = 0;
        for (uint32_t& c : count) {
            uint32_t here = c;
            c = offset;
            offset += here;
        }
        for (size_t i = 0; i < n; ++i) to[count[(from[i] >> shift) & 0xff]++] = from[i];
        std::swap(from, to);
    }
    if (from != keys) _sortKeys.swap(_sortScratch); // the sorted keys ended in the scratch
    ENG_ASSERT(_sortKeys.size() == _entries.size(), "the next frame writes a key per entry");
}

} // namespace eng
