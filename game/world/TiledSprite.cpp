/*
 * Works out which cells of a sprite grid, anchored at the area's corner, overlap the camera's
 * view, and hands one rectangle per cell to the draw list.
 */
#include "world/TiledSprite.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace cf {

void TiledSprite::submit(eng::DrawList& list) const {
    if (!sprite || color.a <= 0.0f) return;
    const eng::Vec2 origin = transform().position().xy();
    const eng::Vec2 scale = transform().lossyScale();
    const eng::Vec2 tile = sprite->worldSize() * tileScale;
    // Keeps the divisions below from a zero tile size.
    if (tile.x <= 0.0f || tile.y <= 0.0f) return;
    const eng::Rect world{origin.x + area.x * scale.x, origin.y + area.y * scale.y, area.width * scale.x,
                          area.height * scale.y};
    eng::Rect view = world;
    // Without a main camera the view stays the whole area, so every tile is drawn.
    if (const eng::Camera* camera = eng::Camera::main()) view = camera->viewRect();
    // Tiles are counted from the area's corner so they stay put as the view moves.
    const int i0 = std::max(0, static_cast<int>(std::floor((view.x - world.x) / tile.x)));
    const int j0 = std::max(0, static_cast<int>(std::floor((view.y - world.y) / tile.y)));
    // The end index is exclusive. With tiles 2 wide and a view from 5 to 9 past the corner, i runs
    // from floor(2.5) = 2 up to, not including, ceil(4.5) = 5.
    const int i1 = static_cast<int>(std::ceil(std::min(world.width, view.xMax() - world.x) / tile.x));
    const int j1 = static_cast<int>(std::ceil(std::min(world.height, view.yMax() - world.y) / tile.y));
    for (int j = j0; j < j1; ++j)
        for (int i = i0; i < i1; ++i) {
            const float x0 = world.x + static_cast<float>(i) * tile.x;
            const float y0 = world.y + static_cast<float>(j) * tile.y;
            // The last row and column are cut to the area (squeezed, not cropped).
            const float w = std::min(tile.x, world.xMax() - x0);
            const float h = std::min(tile.y, world.yMax() - y0);
            list.addSpriteRect(*sprite, eng::Rect{x0, y0, w, h}, color, 1.0f, material);
        }
}

} // namespace cf
