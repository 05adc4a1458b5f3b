/*
 * Turns raw mouse, touch, key, scroll and focus events into the state that game code reads during
 * one frame. The feeding functions only append to one queue; beginFrame clears the previous
 * frame's edges and then hands the events in order to apply, which changes the shared static state
 * or asks for a retry next frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

bool Input::contains(const std::vector<std::string>& keys, std::string_view name) {
    return std::find(keys.begin(), keys.end(), name) != keys.end();
}

bool Input::key(std::string_view name) { return contains(_keysHeld, name); }
bool Input::keyDown(std::string_view name) { return contains(_keysDown, name); }
bool Input::keyUp(std::string_view name) { return contains(_keysUp, name); }

void Input::push(Event event) { _queue.push_back(std::move(event)); }

void Input::mouseMove(Vec2 p) { push({Kind::MouseMove, false, 0, p, 0, {}}); }
void Input::mouseButton(bool down, Vec2 p) { push({Kind::MouseButton, down, 0, p, 0, {}}); }
void Input::touchDown(int64_t finger, Vec2 p) { push({Kind::TouchDown, true, finger, p, 0, {}}); }
void Input::touchMove(int64_t finger, Vec2 p) { push({Kind::TouchMove, false, finger, p, 0, {}}); }
void Input::touchUp(int64_t finger, Vec2 p) { push({Kind::TouchUp, false, finger, p, 0, {}}); }
// The name is copied into the event, since the caller's view may be gone by the time beginFrame
// applies it.
void Input::keyEvent(std::string_view name, bool down) { push({Kind::Key, down, 0, {}, 0, std::string(name)}); }
void Input::focusEvent(bool gained) { push({Kind::Focus, gained, 0, {}, 0, {}}); }
void Input::scroll(float steps) { push({Kind::Scroll, false, 0, {}, steps, {}}); }

void Input::press(PointerSource source, int64_t finger, Vec2 p) {
    if (_pointerHeld) return; // the pointer belongs to whatever pressed first
    _pointerHeld = true;
    _pointerDown = true;
    _source = source;
    _finger = finger;
    move(p);
}

void Input::move(Vec2 p) {
    // Measured before the position is overwritten, and summed so that several moves in one frame
    // count together: x going 10, 14, 20 gives a delta of 10.
    _pointerDelta += p - _pointerPosition;
    _pointerPosition = p;
}

void Input::release(Vec2 p) {
    move(p);
    _pointerHeld = false;
    _pointerUp = true;
}

// An event is refused before it has changed any state, so it can be applied afresh next frame.
bool Input::apply(const Event& e) {
    bool ownsPointer = false;
    switch (e.kind) {
    case Kind::MouseMove:
        if (!_pointerHeld || _source == PointerSource::Mouse) move(e.position);
        return true;
    case Kind::MouseButton:
        ownsPointer = _pointerHeld && _source == PointerSource::Mouse;
        if (e.down)
            press(PointerSource::Mouse, 0, e.position);
        else if (ownsPointer) {
            // With a press and release queued together, the first frame shows down and held, the
            // release stays queued, and the next frame shows up.
            if (_pointerDown) return false;
            release(e.position);
        }
        return true;
    case Kind::TouchDown:
        press(PointerSource::Touch, e.finger, e.position);
        return true;
    case Kind::TouchMove:
        if (_pointerHeld && _source == PointerSource::Touch && _finger == e.finger) move(e.position);
        return true;
    case Kind::TouchUp:
        if (_pointerHeld && _source == PointerSource::Touch && _finger == e.finger) {
            if (_pointerDown) return false;
            release(e.position);
        }
        return true;
    case Kind::Key:
        if (e.down) {
            // A repeated down for a key already held makes no second edge.
            if (!contains(_keysHeld, e.key)) {
                _keysHeld.push_back(e.key);
                _keysDown.push_back(e.key);
            }
        } else if (contains(_keysHeld, e.key)) {
            if (contains(_keysDown, e.key)) return false;
            _keysHeld.erase(std::find(_keysHeld.begin(), _keysHeld.end(), e.key));
            _keysUp.push_back(e.key);
        }
        return true;
    case Kind::Focus:
        if (e.down == _hasFocus) return true;
        _hasFocus = e.down;
        (_hasFocus ? _focusGained : _focusLost) = true;
        if (!_hasFocus) {
            // Releases that happen while another window has focus never
            // reach us: let go of everything now so nothing sticks.
            for (const std::string& k : _keysHeld)
                if (!contains(_keysUp, k)) _keysUp.push_back(k);
            _keysHeld.clear();
            // Released where it last was, so the delta gains nothing. If the real release does
            // arrive later, it finds nothing held and is ignored.
            if (_pointerHeld) release(_pointerPosition);
        }
        return true;
    case Kind::Scroll:
        _scroll += e.value;
        return true;
    }
    return true;
}

void Input::beginFrame() {
    // The edges must go before the queue is applied: a waiting release tests _pointerDown or
    // _keysDown, and would be refused forever if they stayed set.
    _pointerDown = false;
    _pointerUp = false;
    _pointerDelta = {};
    _scroll = 0.0f;
    _focusLost = false;
    _focusGained = false;
    _keysDown.clear();
    _keysUp.clear();
    // The first refusal stops the loop, so even unrelated events behind it wait.
    size_t applied = 0;
    while (applied < _queue.size() && apply(_queue[applied])) ++applied;
    // What waits keeps its order for the next frame.
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(applied));
}

void Input::reset() {
    _pointerDown = _pointerHeld = _pointerUp = false;
    _pointerPosition = _pointerDelta = {};
    _source = PointerSource::None;
    _finger = 0;
    _scroll = 0.0f;
    // Starting focused makes a first loss of focus count as a change.
    _hasFocus = true;
    _focusLost = _focusGained = false;
    _keysHeld.clear();
    _keysDown.clear();
    _keysUp.clear();
    _queue.clear();
}

} // namespace eng
