/*
 * Maps between world units and screen pixels for an orthographic view. Everything is derived on
 * demand from the object's position, orthographicSize and the current Screen size, so a move or
 * resize shows in the next call.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>

namespace eng {
namespace {

float screenWidth() { return static_cast<float>(std::max(Screen::width(), 1)); }
// A height of 0 counts as 1, which keeps the aspect division in halfExtents() finite.
float screenHeight() { return static_cast<float>(std::max(Screen::height(), 1)); }

} // namespace

Camera* Camera::main() {
    Scene* scene = Scene::active();
    if (!scene) return nullptr;
    RenderSystem* system = scene->findSystem<RenderSystem>();
    return system ? system->mainCamera() : nullptr;
}

Vec2 Camera::center() const { return transform().position().xy(); }

Vec2 Camera::halfExtents() const { return {orthographicSize * screenWidth() / screenHeight(), orthographicSize}; }

Rect Camera::viewRect() const {
    Vec2 c = center();
    Vec2 h = halfExtents();
    return {c.x - h.x, c.y - h.y, 2 * h.x, 2 * h.y};
}

// Serves both axes, as the view's width follows the aspect: 1080 pixels high at size 5 gives 108.
// A size of 0 would divide by zero.
float Camera::pixelsPerUnit() const { return screenHeight() / (2.0f * orthographicSize); }

Vec2 Camera::worldToScreen(Vec2 world) const {
    Vec2 c = center();
    float ppu = pixelsPerUnit();
    return {(world.x - c.x) * ppu + screenWidth() * 0.5f, (world.y - c.y) * ppu + screenHeight() * 0.5f};
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
    Vec2 c = center();
    float ppu = pixelsPerUnit();
    return {(screen.x - screenWidth() * 0.5f) / ppu + c.x, (screen.y - screenHeight() * 0.5f) / ppu + c.y};
}

void Camera::onEnable() { scene().system<RenderSystem>().addCamera(*this); }

void Camera::onDisable() {
    // Without a RenderSystem in the scene there is no registration to undo.
    if (auto* system = scene().findSystem<RenderSystem>()) system->removeCamera(*this);
}

} // namespace eng
