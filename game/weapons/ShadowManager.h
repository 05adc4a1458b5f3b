#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Vec3.h"

#include <vector>

namespace cf {

class BulletShadow;

// A trail of fading after-images behind a moving body: sits on (a child
// of) the body and drops a shadow each time the body has moved `dis` units,
// at most one per frame. Shadows are pooled here and placed under the
// bullets' parent, so they stay where they were dropped.
class ShadowManager : public eng::Component {
public:
    // Editor-set.
    const eng::Template* shadowTemplate = nullptr;
    float dis = 0.05f;

    eng::Vec3 frontPos;                       // where the last shadow was dropped
    std::vector<eng::Ref<BulletShadow>> list; // idle shadows, each at most once

    void start() override;
    void update(float dt) override;

    BulletShadow* getShadow();
    void add(BulletShadow* shadow);
    void remove(BulletShadow* shadow);
    // Shadows made so far.
    int createdCount() const { return _created; }

private:
    void showShadow();
    int _created = 0;
};

} // namespace cf
