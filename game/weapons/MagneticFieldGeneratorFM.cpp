/*
 * Places a ring of bodies around the hero and keeps them listed in bList until finish sends them
 * back together. Each activation starts the ring 30 degrees further on.
 */
#include "weapons/MagneticFieldGeneratorFM.h"

#include "core/GameManager.h"
#include "engine/core/Angle.h"
#include "engine/core/Log.h"
#include "run/FireManagerInfo.h"
#include "weapons/MagneticFieldGenerator.h"
#include "weapons/WeaponHero.h"

#include <cmath>
#include <string>

namespace cf {

void MagneticFieldGeneratorFM::fireToNearest() {
    const GameManager* gm = GameManager::instance();
    // Leaves before `finished` is cleared, so the weapon stays idle; the same holds without a
    // record.
    if (gm && gm->isPause()) return;
    const FireManagerInfo* record = info();
    if (!record) return;
    WeaponHero::playAttack();
    float next = startAngle + eng::kPi / 6.0f;
    startAngle = std::fmod(next, 2.0f * eng::kPi);
    int32_t n = record->amount();
    for (int32_t i = 0; i < n; ++i) {
        // Equal steps around the circle: four bodies starting at 30 degrees stand at 30, 120, 210
        // and 300.
        float a = startAngle + 2.0f * eng::kPi / static_cast<float>(n) * static_cast<float>(i);
        auto* body = dynamic_cast<MagneticFieldGenerator*>(createBullet({std::cos(a), std::sin(a)}));
        if (!body) continue;
        body->setVelocity({}); // placed on its orbit every frame, never drifting
        body->setFireManager(this);
        ENG_LOG_DEBUG("angleG ::" + std::to_string(next));
        body->angle = getAngle(a);
        bList.emplace_back(body);
        body->updateData();
    }
    finished = false;
}

void MagneticFieldGeneratorFM::finish() {
    for (const eng::Ref<MagneticFieldGenerator>& body : bList)
        if (body) body->destroySelf();
    // Emptied so that the next finish does not act on bodies of this activation.
    bList.clear();
    finished = true;
}

} // namespace cf
