#pragma once
#include "engine/core/Color.h"
#include "engine/tween/ComponentProperty.h"
#include "engine/tween/Tintable.h"

#include <concepts>

namespace eng {

class GameObject;
class Renderer;

// The colour of a world renderer (its `color`) or of any component that is
// Tintable (user-interface graphics). Converts implicitly from either, so
// `tween::fade(*spriteRenderer, 0, 0.3f)` and `tween::color(image, ...)` both
// read naturally.
class TintTarget : public ComponentProperty<Color> {
public:
    TintTarget() = default;
    TintTarget(Renderer& renderer); // NOLINT: implicit by design
    TintTarget(Component& owner, Tintable& tintable);
    template <class T>
    requires(std::derived_from<T, Component>&& std::derived_from<T, Tintable>)
        TintTarget(T& graphic) // NOLINT: implicit by design
        : TintTarget(static_cast<Component&>(graphic), static_cast<Tintable&>(graphic)) {}

    // The first Tintable component of the object, else its first Renderer,
    // else an empty target.
    static TintTarget find(GameObject& object);
};

} // namespace eng
