/*
 * Fans one property or sorting write out to the renderers in the object's subtree. Methods that
 * touch the parts call bind first, which searches once and then returns early.
 */
#include "actors/BodyRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace cf {

void BodyRenderer::bind() const {
    if (_bound) return;
    _bound = true;
    std::vector<eng::Renderer*> found;
    gameObject().getComponentsInChildren<eng::Renderer>(found, true);
    _parts.clear();
    _parts.reserve(found.size());
    // The part's own order is noted before setSorting overwrites it: 2 in a body at 100 becomes
    // 102.
    for (eng::Renderer* r : found) _parts.push_back({r, r->sortingOrder});
}

void BodyRenderer::rebind() {
    _bound = false;
    bind();
    setSorting(_layer, _order);
}

size_t BodyRenderer::partCount() const {
    bind();
    return _parts.size();
}

void BodyRenderer::setFloat(std::string_view property, float value) {
    bind();
    for (const Part& p : _parts) p.renderer->setFloat(property, value);
}

float BodyRenderer::getFloat(std::string_view property) const {
    bind();
    // setFloat gives all parts the same value, so the first answers for the body.
    return _parts.empty() ? 0.0f : _parts.front().renderer->getFloat(property);
}

void BodyRenderer::setSorting(int layer, int order) {
    bind();
    _layer = layer;
    _order = order;
    for (const Part& p : _parts) {
        p.renderer->sortingLayer = layer;
        p.renderer->sortingOrder = order + p.ownOrder;
    }
}

} // namespace cf
