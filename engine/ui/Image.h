#pragma once
#include "engine/anim/SpriteSwappable.h"
#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSizeSource.h"

#include <cstdint>

namespace eng {

struct Sprite;

// A picture in its element's box: stretched (Simple), nine-sliced with
// fixed corners (Sliced; the sprite's borders at its pixel size on a
// reference-sized screen), or partly shown (Filled: a bar filling from one
// edge, or a clock sweep around the centre). Without a sprite it is a
// solid box of its colour.
//
// Sprite sizes: a sprite of `ppu` 100 (interface art) measures one canvas
// unit per pixel; world art (other ppu) is scaled to match.
class Image : public Graphic, public SpriteSwappable, public LayoutSizeSource {
public:
    enum class Type : uint8_t { Simple, Sliced, Filled };
    enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom,
    // 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left.
    static constexpr int originLeft = 0, originRight = 1;
    static constexpr int originBottom = 0, originTop = 1;

    const Sprite* sprite = nullptr;
    // Shown instead of `sprite` while set (a button's sprite swap).
    const Sprite* overrideSprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f; // 0..1
    bool fillClockwise = true;
    // Simple and filled: fit the sprite's aspect inside the box (placed by the pivot).
    bool preserveAspect = false;
    // Sliced: larger values draw the borders smaller.
    float pixelsPerUnitMultiplier = 1.0f;

    const Sprite* activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // The sprite's size in canvas units (100 x 100 without a sprite).
    Vec2 nativeSize() const;
    // Sizes the element to nativeSize().
    void setNativeSize();

    const Sprite* displayedSprite() const override { return sprite; }
    void displaySprite(const Sprite* s) override { sprite = s; }
    Vec2 preferredSize() const override { return nativeSize(); }

    void populate(DrawList& list, const UiDrawContext& context) const override;

private:
    void populateSimple(DrawList& list, const UiDrawContext& context, Color color) const;
    void populateFilled(DrawList& list, const UiDrawContext& context, Color color) const;
    void populateRadial(DrawList& list, const UiDrawContext& context, Color color, Rect box) const;
    Rect aspectBox(const Rect& rect) const;
};

} // namespace eng
