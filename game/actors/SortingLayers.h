#pragma once

namespace cf {

// Sorting layers of the world, back to front (the draw list sorts by layer,
// then by order).
struct SortingLayers {
    static constexpr int Ground = 0;        // the map's ground
    static constexpr int MapDecor = 5;      // walls' feet, obstacles' shadows
    static constexpr int BulletGround = 10; // ground effects and dying monsters ("bulletGround")
    static constexpr int Default = 20;      // living bodies, gems, pick-ups, firepits
    static constexpr int Bullet = 30;       // bullets over the bodies
    static constexpr int Effect = 40;       // floating numbers and hit effects
};

} // namespace cf
