#pragma once
#include "engine/core/Rect.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace eng {
class GameObject;
}

namespace cf {

// What a script sees of the screens: every active screen root (ScreenRoot)
// by its object's name, with its texts and its controls. Rectangles are in
// pixels of the 750x1624 reference screen, origin bottom-left and y up (the
// units of the scripts' `tap X Y`), clipped to the scroll views they sit in;
// a control scrolled out of sight is not listed.
class ScreenDump {
public:
    // The `screens` part of the state dump, for the active scene: each
    // screen's texts, where each text's lines lie against its box
    // (`textBoxes`), and its elements: the controls, and the pieces of the
    // run's display (`kind` "hud").
    static nlohmann::json capture();
    // capture() without what only a reader of the layout wants: every
    // screen with its texts and its controls (each as capture() lists it),
    // but no `textBoxes` and no pieces of the run's display. What the
    // autoplay pilot reads to find its buttons, at a third of the cost
    // (the run display's pieces and text boxes are most of a dump).
    static nlohmann::json captureControls();
    // The `display` part: the screen's size in pixels, its density, its safe
    // area in reference pixels and how many reference pixels make a point
    // (1/163 inch) along each axis.
    static nlohmann::json display();

    // Screen pixels to the dump's reference pixels.
    static eng::Rect referenceRect(const eng::Rect& screenPixels);
    // What the main camera shows of a world-space box, in reference pixels
    // (not cut by the screen's edges); none without a camera.
    static std::optional<eng::Rect> referenceRectOfWorld(const eng::Rect& world);

    struct Element {
        const eng::GameObject* object = nullptr;
        eng::Rect rect; // reference pixels, clipped
        bool interactable = false;
    };
    // The first visible control named `name` (screens in scene order), or none.
    static std::optional<Element> findVisible(std::string_view name);
};

} // namespace cf
