/*
 * Answers the weapons' questions about the hero from static methods that hold no state: each call
 * looks the singletons up again, so a hero that appears, changes or goes away is noticed at the
 * next call. body() is the common base for position, fire point and the ability to fire. Where the
 * hero or one of its components is missing, the methods return a neutral value, so callers need no
 * null checks except on body().
 */
#include "weapons/WeaponHero.h"

#include "actors/Player.h"
#include "actors/PlayerAnimationManager.h"
#include "actors/Rocker.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "run/PlayerInfo.h"
#include "weapons/FireManagerControl.h"

namespace cf {
namespace {

PlayerAnimationManager* pose() {
    Player* player = Player::instance();
    return player ? player->getAnimManager() : nullptr;
}

} // namespace

eng::GameObject* WeaponHero::body() {
    if (Player* player = Player::instance()) return &player->gameObject();
    FireManagerControl* slots = FireManagerControl::instance();
    return slots ? slots->player.get() : nullptr;
}

bool WeaponHero::canFire() {
    const PlayerInfo* run = PlayerInfo::current();
    return body() && run && run->isInitialised() && !run->isDead();
}

eng::Vec3 WeaponHero::firePointPosition() {
    eng::GameObject* hero = body();
    if (!hero) return {};
    // Tried in order: the fire point set on the live Player, a child named "firePoint", then the
    // body itself. The second step also serves a body that has no Player.
    if (Player* player = Player::instance(); player && player->firePointTran)
        return player->firePointTran->transform().position();
    if (eng::Transform* point = hero->transform().find("firePoint")) return point->position();
    return hero->transform().position();
}

eng::Vec3 WeaponHero::position() {
    eng::GameObject* hero = body();
    return hero ? hero->transform().position() : eng::Vec3{};
}

void WeaponHero::playAttack() {
    if (PlayerAnimationManager* p = pose()) p->playAttack();
}

FaceDirection WeaponHero::faceDirection() {
    PlayerAnimationManager* p = pose();
    return p ? p->getFaceDirection() : FaceDirection::Bottom;
}

float WeaponHero::displayScaleX() {
    // This is the local scale, so scaling on a parent does not enter the result.
    if (PlayerAnimationManager* p = pose(); p && p->display) return p->display->transform().localScale().x;
    // A body without the hero's animation manager: its "display" child, if any.
    eng::GameObject* hero = body();
    eng::Transform* display = hero ? hero->transform().find("display") : nullptr;
    // Without a display the answer is 1, which callers read as unflipped.
    return display ? display->localScale().x : 1.0f;
}

eng::Vec2 WeaponHero::joystickDir() {
    Rocker* rocker = Rocker::instance();
    return rocker ? rocker->getCurDir() : eng::Vec2{};
}

} // namespace cf
