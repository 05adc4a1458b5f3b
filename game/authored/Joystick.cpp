/*
 * Builds the joystick as a canvas of its own holding two square pictures, base and knob. Both are
 * handed to a Rocker component on the canvas object, which keeps them as its bgPoint and
 * touchPoint.
 */
#include "authored/Joystick.h"

#include "actors/Rocker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace cf {

namespace {

eng::GameObject* image(eng::Scene& scene, eng::Transform& parent, const char* name, const char* sprite, float size) {
    eng::GameObject* object = scene.createObject(name, &parent);
    auto* rect = object->addComponent<eng::RectTransform>();
    // Both anchors sit in the parent's lower-left corner, so an anchored position is a distance
    // from that corner at any canvas size.
    rect->setAnchors({0, 0}, {0, 0});
    rect->setSizeDelta({size, size});
    auto* picture = object->addComponent<eng::Image>();
    picture->sprite = eng::SpriteAtlas::get(sprite);
    picture->raycastTarget = false; // the joystick never takes a press from the game
    return object;
}

} // namespace

void buildJoystick(eng::Scene& scene, eng::Transform& parent) {
    eng::GameObject* canvasObject = scene.createObject("JoystickCanvas", &parent);
    canvasObject->addComponent<eng::RectTransform>();
    auto* canvas = canvasObject->addComponent<eng::Canvas>();
    canvas->sortOrder = -10; // under every screen
    auto* rocker = canvasObject->addComponent<Rocker>();
    rocker->bgPoint = image(scene, canvasObject->transform(), "bgPoint", "ui_joystick_base", 260.0f);
    // Made after the base, so the knob draws on top of it.
    rocker->touchPoint = image(scene, canvasObject->transform(), "touchPoint", "ui_joystick_knob", 120.0f);
    // Screen pixels: about 90 reference pixels on the default window.
    rocker->radius = 55.0f;
}

} // namespace cf
