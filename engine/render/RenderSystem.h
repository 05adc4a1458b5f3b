#pragma once
#include "engine/core/SceneSystem.h"
#include "engine/render/Batcher.h"
#include "engine/render/DrawList.h"

#include <vector>

namespace eng {

class Camera;
class Renderer;
class Scene;
class ScreenDrawer;

// The scene's drawing: collects every enabled renderer and the registered
// screen drawers into one draw list, sorts it, batches it and hands it to
// the render backend. Without a backend (plain headless runs) render() does
// nothing. Renderers and cameras register themselves while enabled.
class RenderSystem : public SceneSystem {
public:
    explicit RenderSystem(Scene& /*scene*/) {}
    int order() const override { return 1000; } // after every other system's render hook
    void render() override;

    // Collects, sorts and batches this frame without drawing it (the
    // render hook calls it when a backend is attached; tests and benchmarks
    // call it directly).
    void buildFrame();
    const DrawList& drawList() const { return _list; }
    const Batcher& batches() const { return _batcher; }

    void addRenderer(Renderer& renderer);
    void removeRenderer(Renderer& renderer);
    void addScreenDrawer(ScreenDrawer& drawer);
    void removeScreenDrawer(ScreenDrawer& drawer);
    void addCamera(Camera& camera);
    void removeCamera(Camera& camera);
    // The first enabled camera, or null.
    Camera* mainCamera() const { return _cameras.empty() ? nullptr : _cameras.front(); }
    size_t rendererCount() const;

private:
    void compactRenderers();

    // Kept in registration order so that equal sort keys draw in a steady
    // order; removal leaves a hole that the next frame closes.
    std::vector<Renderer*> _renderers;
    bool _renderersDirty = false;
    std::vector<ScreenDrawer*> _screenDrawers;
    std::vector<Camera*> _cameras;
    DrawList _list;
    Batcher _batcher;
};

} // namespace eng
