#pragma once
#include "engine/physics/LayerMask.h"

#include <cstdint>

namespace cf {

// The physics layers of the world and the masks each kind of collider uses.
// Contacts need both colliders' masks to hold the other's layer, so every
// mask lists only the layers whose notices someone reads: monsters never
// touch monsters (thousands of them would only feed the pair search), and
// walls touch only the straight shots that they stop (moving bodies find
// walls by their probe lines, not by contacts; areas and orbiters ignore them).
struct PhysicsLayers {
    static constexpr int Default = 0;
    static constexpr int Player = 8;        // the hero's body
    static constexpr int Monster = 9;       // monster bodies
    static constexpr int Wall = 10;         // walls and obstacles: stop every moving body
    static constexpr int MonsterBlock = 11; // stops monsters but lets the hero through
    static constexpr int Bullet = 12;       // weapon bullets and areas
    static constexpr int Exp = 13;          // experience gems
    static constexpr int PickItem = 14;     // pick-ups and the boss's treasure box
    static constexpr int MapItem = 15;      // firepits
    static constexpr int Collector = 16;    // the hero's pick-up area

    // What a moving body's probe lines test: blockingLayer, and the
    // blockingLayer2 that the hero ignores.
    static constexpr uint32_t blocking = eng::LayerMask::of(Wall);
    static constexpr uint32_t blocking2 = eng::LayerMask::of(MonsterBlock);

    // Collision masks by collider kind.
    static constexpr uint32_t playerMask = eng::LayerMask::of(Monster);
    static constexpr uint32_t monsterMask = eng::LayerMask::of(Player, Bullet);
    static constexpr uint32_t collectorMask = eng::LayerMask::of(Exp, PickItem);
    static constexpr uint32_t pickupMask = eng::LayerMask::of(Collector);
    static constexpr uint32_t mapItemMask = eng::LayerMask::of(Bullet);
    static constexpr uint32_t bulletMask = eng::LayerMask::of(Monster, MapItem);
    // Bullets and rockets that a wall or rock sends back to their pool.
    static constexpr uint32_t shotMask = eng::LayerMask::of(Monster, MapItem, Wall);
    static constexpr uint32_t wallMask = eng::LayerMask::of(Bullet);
};

} // namespace cf
