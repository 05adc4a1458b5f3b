/*
 * Measures what an object tree draws by letting its active renderers submit quads into a throwaway
 * draw list and folding the quad corners into one box.
 */
#include "engine/render/DrawnBounds.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace eng {

std::optional<Rect> drawnWorldBounds(const GameObject& root) {
    if (!root.activeInHierarchy()) return std::nullopt;
    std::vector<Renderer*> renderers;
    root.getComponentsInChildren<Renderer>(renderers);
    DrawList list;
    for (const Renderer* r : renderers)
        if (r->isActiveAndEnabled()) r->submit(list);
    // Starts inside out, so the first corner sets all four sides; with no quads x1 stays below x0
    // and the result is none.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const DrawList::Entry& e : list.entries())
        for (Vec2 c : e.quad.corners) {
            x0 = std::min(x0, c.x);
            y0 = std::min(y0, c.y);
            x1 = std::max(x1, c.x);
            y1 = std::max(y1, c.y);
        }
    if (x1 < x0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

} // namespace eng
