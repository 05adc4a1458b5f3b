#pragma once

namespace eng {

// An engine service that lives with a scene (physics world, tweens,
// skeleton animation, renderer, input). The scene calls its hooks at fixed
// points of the frame; `order` sorts systems that share a hook.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual int order() const { return 0; }
    virtual void beginFrame(float /*dt*/) {} // before start(): input
    virtual void fixedStep(float /*dt*/) {}  // after fixedUpdate of every component
    virtual void animate(float /*dt*/) {}    // after update and delayed calls: tweens, skeletons
    virtual void render() {}                 // after end-of-frame destroys
};

} // namespace eng
