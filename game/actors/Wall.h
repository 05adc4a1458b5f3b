#pragma once
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace eng {
class BoxCollider2D;
class PhysicsWorld;
} // namespace eng

namespace cf {

// Marks wall objects: moving bodies report a step refused by one through
// OnCantMove.
//
// Walls also keep an index of where they stand, for the probe lines: a
// probe is cast against the walls near it alone, one shape test each,
// found through a grid of 2-unit cells over the walls, so a probe that
// comes near no wall costs one cell's look-up. A cast through the physics
// world walks its one tree of every collider, and where the crowd presses
// against a wall that walk visits every monster there: it cost more than
// all the rest of a monster's frame. The index covers the blocking layers
// (PhysicsLayers::Wall and MonsterBlock), so everything on those layers
// carries a Wall, and walls stand still (their box and layer are taken at
// the first probe after they are switched on).
class Wall : public eng::Component {
public:
    void onEnable() override;
    void onDisable() override;

    static uint32_t indexedLayers();
    // The physics world's lineCast(from, to, mask), answered from the index
    // when `mask` holds indexed layers only: whether and where the segment
    // enters a wall is the same; of two walls entered at exactly the same
    // point either may be named. Other masks go to the world.
    static std::optional<eng::RaycastHit2D> lineCast(const eng::PhysicsWorld& physics, eng::Vec2 from, eng::Vec2 to,
                                                     uint32_t mask);
    // True when no wall on a layer in `mask` comes within `radius` of
    // `point`, so that no probe line of that length from there can enter
    // one: a crowd in the open skips its probes at the cost of one cell's
    // look-up. False when unsure (near a wall, or `mask` holds layers
    // beyond the index).
    static bool nothingWithin(eng::Vec2 point, float radius, uint32_t mask);

    // Many probe lines from about one place (the autoplay pilot's look
    // around the hero, some fifty lines a plan): the walls of `mask` whose
    // boxes meet the square of half side `reach` around `centre` are found
    // once, and each line that stays inside the square is cast against
    // those alone, answering as lineCast does. Lines leaving the square,
    // masks beyond the index, and casts after a wall came or went go to
    // lineCast. Keep one and gather again for each place: its list keeps
    // its room.
    class Fan {
    public:
        void gather(eng::Vec2 centre, float reach, uint32_t mask);
        std::optional<eng::RaycastHit2D> lineCast(const eng::PhysicsWorld& physics, eng::Vec2 from, eng::Vec2 to) const;

    private:
        float _x0 = 0, _y0 = 0, _x1 = -1, _y1 = -1; // the square, world units
        uint32_t _mask = 0;
        uint32_t _walls = 0;         // Grid::version when gathered
        std::vector<uint32_t> _near; // entries of index(), in its order
    };

private:
    struct Entry {
        Wall* wall;
        eng::Rect box; // world units
        int layer;
        bool measured; // box and layer taken
        eng::Ref<eng::BoxCollider2D> collider;
        uint32_t seen; // the look-up that last visited it
    };
    // Entries by cell, in rows from the bottom left of the walls' bounds:
    // cell c holds items[start[c] .. start[c + 1]). Rebuilt at the first
    // probe after a wall came or went.
    struct Grid {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0; // the walls' bounds
        int cols = 0, rows = 0;
        std::vector<uint32_t> start;
        std::vector<uint32_t> items;
        // Per cell, a lower bound of the distance from any point of it to
        // any wall's box, up to half a cell's width (walls further away are
        // listed in no neighbouring cell).
        std::vector<float> clearance;
        bool stale = true;
        uint32_t lookups = 0;
        uint32_t version = 0; // counts the walls' comings and goings
    };
    static std::vector<Entry>& index();
    static Grid& grid();
    static void measure(Entry& e);
    static void rebuild();
    // Casts the segment (its bounds x0..x1, y0..y1) against one entry and
    // keeps the hit in `nearest` if it is nearer.
    static void castAgainst(const Entry& e, const eng::PhysicsWorld& physics, eng::Vec2 from, eng::Vec2 to,
                            uint32_t mask, float x0, float y0, float x1, float y1,
                            std::optional<eng::RaycastHit2D>& nearest);
    static void cellRange(const Grid& g, float x0, float y0, float x1, float y1, int& cx0, int& cy0, int& cx1,
                          int& cy1);
};

} // namespace cf
