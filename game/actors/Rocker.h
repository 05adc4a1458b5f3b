#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace cf {

// The floating joystick: a press anywhere (not on a button) puts the base
// under the finger; dragging moves the knob, clamped to `radius` from the
// base, and steps the hero one step per frame along the drag's direction at
// full speed however far the knob is pulled. The arrow keys and WASD steer
// the same way while no finger is down. Idle while there is no hero or the
// hero is dead.
class Rocker : public eng::Component {
public:
    static Rocker* instance() { return _instance.get(); }

    // Editor-set: the knob and base images (interface objects) and how far,
    // in screen pixels, the knob may stray from the base.
    eng::Ref<eng::GameObject> touchPoint;
    eng::Ref<eng::GameObject> bgPoint;
    float radius = 100.0f;

    bool isPressing = false;
    // Where the current press began, screen pixels (z 0).
    eng::Vec3 bgPos;
    // The last direction (unit vector or zero); kept after release.
    eng::Vec2 curDir;

    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    eng::Vec2 getCurDir() const { return curDir; }
    // Where the knob is now, screen pixels (valid while pressing).
    eng::Vec2 knobPosition() const { return _knob; }

private:
    // Faces, animates and steps the hero along dir.
    void steer(eng::Vec2 dir);
    static eng::Vec2 keyDirection();
    // Where a fixed joystick's base stays, screen pixels.
    static eng::Vec2 fixedBase();
    void place(eng::GameObject* image, eng::Vec2 screen);
    void show(eng::GameObject* image, bool visible);

    static inline eng::Ref<Rocker> _instance;
    eng::Vec2 _knob;
};

} // namespace cf
