/*
 * Turns an image into quads or triangles in the draw list. populate() picks the path: nine-slice
 * for an axis-aligned element with a sliced sprite, a partial shape for Filled, and one stretched
 * quad for the rest. Simple and filled images take texture coordinates from a map over the whole
 * aspect box, so a partial fill cuts the picture off instead of squeezing it. Size, aspect and
 * drawing all go by activeSprite(), so an override sprite changes each of them.
 */
#include "engine/ui/Image.h"

#include "engine/core/Angle.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kReferencePixelsPerUnit = 100.0f;

// Texture coordinates across a box: a point of the box maps linearly into
// the sprite's uv rectangle (v runs down from the top row of the texture).
struct UvMap {
    Rect box;
    UvBox uv;
    Vec2 at(Vec2 p) const {
        float fx = box.width > 0 ? (p.x - box.x) / box.width : 0.0f;
        float fy = box.height > 0 ? (p.y - box.y) / box.height : 0.0f;
        // Box y runs up while v runs down, so the bottom edge gets v1 and the top edge v0. A box
        // with no width or height maps to u0 or v1 instead of dividing by zero.
        return {uv.u0 + (uv.u1 - uv.u0) * fx, uv.v1 - (uv.v1 - uv.v0) * fy};
    }
};

UvBox uvOf(const Sprite* sprite) { return sprite ? DrawList::uvBox(*sprite) : UvBox{}; }

void addMappedQuad(DrawList& list, const UiDrawContext& ctx, const Rect& part, const UvMap& map, Color color,
                   const Sprite* sprite) {
    if (part.width <= 0 || part.height <= 0) return;
    const Vec2 local[4] = {{part.x, part.y}, {part.xMax(), part.y}, {part.xMax(), part.yMax()}, {part.x, part.yMax()}};
    Quad q;
    for (int i = 0; i < 4; ++i) {
        q.corners[i] = ctx.toScreen.apply(local[i]);
        q.uvs[i] = map.at(local[i]);
    }
    q.color = color;
    q.texture = sprite ? sprite->texture : nullptr;
    list.add(q);
}

// The point where a ray from the centre of [-1, 1]² at `degrees` meets its edge.
Vec2 squareEdge(float degrees) {
    float rad = radians(degrees);
    Vec2 d{std::cos(rad), std::sin(rad)};
    // Dividing by the larger part brings it to 1 and so onto the edge: 30 degrees, about (0.87,
    // 0.5), becomes (1, 0.58). Sine and cosine are not both zero, so neither is the divisor.
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return {d.x / m, d.y / m};
}

// fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
float wrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

} // namespace

Vec2 Image::nativeSize() const {
    const Sprite* s = activeSprite();
    if (!s) return {100.0f, 100.0f};
    // A 64 pixel wide sprite at ppu 50 gets k = 2 and measures 128 units. A ppu of zero or less
    // counts as the reference value.
    float k = kReferencePixelsPerUnit / (s->ppu > 0 ? s->ppu : kReferencePixelsPerUnit);
    return {s->pixels.width * k, s->pixels.height * k};
}

void Image::setNativeSize() { rectTransform().setSize(nativeSize()); }

Rect Image::aspectBox(const Rect& rect) const {
    const Sprite* s = activeSprite();
    if (!preserveAspect || !s || s->pixels.height <= 0 || rect.height <= 0) return rect;
    float spriteRatio = s->pixels.width / s->pixels.height;
    float boxRatio = rect.width / rect.height;
    Vec2 pivot = rectTransform().pivot();
    Rect r = rect;
    // Only the side that is too long shrinks, and the pivot shares out the room left over. A
    // square sprite in a 200 x 100 box becomes 100 wide and moves right by 50 with a pivot of 0.5,
    // or stays at the left edge with 0.
    if (boxRatio > spriteRatio) {
        float w = rect.height * spriteRatio;
        r.x += (rect.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = rect.width / spriteRatio;
        r.y += (rect.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::populate(DrawList& list, const UiDrawContext& ctx) const {
    Color c = drawnColor(ctx.alpha);
    if (c.a <= 0.0f) return;
    const Sprite* s = activeSprite();
    // The nine-slice is drawn into a screen rectangle, which cannot show a rotated or mirrored
    // element. Such an element falls through to the simple path and is stretched as a whole.
    if (type == Type::Sliced && s && s->sliced() && ctx.axisAligned) {
        float spriteScale = kReferencePixelsPerUnit / (s->ppu > 0 ? s->ppu : kReferencePixelsPerUnit);
        float multiplier = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
        // Screen pixels per sprite pixel for the borders: at 2 pixels per unit, a ppu of 200 and a
        // multiplier of 1, this is 2 * 0.5 / 1 = 1.
        list.addSpriteRect(*s, ctx.screenRect(), c, ctx.pixelsPerUnit * spriteScale / multiplier);
        return;
    }
    if (type == Type::Filled)
        populateFilled(list, ctx, c);
    else
        populateSimple(list, ctx, c);
}

void Image::populateSimple(DrawList& list, const UiDrawContext& ctx, Color color) const {
    Rect box = aspectBox(ctx.rect);
    addMappedQuad(list, ctx, box, UvMap{box, uvOf(activeSprite())}, color, activeSprite());
}

void Image::populateFilled(DrawList& list, const UiDrawContext& ctx, Color color) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    Rect box = aspectBox(ctx.rect);
    UvMap map{box, uvOf(activeSprite())};
    Rect part = box;
    switch (fillMethod) {
    case FillMethod::Horizontal:
        part.width = box.width * amount;
        // Filling from the right keeps the right edge in place: a quarter of a box from 0 to 200
        // is 50 wide and starts at 150.
        if (fillOrigin == originRight) part.x = box.xMax() - part.width;
        break;
    case FillMethod::Vertical:
        part.height = box.height * amount;
        if (fillOrigin == originTop) part.y = box.yMax() - part.height;
        break;
    case FillMethod::Radial360:
        // A full circle is the whole box, so it leaves the switch and is drawn as one quad.
        if (amount < 1.0f) {
            populateRadial(list, ctx, color, box);
            return;
        }
        break;
    }
    addMappedQuad(list, ctx, part, map, color, activeSprite());
}

// Draws the sweep as a fan of triangles around the centre. Angles are measured in a square that is
// then stretched to the box, so 45 degrees points at a corner whatever the box's proportions.
void Image::populateRadial(DrawList& list, const UiDrawContext& ctx, Color color, Rect box) const {
    static constexpr float kOriginAngles[4] = {270.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
    float start = kOriginAngles[std::clamp(fillOrigin, 0, 3)];
    float sweep = std::clamp(fillAmount, 0.0f, 1.0f) * 360.0f;
    float direction = fillClockwise ? -1.0f : 1.0f;

    // The swept outline: the start ray, every corner inside the sweep in
    // sweep order, the end ray. Four corners at most, so six points.
    float along[6];
    int count = 0;
    along[count++] = 0.0f;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Degrees travelled from the start ray to this corner. Clockwise from the bottom, the four
        // corners come out at 225, 135, 45 and 315. The strict comparison leaves out a corner
        // lying on the start or end ray, which would only add an empty triangle.
        float d = wrapDegrees((corner - start) * direction);
        if (d > 0.0f && d < sweep) {
            int i = count++;
            // Insertion sort, since the corners are visited by angle and not in sweep order; the
            // start ray at index 0 stays put. A clockwise half sweep from the bottom meets 135
            // before 45, and ends as 0, 45, 135, 180.
            while (i > 1 && along[i - 1] > d) {
                along[i] = along[i - 1];
                --i;
            }
            along[i] = d;
        }
    }
    along[count++] = sweep;

    UvMap map{box, uvOf(activeSprite())};
    const Texture* texture = activeSprite() ? activeSprite()->texture : nullptr;
    Vec2 centre = box.center();
    auto point = [&](float d) {
        Vec2 e = squareEdge(start + d * direction);
        return Vec2{centre.x + e.x * box.width * 0.5f, centre.y + e.y * box.height * 0.5f};
    };
    // Each pair of neighbouring outline points closes one triangle with the centre, so the four
    // points of that half sweep make three. The corner points between them let the fan reach into
    // the box's corners instead of cutting across.
    for (int i = 0; i + 1 < count; ++i) {
        Vec2 a = point(along[i]);
        Vec2 b = point(along[i + 1]);
        const Vec2 corners[3] = {ctx.toScreen.apply(centre), ctx.toScreen.apply(a), ctx.toScreen.apply(b)};
        const Vec2 uvs[3] = {map.at(centre), map.at(a), map.at(b)};
        list.addTriangle(corners, uvs, color, texture);
    }
}

} // namespace eng
