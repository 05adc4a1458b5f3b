/*
 * Reads the pointer or the keys once per frame and turns them into one direction for the hero. A
 * press fixes a base point, and the vector from it to the finger gives both the knob's place and
 * the direction. Both inputs end in steer, which sets the look first and then requests the step.
 * Positions stay in screen pixels until place converts them to canvas units.
 */
#include "actors/Rocker.h"

#include "engine/core/Screen.h"
#include "profile/Settings.h"

#include "actors/Player.h"
#include "actors/PlayerAnimationManager.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace cf {

void Rocker::start() {
    _instance = this;
    show(touchPoint.get(), false);
    show(bgPoint.get(), false);
}

void Rocker::onDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

// Opposite keys cancel out to zero. Normalising keeps diagonals at unit length: right and up give
// about (0.71, 0.71), not a vector 1.41 long.
eng::Vec2 Rocker::keyDirection() {
    eng::Vec2 d;
    if (eng::Input::key("a") || eng::Input::key("left")) d.x -= 1.0f;
    if (eng::Input::key("d") || eng::Input::key("right")) d.x += 1.0f;
    if (eng::Input::key("s") || eng::Input::key("down")) d.y -= 1.0f;
    if (eng::Input::key("w") || eng::Input::key("up")) d.y += 1.0f;
    return d.normalized();
}

void Rocker::update(float) {
    Player* hero = Player::instance();
    if (!hero || !hero->playerInfo().isInitialised() || hero->playerInfo().hp() <= 0) return;

    // A press that began on a button belongs to the interface.
    const eng::UISystem* ui = scene().findSystem<eng::UISystem>();
    const bool pressed = eng::Input::pointerHeld() && !(ui && ui->pressStartedOnInteractive());
    const eng::Vec2 press = pressed ? eng::Input::pointerPosition() : eng::Vec2{};

    if (!pressed) {
        show(touchPoint.get(), false);
        show(bgPoint.get(), false);
        isPressing = false;
        const eng::Vec2 keys = keyDirection();
        if (keys != eng::Vec2{}) {
            steer(keys);
            curDir = keys;
        } else if (PlayerAnimationManager* anim = hero->getAnimManager()) {
            // No finger and no keys: the hero stands, and curDir keeps its last value.
            anim->setActionStatus(ActionStatus::Idle);
        }
        return;
    }
    const Settings& settings = Settings::current();
    // Read every frame, so a changed size setting alters the reach even during a press, while the
    // images are rescaled only when a press begins.
    const float reach = radius * settings.joystickSize;
    if (!isPressing) {
        // First frame of a press: a floating base goes under the finger, a
        // fixed one shows where it stays; no step.
        const eng::Vec2 base = settings.joystickFloating ? press : fixedBase();
        for (eng::GameObject* image : {bgPoint.get(), touchPoint.get()})
            if (image) image->transform().setLocalScale({settings.joystickSize, settings.joystickSize, 1.0f});
        show(bgPoint.get(), true);
        place(bgPoint.get(), base);
        bgPos = {base.x, base.y, 0.0f};
        isPressing = true;
        // A floating base lies exactly under the finger, so there is no direction yet. A fixed
        // base is usually some way off, so the press steers in this same frame.
        if (settings.joystickFloating) return;
    }
    show(bgPoint.get(), true);
    const eng::Vec2 c{bgPos.x, bgPos.y};
    const float dist = eng::Vec2::distance(c, press);
    const eng::Vec2 dir = (press - c).normalized();
    // With radius 100 and size 1.5 the reach is 150: a finger 200 pixels to the right leaves the
    // knob at 150. The direction has unit length either way.
    _knob = dist < reach ? press : c + dir * reach;
    steer(dir);
    curDir = dir;
    place(touchPoint.get(), _knob);
    show(touchPoint.get(), true);
}

// Needs a live hero, which update has checked before calling. The look is set whatever the step's
// result, so a hero held by a wall still plays the walk.
void Rocker::steer(eng::Vec2 dir) {
    Player* hero = Player::instance();
    if (PlayerAnimationManager* anim = hero->getAnimManager()) {
        if (dir == eng::Vec2{}) {
            anim->setActionStatus(ActionStatus::Idle);
        } else {
            // Any sideways part decides the facing, so a steep diagonal still turns the hero left
            // or right; only a purely vertical direction gives Top or Bottom.
            if (dir.x != 0.0f)
                anim->setFace(dir.x > 0.0f ? FaceDirection::Right : FaceDirection::Left);
            else
                anim->setFace(dir.y > 0.0f ? FaceDirection::Top : FaceDirection::Bottom);
            anim->setActionStatus(ActionStatus::Move);
        }
    }
    hero->attemptMove<Wall>(dir.x, dir.y);
}

eng::Vec2 Rocker::fixedBase() {
    // Low in the middle, where a thumb rests: a fifth of the way up.
    return {static_cast<float>(eng::Screen::width()) * 0.5f, static_cast<float>(eng::Screen::height()) * 0.2f};
}

void Rocker::show(eng::GameObject* image, bool visible) {
    // Called every frame, so it touches the object only when its state really changes.
    if (image && image->activeSelf() != visible) image->setActive(visible);
}

void Rocker::place(eng::GameObject* image, eng::Vec2 screen) {
    if (!image) return;
    auto* rect = image->getComponent<eng::RectTransform>();
    if (!rect) return;
    // Anchored at the canvas's bottom-left corner: canvas units are screen
    // pixels over the canvas's scale.
    const eng::Canvas* canvas = image->getComponentInParent<eng::Canvas>();
    // With a scale factor of 2, the screen point (300, 200) becomes (150, 100). Without a canvas
    // or a positive factor, pixels are used as they are.
    const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    rect->setAnchors({0, 0}, {0, 0});
    rect->setAnchoredPosition(screen / scale);
}

} // namespace cf
