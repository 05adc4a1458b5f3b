/*
 * Turns hits into lost health and, at zero, takes a monster through its death: subHp calls die,
 * which starts dissolve at once or after a short delay, and dissolve schedules destroySelf, which
 * takes the body off the field. The dead flag guards this path, so later hits are ignored until
 * resume clears it. The delayed steps are scheduled by name and resume cancels them by the same
 * names, so the two must stay in step. An object not tagged as a monster is only marked dead by
 * die.
 */
#include "actors/HpManager.h"

#include "actors/BeAttackControl.h"
#include "actors/BodyRenderer.h"
#include "actors/DamageText.h"
#include "actors/DissolveControl.h"
#include "actors/Monster.h"
#include "actors/SortingLayers.h"
#include "actors/Tags.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "profile/AchievementManager.h"
#include "profile/GameInfo.h"
#include "sound/SoundCues.h"
#include "world/ExpEntity.h"
#include "world/MonsterManager.h"

#include <algorithm>

namespace cf {

void HpManager::setHp(int32_t v) {
    _hp = v;
    updateBar({});
}

void HpManager::addHp(int32_t v) {
    // Only the upper end is limited: 90 + 20 with a maximum of 100 gives 100.
    _hp = std::min(_hp + v, _hpMax);
    updateBar({});
}

void HpManager::subHp(int32_t v, bool canRepel, eng::Vec2 repelDir) {
    if (dead) return;
    _hp -= v;
    // Death runs first but the rest still follows, so the killing blow also plays its effect,
    // pushes the body and shows a number.
    if (_hp <= 0) die(canRepel);
    if (!m) return;
    m->playBeAttackedAnim();
    SoundCues::monsterHit();
    if (canRepel) m->setRepel(true, repelDir);
    // The number shown is a random value in [v/2, v), not the damage dealt.
    const int32_t shown = eng::Random::range(v / 2, v);
    eng::Vec3 at = m->DamageOriginPosTran ? m->DamageOriginPosTran->transform().position() : m->transform().position();
    DamageText::create(at, shown, true);
    beAttack();
}

void HpManager::beAttack() {
    if (m && m->beAttackControl) m->beAttackControl->startBeAttack();
}

void HpManager::die(bool canRepel) {
    if (dead) return;
    dead = true;
    if (!gameObject().compareTag(Tags::Monster) || !m) return;
    // With a knockback the push shows before the body starts to dissolve.
    if (canRepel)
        invoke("dissolve", 0.2f, [this] { dissolve(); });
    else
        dissolve();
    createExpEntity();
    m->pauseAnim();
    m->setPhysicsEnable(false);
    AchievementManager& achievements = GameInfo::instance().achievementManager();
    achievements.singleGameAchievementConditionStatisticsData().addKillMonster(m->id);
    achievements.totalGameAchievementAccumulateStatisticsData().addKillMonster(m->id);
    EventManager::instance().triggerEvent(GameEvent::KillMonster, int32_t{1});
    if (m->info() && m->info()->isBoss) {
        SoundCues::bossDefeated();
        m->createBox();
    }
}

void HpManager::createExpEntity() {
    if (!m || !m->info()) return;
    // Added before the gem cap is checked, so a kill that yields no gem still leaves its
    // experience in the waiting sum.
    ExpEntity::addWaitProduceExpAmount(m->info()->expAmount);
    if (!ExpEntity::canCreate()) return; // the experience waits for the next gem
    GameManager* gm = GameManager::instance();
    if (!gm || gm->expTemplateList.empty()) return;
    const int32_t p = ExpEntity::waitProduceExpAmount();
    // The sum picks the gem: 5 takes entry 0, 7 entry 1, 11 entry 2; a shorter list falls back to
    // its last entry.
    const size_t wanted = p <= 5 ? 0 : p <= 10 ? 1 : 2;
    const eng::Template* tmpl = gm->expTemplateList[std::min(wanted, gm->expTemplateList.size() - 1)];
    MonsterManager* registry = MonsterManager::instance();
    eng::Transform* parent = registry ? &registry->transform() : nullptr;
    eng::GameObject* gem = scene().instantiate(tmpl, m->transform().position(), parent);
    if (!gem) return;
    if (auto* entity = gem->getComponent<ExpEntity>()) entity->setAmount(p);
    // Reset only once the gem exists; the earlier returns keep the sum.
    ExpEntity::resetWaitProduceExpAmount();
}

void HpManager::dissolve() {
    if (m && m->dissolveControl) m->dissolveControl->startDissolve();
    if (m) m->hideShadow();
    invoke("destroySelf", 1.0f, [this] { destroySelf(); });
}

void HpManager::destroySelf() {
    if (!gameObject().compareTag(Tags::Monster)) {
        scene().destroy(&gameObject());
        return;
    }
    clearMonsterAway();
}

void HpManager::forceDestroy() { clearMonsterAway(); }

void HpManager::clearMonsterAway() {
    if (!m) return;
    if (m->anim) {
        m->anim->setToSetupPose();
        m->anim->clearTracks();
    }
    gameObject().setActive(false);
    if (MonsterManager* registry = MonsterManager::instance()) registry->remove(*m);
    // Replaces the order 2 given to the dying. Monster::restoreSorting later changes the layer but
    // keeps the order, so the 5 set here carries over into the next life.
    if (m->meshRenderer) m->meshRenderer->setSorting(SortingLayers::BulletGround, 5);
}

void HpManager::resume() {
    _hp = _hpMax;
    updateBar({});
    if (m) m->faceDir.clear();
    dead = false;
    // A body reused before its delayed clearing ran must not be cleared by it.
    cancelInvoke("dissolve");
    cancelInvoke("destroySelf");
}

void HpManager::fixedUpdate(float) {
    // The dying are drawn under the living.
    if (dead && m && m->meshRenderer && gameObject().compareTag(Tags::Monster))
        m->meshRenderer->setSorting(SortingLayers::BulletGround, 2);
}

void HpManager::updateBar(const Payload& v) {
    if (v.isNone() || !barTran) return;
    const float f = Helper::objectToFloat(v);
    // Fraction 1 puts the fill at x = 0, 0.25 at -0.7875; the 1.05 equals the default width in
    // HpBarRenderer.
    barTran->transform().setLocalPosition({(1.0f - f) * -1.05f, 0.0f, 0.0f});
}

} // namespace cf
