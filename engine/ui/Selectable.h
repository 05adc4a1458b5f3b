#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEnterHandler.h"
#include "engine/ui/PointerExitHandler.h"
#include "engine/ui/PointerUpHandler.h"

#include <cstdint>

namespace eng {

class Graphic;
struct Sprite;

// Base of the controls the player presses (buttons, toggles, scrollbars).
// It tracks the pointer over its element and shows four looks: normal,
// highlighted (a mouse over it), pressed (held down with the pointer on
// it) and disabled (not interactable, or inside a canvas group that is
// not). A look is a colour multiplied onto the target graphic, faded in
// over `fadeDuration`, and/or a sprite shown instead of the target image's
// own (null keeps the image's sprite).
//
// A non-interactable control still catches the pointer (nothing under it
// reacts) but does nothing with it.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    enum class Transition : uint8_t { None, ColorTint, SpriteSwap, ColorTintAndSpriteSwap };
    enum class State : uint8_t { Normal, Highlighted, Pressed, Disabled };

    struct Colors {
        Color normal = Color::white();
        Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        float multiplier = 1.0f;
        float fadeDuration = 0.1f; // seconds
    };
    struct Sprites {
        const Sprite* highlighted = nullptr;
        const Sprite* pressed = nullptr;
        const Sprite* disabled = nullptr;
    };

    Transition transition = Transition::ColorTint;
    Colors colors;
    Sprites sprites;
    // What the looks apply to; a graphic on the same object when not set.
    Ref<Graphic> targetGraphic;

    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable);
    // Interactable, and no canvas group above says otherwise.
    bool isInteractable() const;
    State currentState() const;
    bool isPointerInside() const { return _pointerInside; }
    bool isPointerDown() const { return _pointerDown; }

    void onPointerEnter(PointerEventData& event) override;
    void onPointerExit(PointerEventData& event) override;
    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;

    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;

private:
    Graphic* target() const;
    void showState(bool instant);
    void writeTint(Color tint) const;

    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
    State _shown = State::Normal;
    Color _fadeFrom = Color::white();
    Color _fadeTo = Color::white();
    float _fadeElapsed = 0.0f;
    float _fadeLength = 0.0f;
};

} // namespace eng
