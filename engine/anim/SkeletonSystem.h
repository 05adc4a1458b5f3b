#pragma once
#include "engine/core/SceneSystem.h"

#include <cstddef>
#include <vector>

namespace eng {

class Scene;
class SkeletonAnimation;

// Advances every enabled SkeletonAnimation of a scene in its animate phase,
// in the order they were enabled. Animations join and leave through their
// onEnable and onDisable; ones enabled during the pass start next frame.
// Animations pose lazily: when a render backend is attached the render hook
// (before the RenderSystem's, which draws) writes every owed pose; headless
// runs without one never pay for posing parts nobody sees.
class SkeletonSystem : public SceneSystem {
public:
    explicit SkeletonSystem(Scene& scene);

    void animate(float dt) override;
    void render() override;
    // Writes every enabled animation's owed pose.
    void poseAll();
    void add(SkeletonAnimation& animation);
    void remove(SkeletonAnimation& animation);
    size_t size() const;

private:
    void compact();

    std::vector<SkeletonAnimation*> _animations; // null where one left
    bool _dirty = false;
};

} // namespace eng
