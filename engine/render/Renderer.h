#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace eng {

// Per-renderer material properties (a property block: no material copies).
struct MaterialProperties {
    float fillPhase = 0.0f; // "_FillPhase": 0 draws the picture, 1 draws it white
    float fade = 1.0f;      // "_Fade": 1 whole, towards 0 dissolved by noise with a glowing edge
    Color fadeEdgeColor = Color::hex(0xffb040);
};

// Base of everything drawn in the world. The draw list is sorted by
// sortingLayer, then sortingOrder, then submission order.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    Color color = Color::white();
    MaterialProperties material;

    // Named float properties as the game writes them ("_FillPhase", "_Fade");
    // unknown names are ignored.
    void setFloat(const char* property, float value);
    float getFloat(const char* property) const;

    void onEnable() override;
    void onDisable() override;

    // Adds this renderer's quads to the frame; called by the render system.
    virtual void submit(class DrawList& list) const = 0;
};

} // namespace eng
