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
class Invoker {
public:
    void add(Component& owner, std::string_view name, float dueTime, std::function<void()> action);
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);
    bool pending(const Component& owner, std::string_view name) const;
    // Runs every call due at `now`; calls added meanwhile wait for a later run.
    void runDue(float now);
    size_t size() const { return _calls.size(); }

private:
    struct Call {
        Ref<Component> owner;
        std::string name;
        float dueTime = 0.0f;
        uint64_t sequence = 0;
        std::function<void()> action;
        bool cancelled = false;
    };
    std::vector<Call> _calls;
    std::vector<Call> _due; // reused each frame so a quiet frame allocates nothing
    uint64_t _sequence = 0;
};

} // namespace eng
