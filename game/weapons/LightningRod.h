#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "weapons/Bullet.h"

namespace eng {
class GameObject;
class LineRenderer;
} // namespace eng

namespace cf {

// One bolt: a line that grows down from one unit above the screen's top
// edge, two units per physics step (also while paused), to the struck
// point; its trigger is on for the 0.1 s after it lands. It strikes
// monsters (pushed away from the hero) and breaks firepits.
class LightningRod : public Bullet {
public:
    static constexpr float dropPerStep = 2.0f; // world units
    static constexpr float landedSeconds = 0.1f;

    // Editor-set: the bolt's line, and the flash shown where it lands.
    eng::Ref<eng::LineRenderer> lineRenderer;
    eng::Ref<eng::GameObject> flash;

    eng::Vec3 targetStartPos; // top end
    eng::Vec3 targetEndPos;   // the struck point
    eng::Vec3 curEndPos;      // lower end now
    bool needDestroy = false; // landed

    void init() override;
    void onResume() override;
    // Aims the bolt at `pos` (the bolt object is placed there).
    void updateLine(eng::Vec3 pos);
    void fixedUpdate(float dt) override;
    void onTriggerEnter(eng::Collider2D& other) override;

private:
    void setLine(eng::Vec3 from, eng::Vec3 to);
};

} // namespace cf
