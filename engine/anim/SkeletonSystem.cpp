#include "engine/anim/SkeletonSystem.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/CompactSlots.h"
#include "engine/core/SetBytes.h"
#include "engine/render/RenderBackend.h"

#include <algorithm>

namespace eng {

SkeletonSystem::SkeletonSystem(Scene& /*scene*/) {
    _animations.reserve(64);
    _visit.reserve(64);
    _ledger.reserve(kLedgerFrames);
}

void SkeletonSystem::add(SkeletonAnimation& animation) {
    if (animation._systemSlot != SIZE_MAX) return;
    animation._systemSlot = _animations.size();
    _animations.push_back(&animation);
    _visit.push_back(1);
}

void SkeletonSystem::remove(SkeletonAnimation& animation) {
    catchUp(animation); // leaves the list with every frame applied
    size_t slot = animation._systemSlot;
    if (slot < _animations.size() && _animations[slot] == &animation) {
        _animations[slot] = nullptr;
        _visit[slot] = 0;
        ++_holes;
    }
    animation._systemSlot = SIZE_MAX;
}

void SkeletonSystem::animate(float dt) {
    compact();
    _ledger.push_back(dt);
    size_t count = _animations.size();
    // Coasting ones and holes are passed over by their bytes, eight at a
    // time, without reading the animations.
    for (size_t i = nextSetByte(_visit.data(), 0, count); i < count; i = nextSetByte(_visit.data(), i + 1, count)) {
        SkeletonAnimation* animation = _animations[i];
        if (!animation) continue;
        _cursor = i;
        animation->advance(dt);
        // advance may have disabled it (its slot emptied) or another one.
        if (_animations[i] == animation && animation->mayCoast()) {
            _visit[i] = 0;
            animation->_coasting = true;
            animation->_coastFrom = ledgerEnd();
        }
    }
    _cursor = SIZE_MAX;
    if (_ledger.size() >= kLedgerFrames) {
        // Everyone coasting applies every frame kept, and goes on coasting:
        // those frames moved nothing but its times.
        for (SkeletonAnimation* animation : _animations)
            if (animation && animation->_coasting) {
                replay(*animation, ledgerEnd());
                animation->_coastFrom = ledgerEnd();
            }
        _ledgerStart = ledgerEnd();
        _ledger.clear();
    }
    compact();
}

void SkeletonSystem::catchUp(SkeletonAnimation& animation) {
    if (!animation._coasting) return;
    const size_t slot = animation._systemSlot;
    animation._coasting = false;
    if (slot < _visit.size()) _visit[slot] = 1;
    // During the pass, one the pass has not reached yet is advanced by it
    // for this frame: it replays only the frames before.
    uint64_t until = ledgerEnd();
    if (_cursor != SIZE_MAX && slot > _cursor && until > _ledgerStart) --until;
    replay(animation, until);
}

void SkeletonSystem::replay(SkeletonAnimation& animation, uint64_t until) {
    if (until > animation._coastFrom)
        animation.coastThrough(&_ledger[static_cast<size_t>(animation._coastFrom - _ledgerStart)],
                               static_cast<size_t>(until - animation._coastFrom));
    animation._coastFrom = until;
}

void SkeletonSystem::render() {
    if (RenderBackend::current()) poseAll();
}

void SkeletonSystem::poseAll() {
    for (size_t i = 0; i < _animations.size(); ++i)
        if (SkeletonAnimation* animation = _animations[i]) animation->pose();
}

size_t SkeletonSystem::size() const {
    return static_cast<size_t>(
        std::count_if(_animations.begin(), _animations.end(), [](const SkeletonAnimation* a) { return a != nullptr; }));
}

void SkeletonSystem::compact() {
    // Holes cost a byte read each in the pass; the list is closed up once
    // they are a quarter of it (closing up touches every animation after
    // the first hole). The order is kept either way.
    if (_holes == 0 || _holes * 4 < _animations.size()) return;
    bool dirty = true;
    std::vector<uint8_t>& visit = _visit;
    compactSlots(_animations, dirty, [&visit](SkeletonAnimation& animation, size_t slot) {
        animation._systemSlot = slot;
        visit[slot] = animation._coasting ? 0 : 1; // slots below this one are settled already
    });
    _visit.resize(_animations.size());
    _holes = 0;
}

} // namespace eng
