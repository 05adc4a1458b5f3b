/*
 * Runs an experience gem from creation to collection or recall. awake lists the gem; pick starts
 * its flight, which fixedUpdate advances until arrival, when the amount goes out with GetExp.
 * Meanwhile update ages the gem and may send it through forceRemove, which returns the amount to
 * the pending total. The _collected flag marks both endings.
 */
#include "world/ExpEntity.h"

#include "actors/Player.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "run/RunMath.h"

#include <algorithm>
#include <cmath>

namespace cf {

std::vector<ExpEntity*>& ExpEntity::gems() {
    // A function-local static is built on first use, so it exists whenever the first gem asks for
    // it.
    static std::vector<ExpEntity*> all;
    return all;
}

void ExpEntity::getAll() {
    // pick leaves the list itself unchanged, which lets this loop walk it directly.
    for (ExpEntity* gem : gems()) gem->pick();
}

void ExpEntity::awake() {
    if (!boxCollider2D) boxCollider2D = gameObject().getComponent<eng::BoxCollider2D>();
    if (!rb2D) rb2D = gameObject().getComponent<eng::RigidBody2D>();
    gems().push_back(this);
    _listed = true;
}

void ExpEntity::onDestroy() { leaveList(); }

void ExpEntity::leaveList() {
    // forceRemove leaves the list early and onDestroy calls this again; the flag makes the second
    // call do nothing.
    if (!_listed) return;
    auto& all = gems();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    _listed = false;
}

void ExpEntity::pick() {
    if (_collected) return;
    Player* hero = Player::instance();
    if (boxCollider2D) boxCollider2D->setEnabled(false);
    flight.begin(transform().position(), hero ? hero->transform().position().xy() : eng::Vec2{});
}

void ExpEntity::fixedUpdate(float dt) {
    // Most gems lie still until the magnet or the hero's reach calls them:
    // asked first, before the game's and the hero's look-ups.
    if (!flight.startMove && !flight.moveToTarget) return;
    const GameManager* gm = GameManager::instance();
    Player* hero = Player::instance();
    if ((gm && gm->pause) || _collected || !rb2D || !hero) return;
    if (!flight.step(*rb2D, transform().position(), hero->transform().position(), dt)) return;
    // Set before the hand-over, so a further step cannot pay out twice.
    _collected = true;
    scene().destroy(&gameObject());
    const float bonus =
        hero->playerInfo().isInitialised() ? hero->playerInfo().propertyManager().expPercentIncrease() : 0.0f;
    // An amount of 10 with a bonus of 0.25 goes into the truncation as 12.5.
    _amount = truncateDesignValue(static_cast<float>(_amount) * (1.0f + bonus));
    EventManager::instance().triggerEvent(GameEvent::GetExp, _amount);
}

void ExpEntity::update(float dt) {
    time += dt;
    // Only a gem left for a minute is taken back when far off screen.
    if (_collected || time < 60.0f) return;
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const eng::Vec2 s = camera->worldToScreen(transform().position().xy());
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    // A margin of 50 pixels around the screen: at a width of 1000, x = 1050 still counts as near
    // and 1051 as far.
    const bool farOff = s.x <= -50 || s.y < -50 || s.x > w + 50 || s.y >= h + 50;
    if (farOff) forceRemove();
}

void ExpEntity::forceRemove() {
    if (flight.startMove) return;
    time = 0.0f;
    // The amount goes back without the bonus, which is applied on collection.
    addWaitProduceExpAmount(_amount);
    _collected = true;
    // Leaving now, not at destruction, frees the place under the cap immediately.
    leaveList();
    scene().destroy(&gameObject());
}

} // namespace cf
