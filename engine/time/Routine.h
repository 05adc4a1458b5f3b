#pragma once
#include "engine/time/RoutineFramePool.h"
#include "engine/time/SceneClock.h"
#include "engine/time/Time.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

namespace eng {

// A C++20 coroutine run by the scene on behalf of a component:
//
//   Routine blink() { for (;;) { flip(); co_await wait(0.1f); } }
//   startRoutine(blink());
//
// It runs synchronously up to its first co_await when started, then resumes
// on the frame loop (after update). It is stopped, its frame freed, when the
// component is destroyed or its object deactivated.
class Routine {
public:
    struct promise_type {
        float resumeAt = 0.0f;    // game time at which a wait ends
        uint64_t resumeFrame = 0; // frame at or after which nextFrame ends
        // The clock of the scene running the routine (set when it starts);
        // waits count on it. Null only for a routine driven by hand.
        const SceneClock* clock = nullptr;
        float now() const { return clock ? clock->time : Time::time(); }
        uint64_t frame() const { return clock ? clock->frameCount : Time::frameCount(); }
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // Frames come from a pool: routines are started every frame.
        static void* operator new(std::size_t size) { return RoutineFramePool::allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { RoutineFramePool::release(frame, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !_handle || _handle.done(); }
    // Waits count on `clock` from now on.
    void runOn(const SceneClock& clock) {
        if (_handle) _handle.promise().clock = &clock;
    }
    // True when the routine's current wait is over at this time and frame.
    bool ready(float now, uint64_t frame) const {
        return _handle && now + SceneClock::kWaitTolerance >= _handle.promise().resumeAt &&
               frame >= _handle.promise().resumeFrame;
    }
    void resume() {
        // Copy first: the routine may cause this wrapper to move while it runs.
        Handle h = _handle;
        if (h && !h.done()) h.resume();
    }

private:
    void reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// co_await wait(seconds): resumes on the first later frame at which that much
// game time has passed (a wait of 0 still yields one frame).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().resumeAt = h.promise().now() + seconds;
        h.promise().resumeFrame = h.promise().frame() + 1;
    }
    void await_resume() const noexcept {}
};
inline WaitSeconds wait(float seconds) { return {seconds}; }

// co_await nextFrame(): resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().resumeAt = 0.0f;
        h.promise().resumeFrame = h.promise().frame() + 1;
    }
    void await_resume() const noexcept {}
};
inline NextFrame nextFrame() { return {}; }

} // namespace eng
