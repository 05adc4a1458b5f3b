#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vec3.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEnterHandler.h"
#include "engine/ui/PointerExitHandler.h"
#include "engine/ui/PointerUpHandler.h"

namespace cf {

// The press-and-hover scale effect of a button: a little larger while the
// mouse is over it, a little smaller while pressed, each as a short in-out
// tween of `tweenTarget` (the button itself when not set). Also pops buttons
// in and out for screens that show them with a scale.
class ButtonScale : public eng::Component,
                    public eng::PointerEnterHandler,
                    public eng::PointerExitHandler,
                    public eng::PointerDownHandler,
                    public eng::PointerUpHandler {
public:
    eng::Ref<eng::GameObject> tweenTarget;
    bool showHover = true;
    eng::Vec3 hover{1.03f, 1.03f, 1.03f};
    float hoverDuration = 0.2f; // seconds
    bool showPressed = true;
    eng::Vec3 pressed{0.97f, 0.97f, 0.97f};
    float pressedDuration = 0.2f; // seconds

    void start() override;
    void onPointerEnter(eng::PointerEventData& event) override;
    void onPointerExit(eng::PointerEventData& event) override;
    void onPointerDown(eng::PointerEventData& event) override;
    void onPointerUp(eng::PointerEventData& event) override;

    void onHover(bool isOver);
    void onPress(bool isPressed);
    void showAnim();
    void hideAnim();
    void setHideScale();

    bool isPressed() const { return _isPressed; }

private:
    void startIfNeeded();
    eng::Transform* target() const;
    void tweenTo(eng::Vec3 scale, float seconds);

    eng::Vec3 _mScale = eng::Vec3::one();
    bool _mStarted = false;
    bool _isPressed = false;
};

} // namespace cf
