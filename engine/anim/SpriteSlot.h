#pragma once
#include "engine/anim/SpriteSwappable.h"
#include "engine/tween/ComponentProperty.h"

#include <concepts>

namespace eng {

class GameObject;
class SpriteRenderer;
struct Sprite;

// The picture of a skeleton part: a SpriteRenderer's `sprite`, or any
// SpriteSwappable component. Empty for parts whose picture never changes.
class SpriteSlot : public ComponentProperty<const Sprite*> {
public:
    SpriteSlot() = default;
    SpriteSlot(SpriteRenderer& renderer); // NOLINT: implicit by design
    SpriteSlot(Component& owner, SpriteSwappable& graphic);
    template <class T>
    requires(std::derived_from<T, Component>&& std::derived_from<T, SpriteSwappable>)
        SpriteSlot(T& graphic) // NOLINT: implicit by design
        : SpriteSlot(static_cast<Component&>(graphic), static_cast<SpriteSwappable&>(graphic)) {}

    // The first SpriteSwappable component of the object, else its first
    // SpriteRenderer, else an empty slot.
    static SpriteSlot find(GameObject& object);
};

} // namespace eng
