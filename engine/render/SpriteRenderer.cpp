#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace eng {

void SpriteRenderer::submit(DrawList& list) const {
    if (!sprite || color.a <= 0.0f) return;
    list.addSprite(*sprite, transform().localToWorld(), color, material, flipX, flipY);
}

} // namespace eng
