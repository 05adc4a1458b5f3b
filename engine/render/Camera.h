#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec3.h"

namespace eng {

// An orthographic camera looking down at the x/y plane from its object's
// position. The view is 2 * orthographicSize world units high (10 by
// default) and as wide as the screen's aspect allows. Screen coordinates are
// pixels of Screen::width() x Screen::height(), origin bottom-left, y up.
// While enabled it registers with the scene's RenderSystem; the first one
// registered is the scene's main camera.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::hex(0x1b1d22);

    // The main camera of the active scene, or null.
    static Camera* main();

    Vec2 center() const;
    // World units from the centre to the view's right and top edges.
    Vec2 halfExtents() const;
    Rect viewRect() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;

    Vec2 worldToScreen(Vec2 world) const;
    Vec2 worldToScreen(Vec3 world) const { return worldToScreen(world.xy()); }
    Vec2 screenToWorld(Vec2 screen) const;

    void onEnable() override;
    void onDisable() override;
};

} // namespace eng
