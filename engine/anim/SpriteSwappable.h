#pragma once

namespace eng {

struct Sprite;

// A graphic whose picture skeleton clips can swap: user-interface images
// implement it. World sprite renderers are reached through SpriteSlot's
// SpriteRenderer adapter instead. Null shows no picture.
class SpriteSwappable {
public:
    virtual ~SpriteSwappable() = default;
    virtual const Sprite* displayedSprite() const = 0;
    virtual void displaySprite(const Sprite* sprite) = 0;
};

} // namespace eng
