#pragma once

#include <cstdint>

namespace cf {

// What the run state asks of the hero's body: whether its health component
// reports the hero dead (experience then no longer levels up), and showing a
// healed amount as a floating number. The hero body implements it and hands
// itself to its PlayerInfo; without a body (tests, or before the body is set
// up) the run state goes by its own health.
class HeroVitals {
public:
    virtual ~HeroVitals() = default;
    virtual bool isDead() const = 0;
    // The amount received, not the amount actually restored.
    virtual void showAddHpNumber(int32_t amount) = 0;
};

} // namespace cf
