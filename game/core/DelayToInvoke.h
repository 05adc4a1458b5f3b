#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

#include <functional>

namespace cf {

// The delayed-call service: runs an action once after some game seconds.
// It keeps running while the run is paused, so paused screens can animate.
class DelayToInvoke : public eng::Component {
public:
    // The service, created on first use as an object named "DelayToInvoke".
    static DelayToInvoke& instance();
    // A routine that waits and then calls the action once.
    static eng::Routine delayToInvokeDo(std::function<void()> action, float delaySeconds);

    eng::RoutineHandle delay(std::function<void()> action, float delaySeconds);
    void cancelDelay(eng::RoutineHandle handle);

    void awake() override;
    void onDestroy() override;

private:
    static inline eng::Ref<DelayToInvoke> _instance;
};

} // namespace cf
