/*
 * Joins the tier naming to the atlas lookup: level 5 gives the "_2" picture.
 */
#include "weapons/WeaponLook.h"

#include "engine/render/SpriteAtlas.h"

namespace cf {

const eng::Sprite* WeaponLook::sprite(const char* stem, int32_t level) {
    return eng::SpriteAtlas::get(spriteName(stem, level));
}

} // namespace cf
