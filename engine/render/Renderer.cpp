/*
 * Maps property names onto the material block and keeps the renderer registered with its scene's
 * render system between onEnable() and onDisable().
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>

namespace eng {

// Values are held to 0..1, so setting "_Fade" to 1.5 reads back as 1. Writing to `material`
// directly bypasses this clamp.
void Renderer::setFloat(std::string_view property, float value) {
    if (property == "_FillPhase")
        material.fillPhase = std::clamp(value, 0.0f, 1.0f);
    else if (property == "_Fade")
        material.fade = std::clamp(value, 0.0f, 1.0f);
}

float Renderer::getFloat(std::string_view property) const {
    if (property == "_FillPhase") return material.fillPhase;
    if (property == "_Fade") return material.fade;
    return 0.0f;
}

void Renderer::onEnable() { scene().system<RenderSystem>().addRenderer(*this); }

void Renderer::onDisable() {
    // findSystem: a scene being torn down must not grow a new system.
    if (auto* system = scene().findSystem<RenderSystem>()) system->removeRenderer(*this);
}

} // namespace eng
