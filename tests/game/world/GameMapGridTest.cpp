/*
 * Puts one tile under an offset parent and moves it through four index pairs, checking after each
 * that the indices read back and that the local and world positions agree with them. The same tile
 * serves every case, so a placement has to overwrite the last one, not add to it.
 */
#include "world/GameMapGrid.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace cf {
namespace {

// A tile's place follows its index, row along x and col along y, 64 units
// apart, inside whatever parent holds the tiles; a tile placed again moves.
TEST(GameMapGrid, ATileSitsAtItsIndexTimesSixtyFourInsideItsParent) {
    eng::ScopedEngineContext context;
    eng::Scene scene;
    eng::GameObject* ground = scene.createObject("Ground");
    ground->transform().setLocalPosition({1000.0f, -500.0f, 0.0f});
    eng::GameObject* tileObject = scene.createObject("Tile");
    tileObject->transform().setParent(&ground->transform(), false);
    // The start is off zero on all three axes, so the {0, 0} case passes only if init() writes x,
    // y and z itself.
    tileObject->transform().setLocalPosition({7.0f, 7.0f, 3.0f});
    auto* tile = tileObject->addComponent<GameMapGrid>();

    struct Case {
        int32_t row, col;
        bool byInit;
        const char* why;
    };
    const Case cases[] = {
        {0, 0, true, "the origin tile sits on the parent, z cleared"},
        {3, 1, true, "row is x, col is y"},
        {-2, 5, false, "negative rows lie left of the parent; a second placement moves the tile"},
        {40, -40, false, "a far tile keeps exact multiples"},
    };
    for (const Case& c : cases) {
        if (c.byInit)
            tile->init(c.row, c.col);
        else
            tile->setIndexInfo(c.row, c.col);
        EXPECT_EQ(tile->getRow(), c.row) << c.why;
        EXPECT_EQ(tile->getCol(), c.col) << c.why;
        const eng::Vec3 local = tileObject->transform().localPosition();
        EXPECT_FLOAT_EQ(local.x, 64.0f * static_cast<float>(c.row)) << c.why;
        EXPECT_FLOAT_EQ(local.y, 64.0f * static_cast<float>(c.col)) << c.why;
        EXPECT_FLOAT_EQ(local.z, 0.0f) << c.why;
        // The world position shows that the parent's offset still applies: row 3, col 1 is (192,
        // 64) inside the parent and (1192, -436) in the world.
        const eng::Vec3 world = tileObject->transform().position();
        EXPECT_FLOAT_EQ(world.x, 1000.0f + 64.0f * static_cast<float>(c.row)) << c.why;
        EXPECT_FLOAT_EQ(world.y, -500.0f + 64.0f * static_cast<float>(c.col)) << c.why;
    }
}

} // namespace
} // namespace cf
