/*
 * Reaches a colour, either a renderer's field or a Tintable's virtual pair, through plain
 * functions over an untyped pointer. Each constructor must pair the pointer with functions that
 * cast it back to the exact type it came from, because the Component and Tintable parts of one
 * object can have different addresses.
 */
#include "engine/tween/TintTarget.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

Color rendererColor(const void* target) { return static_cast<const Renderer*>(target)->color; }
void setRendererColor(void* target, Color color) { static_cast<Renderer*>(target)->color = color; }
Color tintableColor(const void* target) { return static_cast<const Tintable*>(target)->tint(); }
void setTintableColor(void* target, Color color) { static_cast<Tintable*>(target)->setTint(color); }

} // namespace

TintTarget::TintTarget(Renderer& renderer)
    : ComponentProperty<Color>(renderer, &renderer, rendererColor, setRendererColor) {}

TintTarget::TintTarget(Component& owner, Tintable& tintable)
    : ComponentProperty<Color>(owner, &tintable, tintableColor, setTintableColor) {}

TintTarget TintTarget::find(GameObject& object) {
    for (const auto& component : object.components()) {
        // A cast across to an interface that is not itself a Component, so the component is passed
        // along as the owner whose lifetime is watched.
        if (auto* tintable = dynamic_cast<Tintable*>(component.get())) return TintTarget(*component, *tintable);
    }
    if (auto* renderer = object.getComponent<Renderer>()) return TintTarget(*renderer);
    return {};
}

} // namespace eng
