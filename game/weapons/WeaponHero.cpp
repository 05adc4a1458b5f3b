#include "weapons/WeaponHero.h"

#include "engine/core/GameObject.h"
#include "run/PlayerInfo.h"
#include "weapons/FireManagerControl.h"

namespace cf {
namespace {

eng::GameObject* hero() {
    FireManagerControl* slots = FireManagerControl::Instance();
    return slots ? slots->player.get() : nullptr;
}

} // namespace

bool WeaponHero::canFire() {
    const PlayerInfo* run = PlayerInfo::current();
    return hero() && run && run->isInitialised() && !run->isDead();
}

eng::Vec3 WeaponHero::firePointPosition() {
    eng::GameObject* body = hero();
    if (!body) return {};
    if (eng::Transform* point = body->transform().find("firePoint")) return point->position();
    return body->transform().position();
}

eng::Vec3 WeaponHero::position() {
    eng::GameObject* body = hero();
    return body ? body->transform().position() : eng::Vec3{};
}

void WeaponHero::playAttack() {}

} // namespace cf
