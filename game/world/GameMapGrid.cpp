/*
 * Places a tile from its indices: row 2, column 3 lands at local (128, 192).
 */
#include "world/GameMapGrid.h"

#include "engine/core/Transform.h"

namespace cf {

void GameMapGrid::setIndexInfo(int32_t r, int32_t c) {
    row = r;
    col = c;
    transform().setLocalPosition({static_cast<float>(r) * 64.0f, static_cast<float>(c) * 64.0f, 0.0f});
}

} // namespace cf
