#pragma once
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace eng {

class TweenSystem;

// Handle of one running tween. Cheap to copy; every call on a handle whose
// tween has ended (finished, killed, target destroyed, scene gone) does
// nothing. The setters return the handle so they chain:
//   tween::scale(t, {1, 1, 1}, 0.2f).ease(Ease::InOutQuad).onComplete([this] { ... });
class Tween {
public:
    Tween() = default;

    Tween& ease(Ease ease);
    // Seconds of game time to wait before moving; the start value is read
    // when the wait is over. Ignored once the tween has started moving.
    Tween& delay(float seconds);
    // Runs once, after the end value has been written, when the tween
    // finishes or is killed with complete = true.
    Tween& onComplete(std::function<void()> action);
    // Stops the tween. With complete, jumps to the end value and runs
    // onComplete; without, leaves the value where it is and runs nothing.
    void kill(bool complete = false);
    // True while waiting out its delay or moving.
    bool isPlaying() const;

private:
    friend class TweenSystem; // the only maker of handles: a handle built elsewhere would name no record
    Tween(TweenSystem& system, uint64_t systemSerial, uint32_t slot, uint32_t generation)
        : _system(&system), _systemSerial(systemSerial), _slot(slot), _generation(generation) {}

    TweenSystem* _system = nullptr;
    uint64_t _systemSerial = 0;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

} // namespace eng
