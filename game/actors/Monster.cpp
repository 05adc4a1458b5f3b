/*
 * Drives a monster from its start to its reuse: initData fills health and speed from the config
 * row, update walks each frame, and contact with the hero starts a damage timer that walk
 * advances. walk heads for the hero's current position, while sweep keeps the direction it took
 * first. Damage to the hero goes out as an event, not a direct call. mayAct gates both movements,
 * so a pause, a missing hero or the monster's own death stops them. Bodies are reused, so state
 * that changes during a life has to be put back in resume.
 */
#include "actors/Monster.h"

#include "actors/BeAttackControl.h"
#include "actors/BodyRenderer.h"
#include "actors/DissolveControl.h"
#include "actors/HpManager.h"
#include "actors/Player.h"
#include "actors/SortingLayers.h"
#include "actors/Tags.h"
#include "content/MonsterConfig.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "world/MapItemManager.h"

#include <cmath>
#include <numbers>

namespace cf {

Monster::Monster() {
    moveSpeed = 0.1f;
    setMoveSpeedMu(5.0f);
}

const MonsterInfo* Monster::info() const {
    // Kept after the first successful lookup, so a later change of id is not noticed; a failed
    // lookup is tried again on the next call.
    if (!_info) _info = MonsterConfig::getMonsterInfoById(id);
    return _info;
}

void Monster::awake() {
    MovingObject::awake();
    if (!hpManager) hpManager = gameObject().getComponent<HpManager>();
    if (!beAttackControl) beAttackControl = gameObject().getComponent<BeAttackControl>();
    if (!dissolveControl) dissolveControl = gameObject().getComponent<DissolveControl>();
    if (!meshRenderer) meshRenderer = gameObject().getComponent<BodyRenderer>();
}

void Monster::onStart() { initData(); }

float Monster::repelFactor() const { return info() ? info()->repelPercent : 0.0f; }

void Monster::initData() {
    const MonsterInfo* row = info();
    if (!row) return;
    int32_t hp = row->hp;
    Player* hero = Player::instance();
    // With this flag health scales with the hero's level: a row value of 20 at level 3 gives 60.
    if (row->realHpForPlayerHp && hero) hp = hero->playerInfo().level() * row->hp;
    if (hpManager) {
        hpManager->setHpMax(hp);
        hpManager->setHp(hp);
    }
    setMoveSpeedMu(row->moveSpeed / 100.0f * 0.5f);
}

void Monster::resume() {
    // Has to run before HpManager::resume, which copies the maximum set here into the current
    // health.
    initData();
    moveDirInitialised = false;
    LinearMonsterMoveState = "firstOutScreen";
    alwaysMoveDir = {};
    survivalTime = 0.0f;
    hasEnemy = false;
    damageTime = 0.0f;
    repelling = false;
    gameObject().setActive(true);
    setPhysicsEnable(true);
    if (hpManager) hpManager->resume();
    inBeAttacking = false;
    // A reset still pending from the last life would cut short the first hit effect of the new
    // one.
    cancelInvoke("resetAida");
    if (aidaAnim) aidaAnim->gameObject().setActive(false);
    if (dissolveControl) dissolveControl->resume();
    if (beAttackControl) beAttackControl->resume();
    showShadow();
    restoreSorting();
    if (anim) anim->setTimeScale(animTimeScale);
}

void Monster::restoreSorting() {
    if (meshRenderer) meshRenderer->setSorting(SortingLayers::Default, meshRenderer->sortingOrder());
}

bool Monster::mayAct() const {
    const GameManager* gm = GameManager::instance();
    if (gm && gm->pause) return false;
    if (!Player::instance()) return false;
    return !(hpManager && hpManager->isDead());
}

void Monster::update(float dt) { walk(dt); }

void Monster::walk(float dt) {
    if (!mayAct()) return;
    Player* hero = Player::instance();
    if (hero->playerInfo().hp() <= 0) return;
    const eng::Vec2 d = (hero->transform().position().xy() - transform().position().xy()).normalized();
    attemptMove<Wall>(d.x, d.y);
    updateFace(d);
    randomMoveTime = 0.0f;
    if (hasEnemy) {
        damageTime += dt;
        if (damageTime >= damageDuration) {
            // Subtracting keeps the overshoot: with a duration of 1, a timer at 1.02 goes on from
            // 0.02, so the hits do not drift later.
            damageTime -= damageDuration;
            sustainDamageEnemy();
        }
    }
}

bool Monster::sweep() {
    Player* hero = Player::instance();
    // Taken before the mayAct check, so a monster whose first sweep falls in a pause still aims at
    // where the hero stood then.
    if (!moveDirInitialised && hero) {
        alwaysMoveDir = (hero->transform().position().xy() - transform().position().xy()).normalized();
        moveDirInitialised = true;
    }
    if (!mayAct()) return false;
    if (hero->playerInfo().hp() > 0) {
        attemptMove<Wall>(alwaysMoveDir.x, alwaysMoveDir.y);
        updateFace(alwaysMoveDir);
        randomMoveTime = 0.0f;
    }
    // True means the monster may act, even when a hero without health kept it from moving.
    return true;
}

void Monster::updateFace(eng::Vec2 dir) {
    // Well away from straight up or down the side of x decides, as the angle
    // would (every monster asks each frame; atan2 is most of that).
    if (dir.x > std::fabs(dir.y) * 1e-3f) return playRight();
    if (-dir.x > std::fabs(dir.y) * 1e-3f) return playLeft();
    // Reached only close to the vertical or for a zero direction, which gives angle 0 and so faces
    // right.
    const float a = std::atan2(dir.y, dir.x) * 180.0f / std::numbers::pi_v<float>;
    if (a >= 0.0f && a < 90.0f)
        playRight();
    else if (a >= 90.0f && a <= 180.0f)
        playLeft();
    else if (a > -90.0f && a < 0.0f)
        playRight();
    else if (a >= -180.0f && a < -90.0f)
        playLeft();
    // Exactly -90 (straight down) keeps the facing.
}

using namespace std::literals;

void Monster::playRight() { playWalk("right"sv, "right_walk"); }
void Monster::playLeft() { playWalk("left"sv, "left_walk"); }

void Monster::playWalk(std::string_view side, const char* clip) {
    // Without this check the clip would restart on every call. HpManager::resume clears faceDir so
    // that a reused body, whose tracks were cleared, starts its clip again.
    if (faceDir == side) return;
    if (anim) {
        anim->setToSetupPose();
        anim->clearTracks();
        anim->setAnimation(0, clip, true);
    }
    faceDir = side;
}

void Monster::onTriggerEnter(eng::Collider2D& other) {
    if (!other.gameObject().compareTag(Tags::Player)) return;
    const GameManager* gm = GameManager::instance();
    if (gm && gm->pause) return;
    if (const MonsterInfo* row = info())
        EventManager::instance().triggerEvent(GameEvent::PlayerSubHp, row->damageAmount);
    // The contact hit has just been sent, so the next one comes a full damageDuration later.
    damageTime = 0.0f;
    hasEnemy = true;
}

void Monster::onTriggerExit(eng::Collider2D& other) {
    if (!other.gameObject().compareTag(Tags::Player)) return;
    damageTime = 0.0f;
    hasEnemy = false;
}

void Monster::sustainDamageEnemy() {
    const GameManager* gm = GameManager::instance();
    if ((gm && gm->pause) || !hasEnemy) return;
    if (const MonsterInfo* row = info())
        EventManager::instance().triggerEvent(GameEvent::PlayerSubHp, row->damageAmount);
}

void Monster::showShadow() {
    if (shadow) shadow->setActive(true);
}

void Monster::hideShadow() {
    if (shadow) shadow->setActive(false);
}

void Monster::playBeAttackedAnim() {
    // Further hits within the 0.3 s do not restart the effect.
    if (inBeAttacking) return;
    inBeAttacking = true;
    if (aidaAnim) {
        aidaAnim->gameObject().setActive(true);
        aidaAnim->setAnimation(0, "aida", false);
    }
    invoke("resetAida", 0.3f, [this] { resetAida(); });
}

void Monster::resetAida() {
    inBeAttacking = false;
    if (aidaAnim) aidaAnim->gameObject().setActive(false);
}

void Monster::pauseAnim() {
    if (anim) anim->setTimeScale(0.0f);
}

void Monster::resumeAnim() {
    if (anim) anim->setTimeScale(animTimeScale);
}

void Monster::createBox() { MapItemManager::placeBox(scene(), transform().position()); }

void Monster::forceRandomMove() {
    // Zero makes the step pick a new direction instead of finishing the current one.
    randomMoveTime = 0.0f;
    randomMoveStep(0.0f);
}

void Monster::randomMoveStep(float dt) {
    if (randomMoveTime > 0.0f) {
        randomMoveTime -= dt;
        attemptMove<Wall>(randomMoveDir.x, randomMoveDir.y);
        return;
    }
    // This call only picks the direction; the calls after it move along it until the 2.5 s are
    // used up.
    randomMoveTime = 2.5f;
    const float angle = static_cast<float>(eng::Random::range(0, 360)) * std::numbers::pi_v<float> / 180.0f;
    randomMoveDir = eng::Vec2{std::cos(angle), std::sin(angle)}.normalized();
    updateFace(randomMoveDir);
}

} // namespace cf
