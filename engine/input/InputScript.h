#pragma once
#include "engine/core/Vec2.h"

#include <cstdint>
#include <deque>
#include <string>

namespace eng {

// Scripted input for whole-game scripts and tests: taps, drags and key
// presses fed into Input as a finger and a keyboard would. Call advance()
// once per frame, before Input::beginFrame(). Actions run one after another.
// Positions are screen pixels, origin bottom-left, y up.
class InputScript {
public:
    // The finger id scripted touches use (real fingers have small ids).
    static constexpr int64_t finger = -7;

    // Pressed on the next frame, released on the one after.
    void tap(Vec2 position);
    // Pressed at `from`, moved each frame, released at `to` once `seconds`
    // of frame time have passed.
    void drag(Vec2 from, Vec2 to, float seconds);
    // Pressed on the next frame, released on the one after.
    void key(std::string name);

    void advance(float dt);
    bool busy() const { return !_actions.empty(); }

private:
    enum class Kind { Tap, Drag, Key };
    struct Action {
        Kind kind;
        Vec2 from, to;
        float seconds = 0.0f;
        std::string key;
        float elapsed = 0.0f;
        bool started = false;
    };
    std::deque<Action> _actions;
};

} // namespace eng
