#pragma once
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace cf {

// The run clock: counts game seconds while a run is on and not paused,
// reports each new whole minute once, and shows itself as mm:ss.
class LevelTimeManager : public eng::Component {
public:
    static LevelTimeManager* instance() { return _instance.get(); }

    float time = 0.0f;   // run time so far, seconds
    bool inGame = false; // the clock is counting
    int32_t m = 0;       // whole minutes already reported
    // The label that shows the clock; the HUD binds it.
    std::function<void(const std::string&)> txt;

    void awake() override;
    void update(float dt) override;

    void startGame(const Payload& payload);
    void overGame(const Payload& payload);
    void resetTime();
    // A run continued from its kept snapshot: the clock stands at `seconds`
    // with its minutes already reported (their work is in the snapshot).
    void resumeAt(float seconds);
    float getTime() const { return time; }
    static std::string formatTime(float v);
    const std::string& clockText() const { return _clockText; }

private:
    void showTime();
    void reportMinute();
    static inline eng::Ref<LevelTimeManager> _instance;
    std::string _clockText;     // empty until first shown
    float _shownSeconds = 0.0f; // whole seconds of the text shown

    Subscriptions _subscriptions;
};

} // namespace cf
