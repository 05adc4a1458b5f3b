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
class SkeletonSystem : public SceneSystem {
public:
    explicit SkeletonSystem(Scene& scene);

    void animate(float dt) override;
    void add(SkeletonAnimation& animation);
    void remove(SkeletonAnimation& animation);
    size_t size() const;

private:
    void compact();

    std::vector<SkeletonAnimation*> _animations; // null where one left
    bool _dirty = false;
};

} // namespace eng
