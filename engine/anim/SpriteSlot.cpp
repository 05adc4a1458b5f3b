/*
 * Adapts two kinds of picture holder to one property by pairing an untyped target pointer with
 * matching read and write functions.
 */
#include "engine/anim/SpriteSlot.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

const Sprite* rendererSprite(const void* target) { return static_cast<const SpriteRenderer*>(target)->sprite; }
void setRendererSprite(void* target, const Sprite* sprite) { static_cast<SpriteRenderer*>(target)->sprite = sprite; }
const Sprite* swappableSprite(const void* target) {
    return static_cast<const SpriteSwappable*>(target)->displayedSprite();
}
// The pointer must have been stored as a SpriteSwappable*: a cast back from void* adjusts no
// address, so passing the component's own pointer could land on the wrong base.
void setSwappableSprite(void* target, const Sprite* sprite) {
    static_cast<SpriteSwappable*>(target)->displaySprite(sprite);
}

} // namespace

SpriteSlot::SpriteSlot(SpriteRenderer& renderer)
    : ComponentProperty<const Sprite*>(renderer, &renderer, rendererSprite, setRendererSprite) {}

SpriteSlot::SpriteSlot(Component& owner, SpriteSwappable& graphic)
    : ComponentProperty<const Sprite*>(owner, &graphic, swappableSprite, setSwappableSprite) {}

SpriteSlot SpriteSlot::find(GameObject& object) {
    for (const auto& component : object.components()) {
        // SpriteSwappable is no Component, so only a dynamic_cast across the object's bases can
        // find it.
        if (auto* graphic = dynamic_cast<SpriteSwappable*>(component.get())) return SpriteSlot(*component, *graphic);
    }
    if (auto* renderer = object.getComponent<SpriteRenderer>()) return SpriteSlot(*renderer);
    return {};
}

} // namespace eng
