/*
 * Keeps the lists of renderers, cameras and screen drawers, and turns them into sorted batches
 * once per frame. Each renderer remembers its index in the list, so removal needs no search: it
 * nulls the entry, and the next buildFrame() closes the holes before collecting quads. The lists
 * hold plain pointers and own nothing, so whatever is registered must be removed before it dies.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/CompactSlots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenDrawer.h"

#include <algorithm>

namespace eng {
namespace {

template <class T>
void eraseValue(std::vector<T*>& items, T* value) {
    items.erase(std::remove(items.begin(), items.end(), value), items.end());
}

// The view when the scene has no camera: the origin, ten units high.
Rect defaultView() {
    // Half the height; the width follows the screen's shape, so 1920x1080 gives a view about 17.8
    // by 10. The max calls avoid dividing by a zero height.
    float h = 5.0f;
    float w = h * static_cast<float>(std::max(Screen::width(), 1)) / static_cast<float>(std::max(Screen::height(), 1));
    return {-w, -h, 2 * w, 2 * h};
}

} // namespace

void RenderSystem::addRenderer(Renderer& renderer) {
    if (renderer._renderSlot != Renderer::notRegistered) return;
    renderer._renderSlot = _renderers.size();
    _renderers.push_back(&renderer);
}

void RenderSystem::removeRenderer(Renderer& renderer) {
    size_t slot = renderer._renderSlot;
    // An unregistered renderer holds the largest size_t and fails the first test, so removing
    // twice is harmless.
    if (slot >= _renderers.size() || _renderers[slot] != &renderer) return;
    _renderers[slot] = nullptr;
    renderer._renderSlot = Renderer::notRegistered;
    _renderersDirty = true;
}

void RenderSystem::compactRenderers() {
    // Entries move when holes close, so each renderer must be told its new slot or its later
    // removal would miss.
    compactSlots(_renderers, _renderersDirty, [](Renderer& r, size_t slot) { r._renderSlot = slot; });
}

size_t RenderSystem::rendererCount() const {
    return static_cast<size_t>(std::count_if(_renderers.begin(), _renderers.end(), [](Renderer* r) { return r; }));
}

void RenderSystem::addScreenDrawer(ScreenDrawer& drawer) {
    if (std::find(_screenDrawers.begin(), _screenDrawers.end(), &drawer) == _screenDrawers.end())
        _screenDrawers.push_back(&drawer);
}

void RenderSystem::removeScreenDrawer(ScreenDrawer& drawer) { eraseValue(_screenDrawers, &drawer); }

void RenderSystem::addCamera(Camera& camera) {
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) _cameras.push_back(&camera);
}

// The others keep their order, so when the first camera leaves, the next one registered becomes
// the main camera.
void RenderSystem::removeCamera(Camera& camera) { eraseValue(_cameras, &camera); }

void RenderSystem::buildFrame() {
    compactRenderers();
    _list.clear();
    for (Renderer* r : _renderers) {
        // isActiveAndEnabled, inline: it runs once per renderer.
        if (!r || !r->enabled() || !r->gameObject().activeInHierarchy()) continue;
        _list.setKeys(DrawSpace::World, r->sortingLayer, r->sortingOrder);
        r->submit(_list);
    }
    for (ScreenDrawer* drawer : _screenDrawers) {
        // Set again for each drawer, so keys left by the previous one do not carry over.
        _list.setKeys(DrawSpace::Screen, 0, 0);
        drawer->submitScreen(_list);
    }
    _list.sort();
    Camera* camera = mainCamera();
    Rect view = camera ? camera->viewRect() : defaultView();
    _batcher.build(_list, view, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void RenderSystem::render() {
    RenderBackend* backend = RenderBackend::current();
    if (!backend) return;
    buildFrame();
    Camera* camera = mainCamera();
    FrameView view;
    // Must be the same choice of view as in buildFrame(), since the batches were built for that
    // rectangle.
    view.world = camera ? camera->viewRect() : defaultView();
    view.width = Screen::width();
    view.height = Screen::height();
    view.left = Screen::left();
    view.windowWidth = Screen::windowWidth();
    view.clearColor = camera ? camera->backgroundColor : Color::black();
    backend->drawFrame(_batcher, view);
}

} // namespace eng
