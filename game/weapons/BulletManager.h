#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cf {

// The parent of every bullet of the run (one per run, in the map's content,
// so bullets stay where they fly rather than moving with the hero).
class BulletManager : public eng::Component {
public:
    static BulletManager* instance() { return _instance.get(); }

    void awake() override { _instance = this; }
    void start() override { _instance = this; }
    void onDestroy() override {
        if (_instance.get() == this) _instance = nullptr;
    }

private:
    static inline eng::Ref<BulletManager> _instance;
};

} // namespace cf
