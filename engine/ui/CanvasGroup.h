#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tintable.h"

namespace eng {

class GameObject;

// Settings for a whole branch of the interface: `alpha` multiplies the
// opacity of every graphic below (a panel fading in), `interactable` false
// makes every button and toggle below inert, `blocksRaycasts` false lets
// the pointer pass through the branch. Tweens fade it through Tintable
// (only the alpha is used; the colour reads as white).
class CanvasGroup : public Component, public Tintable {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    Color tint() const override { return Color::white().withAlpha(alpha); }
    void setTint(Color c) override { alpha = c.a; }

    // False when an enabled group on the object or above it is not interactable.
    static bool allowsInteraction(const GameObject& object);
};

} // namespace eng
