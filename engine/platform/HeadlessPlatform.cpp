/*
 * Gives the loop a platform without system events: Screen is set once at construction, and each
 * frame only advances Input.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

#include <chrono>

namespace eng {

HeadlessPlatform::HeadlessPlatform(const PlatformConfig& config) {
    Screen::setDesktopWindow(config.width, config.height, config.widestAspect);
}

void HeadlessPlatform::beginFrame() { Input::beginFrame(); }

double HeadlessPlatform::seconds() const {
    using namespace std::chrono;
    // The steady clock's epoch is arbitrary, so only the difference between two readings means
    // anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace eng
