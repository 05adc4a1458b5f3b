#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "world/PickupFlight.h"

#include <cstdint>
#include <vector>

namespace eng {
class BoxCollider2D;
class RigidBody2D;
} // namespace eng

namespace cf {

// An experience gem. Touched by the hero's collector it hops a little away
// from the hero, then flies home and hands over its experience (raised by
// the experience bonus) with GetExp. At most 101 gems lie on the map:
// experience of monsters dying beyond that waits in a pending total that
// the next gem carries, and gems left far off screen for a minute go back
// into that total.
class ExpEntity : public eng::Component {
public:
    // The gems on the map. A gem counts from its creation (so that a burst
    // of kills in one frame cannot overrun the cap) until it is destroyed.
    static const std::vector<ExpEntity*>& list() { return gems(); }
    static int32_t waitProduceExpAmount() { return _waitProduceExpAmount; }
    static void addWaitProduceExpAmount(int32_t v) { _waitProduceExpAmount += v; }
    static void resetWaitProduceExpAmount() { _waitProduceExpAmount = 0; }
    static void setWaitProduceExpAmount(int32_t v) { _waitProduceExpAmount = v; }
    // Room for one more gem: fewer than 101 on the map.
    static bool canCreate() { return gems().size() < 101; }
    // Calls every gem (the magnet).
    static void getAll();

    // Editor-set: the gem's trigger and rigid body (looked up when absent).
    eng::BoxCollider2D* boxCollider2D = nullptr;
    eng::RigidBody2D* rb2D = nullptr;
    float time = 0.0f;   // age, seconds
    PickupFlight flight; // hop and homing once picked

    int32_t amount() const { return _amount; }
    void setAmount(int32_t v) { _amount = v; }

    void awake() override;
    void fixedUpdate(float dt) override;
    void update(float dt) override;
    void onDestroy() override;

    void pick();

private:
    static std::vector<ExpEntity*>& gems();
    void forceRemove();
    void leaveList();

    static inline int32_t _waitProduceExpAmount = 0;
    int32_t _amount = 0;
    bool _listed = false;
    bool _collected = false; // arrived: its experience is handed over once
};

} // namespace cf
