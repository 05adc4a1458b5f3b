#pragma once
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;

// The scene's delayed calls by name. Each call belongs to a component and is
// dropped when that component dies; due calls run in the order they fall due
// (then in the order they were made).
//
// The calls wait in a heap ordered by due time, so a frame costs the calls
// that fall due, not all that wait; cancelled calls are only marked and are
// swept out as they come due or when they outnumber the live ones.
class Invoker {
public:
    void add(Component& owner, std::string_view name, float dueTime, std::function<void()> action);
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);
    bool pending(const Component& owner, std::string_view name) const;
    // Runs every call due at `now`; calls added meanwhile wait for a later run.
    void runDue(float now);
    // Calls waiting (cancelled ones not counted).
    size_t size() const { return _calls.size() - _cancelledWaiting; }

private:
    struct Call {
        Ref<Component> owner;
        std::string name;
        float dueTime = 0.0f;
        uint64_t sequence = 0;
        std::function<void()> action;
        bool cancelled = false;
    };
    // Heap order: the call that falls due first is on top.
    static bool fallsDueLater(const Call& a, const Call& b) {
        return a.dueTime != b.dueTime ? a.dueTime > b.dueTime : a.sequence > b.sequence;
    }
    void markCancelled(Call& call, bool waiting);
    void sweepCancelled();

    std::vector<Call> _calls; // a heap by fallsDueLater
    std::vector<Call> _due;   // the calls of the running runDue; reused each frame
    size_t _cancelledWaiting = 0;
    uint64_t _sequence = 0;
};

} // namespace eng
