#pragma once
#include "engine/core/SceneSystem.h"

#include <cstddef>
#include <cstdint>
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
//
// Coasting animations (SkeletonAnimation explains which) are passed over:
// the system keeps every frame's dt since the oldest frame one of them has
// not applied, and an animation replays them, in order, when it catches up.
// Every kLedgerFrames frames all of them catch up, which bounds the list.
class SkeletonSystem : public SceneSystem {
public:
    // Frames kept for coasting animations before all of them catch up
    // (about four seconds at 60 frames a second).
    static constexpr size_t kLedgerFrames = 256;

    explicit SkeletonSystem(Scene& scene);

    void animate(float dt) override;
    void render() override;
    // Writes every enabled animation's owed pose.
    void poseAll();
    void add(SkeletonAnimation& animation);
    void remove(SkeletonAnimation& animation);
    size_t size() const;
    // Replays the frames a coasting animation has not applied yet; it is
    // visited every frame again from then on, until it may coast anew.
    void catchUp(SkeletonAnimation& animation);

private:
    void compact();
    void replay(SkeletonAnimation& animation, uint64_t until);
    uint64_t ledgerEnd() const { return _ledgerStart + _ledger.size(); }

    std::vector<SkeletonAnimation*> _animations; // null where one left
    std::vector<uint8_t> _visit;                 // per slot: 1 for a live animation that does not coast
    size_t _holes = 0;
    // Each frame's dt, frame number _ledgerStart first.
    std::vector<float> _ledger;
    uint64_t _ledgerStart = 0;
    // The slot being advanced in animate; SIZE_MAX outside the pass.
    size_t _cursor = SIZE_MAX;
};

} // namespace eng
