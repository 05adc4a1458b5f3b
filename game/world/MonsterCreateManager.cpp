/*
 * Brings monsters into play at this spawn point or in a ring around the hero. Each one is taken
 * from the registry, made ready, placed and only then added to the registry's list, which is where
 * the queries and the population limit see it. The same scatter around the point serves new
 * monsters and those moved back from far away.
 */
#include "world/MonsterCreateManager.h"

#include "actors/Monster.h"
#include "actors/Player.h"
#include "content/EnumNames.h"
#include "content/MonsterConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "world/MonsterManager.h"

#include <cmath>
#include <numbers>
#include <string>

namespace cf {

namespace {

// A uniformly random angle and a uniformly random distance up to 0.5.
eng::Vec3 near(eng::Vec3 point) {
    // Because the distance itself is uniform, positions crowd towards the centre: half of them
    // fall within 0.25, which is only a quarter of the area.
    const float angle = eng::Random::range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float distance = eng::Random::range(0.0f, 0.5f);
    return {point.x + std::cos(angle) * distance, point.y + std::sin(angle) * distance, point.z};
}

} // namespace

void MonsterCreateManager::create(MonsterId id, float, int32_t amount, bool circleGen) {
    // The ring is tested first, so an amount of 0 gives an empty ring but one single monster.
    if (circleGen)
        createCircleMonster(id, amount);
    else if (amount <= 0)
        createMonster(id);
    else
        createMonsterGroup(id, amount);
}

void MonsterCreateManager::createMonsterGroup(MonsterId id, int32_t amount) {
    // The limit is checked again for each monster. With a limit of 120 and 119 listed, a group of
    // five ordinary monsters adds two, as 120 still passes and 121 does not.
    for (int32_t i = 0; i < amount; ++i) createMonster(id);
}

bool MonsterCreateManager::isBoss(MonsterId id) {
    const MonsterInfo* row = MonsterConfig::getMonsterInfoById(id);
    return row && row->isBoss;
}

Monster* MonsterCreateManager::takeMonster(MonsterId id) {
    MonsterManager* registry = MonsterManager::instance();
    if (!registry) return nullptr;
    Monster* m = registry->getMonsterById(id);
    if (!m) return nullptr;
    // A pooled monster comes back as it was left, so parent, scale and running state are set anew
    // before it is activated. The caller still has to place and register it.
    m->transform().setParent(&registry->transform(), true);
    m->transform().setLocalScale(eng::Vec3::one());
    m->resume();
    m->gameObject().setActive(true);
    return m;
}

void MonsterCreateManager::createMonster(MonsterId id) {
    MonsterManager* registry = MonsterManager::instance();
    if (!registry) return;
    // Bosses pass both the population limit and the off-screen rule.
    if (isBoss(id)) {
        ENG_LOG_DEBUG("MonsterCreateManager: 创建 boss True");
    } else if (!registry->canCreate() || !canCreate) {
        return;
    }
    Monster* m = takeMonster(id);
    if (!m) return;
    ENG_LOG_DEBUG("id ::" + enumToString(id));
    m->transform().setPosition(near(transform().position()));
    registry->addMonster(*m);
}

void MonsterCreateManager::createCircleMonster(MonsterId id, int32_t amount) {
    MonsterManager* registry = MonsterManager::instance();
    // Checked once for the whole ring, bosses included: 110 listed monsters and a ring of 30 end
    // at 140.
    if (!registry || !registry->canCreate() || !canCreate) return;
    Player* hero = Player::instance();
    const eng::Vec3 centre = hero ? hero->transform().position() : eng::Vec3{};
    for (int32_t i = 0; i < amount; ++i) {
        ENG_LOG_DEBUG("sssssssssss" + std::to_string(i));
        Monster* m = takeMonster(id);
        if (!m) return;
        // Spaces the ring evenly: with eight monsters, number 2 gets a quarter turn and stands 7
        // units straight above the centre.
        const float theta = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(amount);
        m->transform().setPosition({centre.x + 7.0f * std::cos(theta), centre.y + 7.0f * std::sin(theta), centre.z});
        registry->addMonster(*m);
    }
}

void MonsterCreateManager::resetMonsterPosInNear(Monster& monster) {
    if (monster.id == MonsterId::Monster14) return;
    monster.transform().setPosition(near(transform().position()));
}

} // namespace cf
