#include "actors/Wall.h"

#include "actors/PhysicsLayers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace cf {

std::vector<Wall::Entry>& Wall::index() {
    static std::vector<Entry> walls;
    return walls;
}

uint32_t Wall::indexedLayers() { return PhysicsLayers::blocking | PhysicsLayers::blocking2; }

void Wall::onEnable() { index().push_back({this, {}, 0, false, {}}); }

void Wall::measure(Entry& e) {
    e.measured = true;
    e.layer = e.wall->gameObject().layer();
    auto* box = e.wall->gameObject().getComponent<eng::BoxCollider2D>();
    e.collider = box;
    if (!box) {
        e.box = {0, 0, -1, -1}; // meets nothing
        return;
    }
    // The box's four corners in the world; its bounds, a little wider than
    // Box2D's skin so that the index never misses a touching probe.
    const eng::Affine2D toWorld = e.wall->transform().localToWorld();
    const eng::Vec2 c = box->offset(), h = box->size() * 0.5f;
    const eng::Vec2 corners[] = {toWorld.apply({c.x - h.x, c.y - h.y}), toWorld.apply({c.x + h.x, c.y - h.y}),
                                 toWorld.apply({c.x + h.x, c.y + h.y}), toWorld.apply({c.x - h.x, c.y + h.y})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const eng::Vec2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    constexpr float kMargin = 0.05f;
    e.box = {x0 - kMargin, y0 - kMargin, x1 - x0 + 2 * kMargin, y1 - y0 + 2 * kMargin};
}

void Wall::onDisable() {
    auto& walls = index();
    walls.erase(std::remove_if(walls.begin(), walls.end(), [this](const Entry& e) { return e.wall == this; }),
                walls.end());
}

std::optional<eng::RaycastHit2D> Wall::lineCast(const eng::PhysicsWorld& physics, eng::Vec2 from, eng::Vec2 to,
                                                uint32_t mask) {
    if ((mask & ~indexedLayers()) != 0) return physics.lineCast(from, to, mask);
    const float x0 = std::min(from.x, to.x), x1 = std::max(from.x, to.x);
    const float y0 = std::min(from.y, to.y), y1 = std::max(from.y, to.y);
    std::optional<eng::RaycastHit2D> nearest;
    for (Entry& e : index()) {
        if (!e.measured) measure(e);
        if (!eng::LayerMask::contains(mask, e.layer)) continue;
        if (!(x1 >= e.box.x && x0 <= e.box.xMax() && y1 >= e.box.y && y0 <= e.box.yMax())) continue;
        const eng::BoxCollider2D* box = e.collider.get();
        if (!box) continue;
        std::optional<eng::RaycastHit2D> hit = physics.lineCast(*box, from, to, mask);
        if (hit && (!nearest || hit->fraction < nearest->fraction)) nearest = hit;
    }
    return nearest;
}

} // namespace cf
