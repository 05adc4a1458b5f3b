/*
 * Plays queued taps, drags and key presses one after another by feeding Input, with each call of
 * advance moving the front action one step.
 */
#include "engine/input/InputScript.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

void InputScript::tap(Vec2 position) { _actions.push_back({Kind::Tap, position, position, 0.0f, {}}); }

void InputScript::drag(Vec2 from, Vec2 to, float seconds) {
    _actions.push_back({Kind::Drag, from, to, std::max(seconds, 0.0f), {}});
}

void InputScript::key(std::string name) { _actions.push_back({Kind::Key, {}, {}, 0.0f, std::move(name)}); }

void InputScript::advance(float dt) {
    if (_actions.empty()) return;
    Action& a = _actions.front();
    if (!a.started) {
        a.started = true;
        if (a.kind == Kind::Key)
            Input::keyEvent(a.key, true);
        else
            Input::touchDown(finger, a.from);
        return;
    }
    if (a.kind == Kind::Drag) {
        a.elapsed += dt;
        // A drag of 1 s advanced by 0.5 presses on the first call, is halfway on the second, and
        // arrives and lifts on the third. One of zero seconds arrives on the second call, without
        // the division.
        float t = a.seconds > 0.0f ? std::min(a.elapsed / a.seconds, 1.0f) : 1.0f;
        Input::touchMove(finger, a.from + (a.to - a.from) * t);
        if (t < 1.0f) return;
    }
    if (a.kind == Kind::Key)
        Input::keyEvent(a.key, false);
    else
        Input::touchUp(finger, a.to);
    // Done last, because a refers to the front element.
    _actions.pop_front();
}

} // namespace eng
