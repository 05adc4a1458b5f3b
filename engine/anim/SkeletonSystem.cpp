/*
 * Keeps a list of animations in which each one stores its own index, so leaving needs no search.
 * Removal only nulls the slot, so the list can be walked meanwhile. Compaction before and after
 * the advance pass closes the gaps and renumbers the survivors.
 */
#include "engine/anim/SkeletonSystem.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/CompactSlots.h"
#include "engine/render/RenderBackend.h"

#include <algorithm>

namespace eng {

SkeletonSystem::SkeletonSystem(Scene& /*scene*/) { _animations.reserve(64); }

void SkeletonSystem::add(SkeletonAnimation& animation) {
    if (animation._systemSlot != SIZE_MAX) return;
    animation._systemSlot = _animations.size();
    _animations.push_back(&animation);
}

void SkeletonSystem::remove(SkeletonAnimation& animation) {
    size_t slot = animation._systemSlot;
    // An animation that is not in this list, its slot being SIZE_MAX for instance, clears nothing.
    if (slot < _animations.size() && _animations[slot] == &animation) {
        _animations[slot] = nullptr;
        _dirty = true;
    }
    animation._systemSlot = SIZE_MAX;
}

void SkeletonSystem::animate(float dt) {
    compact();
    // Fixed before the walk: with 3 entries, one added at index 3 during an advance is not reached
    // in this pass.
    size_t count = _animations.size();
    for (size_t i = 0; i < count; ++i)
        if (SkeletonAnimation* animation = _animations[i]) animation->advance(dt);
    compact();
}

void SkeletonSystem::render() {
    if (RenderBackend::current()) poseAll();
}

void SkeletonSystem::poseAll() {
    for (SkeletonAnimation* animation : _animations)
        if (animation) animation->pose();
}

size_t SkeletonSystem::size() const {
    return static_cast<size_t>(
        std::count_if(_animations.begin(), _animations.end(), [](const SkeletonAnimation* a) { return a != nullptr; }));
}

void SkeletonSystem::compact() {
    compactSlots(_animations, _dirty, [](SkeletonAnimation& animation, size_t slot) { animation._systemSlot = slot; });
}

} // namespace eng
