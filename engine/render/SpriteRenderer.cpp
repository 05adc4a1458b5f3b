#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace eng {

void SpriteRenderer::submit(DrawList& list) const {
    if (!sprite || color.a <= 0.0f) return;
    // Through the object: Component::transform() is out of line.
    list.addSprite(*sprite, gameObject().transform().localToWorld(), color, material, flipX, flipY);
}

} // namespace eng
