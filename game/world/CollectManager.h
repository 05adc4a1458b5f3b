#pragma once
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"

namespace cf {

// The hero's pick-up area (a trigger on a child of the hero): gems it
// touches fly home, pick-ups it touches take effect. Its size grows with
// the pick-range bonus: scale 1 + pickRangePercentIncrease.
class CollectManager : public eng::Component {
public:
    void start() override;
    void onTriggerEnter(eng::Collider2D& other) override;

    void updateScale(const Payload& o);

private:
    Subscriptions _subscriptions;
};

} // namespace cf
