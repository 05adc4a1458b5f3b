/*
 * Swings the knife's slash effects and starts the damage of their hit areas. The base class's
 * cooldown calls fireToNearest(), which picks the first side, mirrors the effects and schedules
 * the second slash and the end of the phase. Both sides go through playSide(), which reads the
 * record when its slash begins, so the second slash uses the damage and look of that moment.
 * Upgrades refresh the whitening and the size.
 */
#include "weapons/DamascusKnifeFM.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "run/FireManagerInfo.h"
#include "sound/SoundCues.h"
#include "weapons/AttackBox.h"
#include "weapons/WeaponHero.h"

#include <cmath>

namespace cf {

void DamascusKnifeFM::fireToNearest() {
    if (!initDisplayed) {
        updateDisplay();
        initDisplayed = true;
    }
    // Leaving here keeps finished true, so the weapon just tries again after another cooldown.
    if (!leftAnim || !rightAnim) return;
    float s = WeaponHero::displayScaleX(); // > 0 while the hero faces left
    // Earlier slashes may have left a negative scale, so the size is taken without its sign and
    // the mirroring is set anew for both sides.
    float b = std::fabs(leftAnim->transform().localScale().x);
    bool twoSlashes = level() >= 2;
    if (s > 0.0f) {
        leftAnim->transform().setLocalScale({-b, b, 1});
        playLeftAnim();
        if (twoSlashes) {
            rightAnim->transform().setLocalScale({b, -b, 1});
            invoke("playRightAnim", secondSlashDelay, [this] { playRightAnim(); });
        }
    } else {
        rightAnim->transform().setLocalScale({b, b, 1});
        playRightAnim();
        if (twoSlashes) {
            leftAnim->transform().setLocalScale({-b, -b, 1});
            invoke("playLeftAnim", secondSlashDelay, [this] { playLeftAnim(); });
        }
    }
    finished = false;
    // Counted from the first slash; the second starts at 0.15 s and so has 0.35 s before the phase
    // ends.
    invoke("finish", 0.5f, [this] { finish(); });
}

void DamascusKnifeFM::playLeftAnim() { playSide(leftAnim.get(), meshRendererLeft.get(), leftBox.get()); }
void DamascusKnifeFM::playRightAnim() { playSide(rightAnim.get(), meshRendererRight.get(), rightBox.get()); }

void DamascusKnifeFM::playSide(eng::SkeletonAnimation* anim, eng::SpriteRenderer* renderer, AttackBox* box) {
    WeaponHero::playAttack();
    SoundCues::weaponFired(FireManagerType::DamascusKnife);
    const FireManagerInfo* record = info();
    if (renderer) {
        // The evolved knife has its own slash.
        static const eng::Sprite* plain = eng::SpriteAtlas::get("weapon_slash");
        static const eng::Sprite* super = eng::SpriteAtlas::get("weapon_slash_super");
        renderer->sprite = record && record->superWeapon() ? super : plain;
    }
    if (anim) {
        anim->gameObject().setActive(true);
        anim->setAnimation(0, "daoguang", false);
    }
    // The box waits its own short delay before it hits. Without a record the slash still plays but
    // deals 0.
    if (box) box->damage(record ? record->damage() : 0);
}

void DamascusKnifeFM::start() {
    // The base start() subscribes to the gains; without it updateUpgradeAfter() would not hear of
    // upgrades through them.
    FireManager::start();
    updateRange();
}

void DamascusKnifeFM::updateUpgradeAfter(const Payload& o) {
    if (o.asInt() != static_cast<int32_t>(FireManagerType::DamascusKnife)) return;
    updateDisplay();
    updateRange();
}

// The range scales the parents, so it does not disturb the mirroring signs that fireToNearest()
// writes on the effects themselves. Without a record the scale is 1.
void DamascusKnifeFM::updateRange() {
    const FireManagerInfo* record = info();
    float r = record ? record->attackRange() : 1.0f;
    for (eng::SkeletonAnimation* anim : {leftAnim.get(), rightAnim.get()})
        if (anim && anim->transform().parent()) anim->transform().parent()->setLocalScale({r, r, 1});
}

void DamascusKnifeFM::updateDisplay() {
    // At level 3 this is 2 x 0.125 x 0.6 = 0.15.
    float fill = fillPhaseForLevel(level());
    for (eng::SpriteRenderer* r : {meshRendererLeft.get(), meshRendererRight.get()})
        if (r) r->setFloat("_FillPhase", fill);
}

} // namespace cf
