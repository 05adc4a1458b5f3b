#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <cstddef>
#include <string_view>

namespace eng {

class DrawList;

// Per-renderer material properties (a property block: no material copies).
// Swapping a renderer's material is assigning another block.
struct MaterialProperties {
    float fillPhase = 0.0f; // "_FillPhase": 0 draws the picture, 1 draws it white
    float fade = 1.0f;      // "_Fade": 1 whole, towards 0 dissolved by noise with a glowing edge
    Color fadeEdgeColor = Color::hex(0xffb040);
};

// Base of everything drawn in the world. The draw list is sorted by
// sortingLayer, then sortingOrder, then submission order. While enabled in
// an active object a renderer is registered with its scene's RenderSystem;
// subclasses that override onEnable/onDisable call these versions too.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    Color color = Color::white();
    MaterialProperties material;

    // Named float properties as the game writes them ("_FillPhase", "_Fade");
    // unknown names are ignored (and read as 0).
    void setFloat(std::string_view property, float value);
    float getFloat(std::string_view property) const;

    void onEnable() override;
    void onDisable() override;

    // Adds this renderer's quads to the frame; called by the render system
    // after it has set the world-space sort keys of this renderer.
    virtual void submit(DrawList& list) const = 0;

private:
    friend class RenderSystem; // renumbers _renderSlot when it compacts its list, kept in registration order
    static constexpr size_t notRegistered = static_cast<size_t>(-1);
    size_t _renderSlot = notRegistered;
};

} // namespace eng
