#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vec3.h"
#include "engine/tween/TintTarget.h"
#include "engine/tween/Tween.h"

namespace eng {

class Transform;

// The tweens the game starts, on the target's scene (see TweenSystem for
// the rules). Durations are seconds of game time; 0 or less finishes on the
// next frame. A colour target is a world renderer or any Tintable component;
// an empty or dead one gives a handle that is not playing.
namespace tween {

Tween scale(Transform& target, Vec3 to, float seconds);
Tween moveLocalY(Transform& target, float to, float seconds);
Tween fade(const TintTarget& target, float toAlpha, float seconds);
Tween color(const TintTarget& target, Color to, float seconds);

void killTweensOf(const Transform& target, bool complete = false);
void killTweensOf(const TintTarget& target, bool complete = false);

} // namespace tween
} // namespace eng
