#pragma once
#include "content/MapPickItemID.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "world/PickupFlight.h"

namespace eng {
class BoxCollider2D;
class RigidBody2D;
} // namespace eng

namespace cf {

// A pick-up on the map: takes effect the moment the hero's collector
// touches it (healing, a screen clear, the gem magnet, gold, or the boss's
// treasure box), then hops back and flies into the hero like a gem. A
// treasure box cannot be collected during its first second and is gone at
// once when it is.
class MapPickItem : public eng::Component {
public:
    MapPickItemID id = MapPickItemID::Non; // editor-set
    eng::BoxCollider2D* boxCollider2D = nullptr;
    eng::RigidBody2D* rb2D = nullptr;
    PickupFlight flight; // hop and homing once collected

    void awake() override;
    void start() override;
    void fixedUpdate(float dt) override;

    void use();
    bool used() const { return _used; }

private:
    void enableCollider();
    bool _used = false;    // taken effect
    bool _arrived = false; // reached the hero (or a box opened)
};

} // namespace cf
