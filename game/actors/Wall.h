#pragma once
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

#include <cstdint>
#include <vector>

namespace cf {

// Marks wall objects: moving bodies report a step refused by one through
// OnCantMove.
//
// Walls also keep an index of where they stand, for the probe lines: a
// probe that comes near no wall needs no line cast at all. A cast walks the
// physics world's one tree of every collider, and in a crowd of thousands
// of monsters that walk costs more than all the rest of a monster's frame;
// the index holds the twenty-odd walls of a map. It covers the blocking
// layers (PhysicsLayers::Wall and MonsterBlock), so everything on those
// layers carries a Wall, and walls stand still (their box and layer are
// taken at the first probe after they are switched on).
class Wall : public eng::Component {
public:
    void onEnable() override;
    void onDisable() override;

    // Whether a wall on a layer of `mask` lies near the segment (its box
    // meets the segment's bounding box). Only meaningful for masks within
    // indexedLayers(); other layers are not indexed.
    static bool mayBlock(eng::Vec2 from, eng::Vec2 to, uint32_t mask);
    static uint32_t indexedLayers();

private:
    struct Entry {
        Wall* wall;
        eng::Rect box; // world units
        int layer;
        bool measured; // box and layer taken
    };
    static std::vector<Entry>& index();
    static void measure(Entry& e);
};

} // namespace cf
