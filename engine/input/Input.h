#pragma once
#include "engine/core/Vec2.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class PointerSource : uint8_t { None, Mouse, Touch };

// The frame's input. Mouse and touch make one pointer: the left mouse
// button, or the first finger down (further fingers are ignored until it
// lifts). Positions are screen pixels, origin bottom-left, y up. Keys go by
// lower-case name: "w", "a", "s", "d", "up", "down", "left", "right",
// "escape", "space", "return", "left shift", ...
//
// The platform and scripted input feed events at any time; beginFrame()
// (the platform calls it before each Scene::tick) applies them. A press and
// its release never land in the same frame: the release waits for the next
// frame, so every press is seen as held for at least one frame.
class Input {
public:
    // Reading, for the current frame.
    static bool pointerDown() { return _pointerDown; } // pressed this frame
    static bool pointerHeld() { return _pointerHeld; } // pressed now
    static bool pointerUp() { return _pointerUp; }     // released this frame
    static Vec2 pointerPosition() { return _pointerPosition; }
    static Vec2 pointerDelta() { return _pointerDelta; }
    static PointerSource pointerSource() { return _source; }
    static float scrollDelta() { return _scroll; } // wheel steps this frame, positive away from the user

    static bool key(std::string_view name);
    static bool keyDown(std::string_view name);
    static bool keyUp(std::string_view name);
    static bool anyKey() { return !_keysHeld.empty(); }

    static bool hasFocus() { return _hasFocus; }
    static bool focusLost() { return _focusLost; }     // this frame
    static bool focusGained() { return _focusGained; } // this frame

    // Feeding: queued until the next beginFrame.
    static void mouseMove(Vec2 position);
    static void mouseButton(bool down, Vec2 position);
    static void touchDown(int64_t finger, Vec2 position);
    static void touchMove(int64_t finger, Vec2 position);
    static void touchUp(int64_t finger, Vec2 position);
    static void keyEvent(std::string_view name, bool down);
    static void focusEvent(bool gained);
    static void scroll(float steps);

    // Ends the last frame's edges and applies the queued events.
    static void beginFrame();
    // Forgets all state and queued events (between tests, on a new run).
    static void reset();

private:
    enum class Kind : uint8_t { MouseMove, MouseButton, TouchDown, TouchMove, TouchUp, Key, Focus, Scroll };
    struct Event {
        Kind kind;
        bool down;
        int64_t finger;
        Vec2 position;
        float value;
        std::string key;
    };
    static void push(Event event);
    // False when the event must wait for the next frame.
    static bool apply(const Event& event);
    static void press(PointerSource source, int64_t finger, Vec2 position);
    static void move(Vec2 position);
    static void release(Vec2 position);
    static bool contains(const std::vector<std::string>& keys, std::string_view name);

    static inline bool _pointerDown = false;
    static inline bool _pointerHeld = false;
    static inline bool _pointerUp = false;
    static inline Vec2 _pointerPosition;
    static inline Vec2 _pointerDelta;
    static inline PointerSource _source = PointerSource::None;
    static inline int64_t _finger = 0;
    static inline float _scroll = 0.0f;
    static inline bool _hasFocus = true;
    static inline bool _focusLost = false;
    static inline bool _focusGained = false;
    static inline std::vector<std::string> _keysHeld;
    static inline std::vector<std::string> _keysDown;
    static inline std::vector<std::string> _keysUp;
    static inline std::vector<Event> _queue;
};

} // namespace eng
