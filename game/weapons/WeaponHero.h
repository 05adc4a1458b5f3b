#pragma once
#include "actors/FaceDirection.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace eng {
class GameObject;
}

namespace cf {

// What the weapons ask of the hero, in one place: where bullets start,
// whether the hero can fire at all, the attack pose, which way it faces and
// the joystick's last direction.
class WeaponHero {
public:
    // The hero's body: the live Player, else the slots' editor reference.
    static eng::GameObject* body();
    // A hero exists and its run state is alive.
    static bool canFire();
    // World position of the hero's fire point (the hero's own position when
    // it has none; the origin without a hero).
    static eng::Vec3 firePointPosition();
    static eng::Vec3 position();
    // The short "wuqi" attack pose over the walk; ignored while one plays.
    static void playAttack();
    static FaceDirection faceDirection();
    // Horizontal scale of the hero's display: positive while it faces left
    // (the art faces left unflipped).
    static float displayScaleX();
    // The joystick's last direction: a unit vector, or zero before first use.
    static eng::Vec2 joystickDir();
};

} // namespace cf
