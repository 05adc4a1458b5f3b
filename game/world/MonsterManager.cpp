/*
 * Keeps monsters in two places: the list of those in play and, per kind, a pool of bodies waiting
 * for reuse. getMonsterById() takes from the pool or instantiates, addMonster() puts the placed
 * monster on the list, and remove() moves it back to the pool. The queries filter the list by life
 * and by screen area, then return the matches or the one nearest to the hero. While the game is
 * not paused, update() refreshes the draw order every frame and moves stragglers once a second.
 */
#include "world/MonsterManager.h"

#include "actors/BodyRenderer.h"
#include "actors/HpManager.h"
#include "actors/Monster.h"
#include "actors/Player.h"
#include "actors/Rocker.h"
#include "content/EnumNames.h"
#include "content/MonsterConfig.h"
#include "core/GameManager.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "world/MonsterCreateManager.h"
#include "world/MonsterWaveManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace cf {

void MonsterManager::awake() { _instance = this; }

void MonsterManager::start() {
    _instance = this;
    for (const MonsterTemplate& entry : monsterTemplateList) {
        // Entries without a template or a kind are skipped. If a kind is listed twice, the later
        // template replaces the earlier one.
        if (!entry.tmpl || entry.id == MonsterId::Non) continue;
        monsterTemplateDic[entry.id] = entry.tmpl;
    }
    inited = true;
    // Monsters authored into the map.
    std::vector<Monster*> placed;
    gameObject().getComponentsInChildren<Monster>(placed, true);
    for (Monster* m : placed) {
        m->transform().setLocalScale(eng::Vec3::one());
        list.push_back(m);
    }
}

void MonsterManager::onDestroy() {
    // A successor may already have registered itself, and its pointer must stay.
    if (_instance.get() == this) _instance = nullptr;
}

Monster* MonsterManager::getMonsterById(MonsterId id) {
    auto pool = monsterDic.find(id);
    if (pool != monsterDic.end() && !pool->second.empty()) {
        // Takes the body that has waited longest. It leaves the pool here, so it cannot be handed
        // out a second time.
        Monster* m = pool->second.front();
        pool->second.erase(pool->second.begin());
        return m;
    }
    return createMonster(id);
}

Monster* MonsterManager::createMonster(MonsterId id) {
    ENG_ASSERT(isValidEnum(id), "MonsterManager::createMonster: id is not a MonsterId");
    auto found = monsterTemplateDic.find(id);
    if (found == monsterTemplateDic.end()) return nullptr;
    eng::GameObject* object = scene().instantiate(found->second, eng::Vec3{0, 0, 0});
    if (!object) return nullptr;
    object->transform().setLocalRotation(0.0f);
    // Counts new bodies only; reuse from the pool does not raise it.
    ++tmpAmount;
    return object->getComponent<Monster>();
}

void MonsterManager::addMonster(Monster& m) {
    // A monster listed twice would appear twice in every query, and remove() would take out only
    // one entry.
    if (std::find(list.begin(), list.end(), &m) == list.end()) list.push_back(&m);
}

void MonsterManager::remove(Monster& m) {
    auto it = std::find(list.begin(), list.end(), &m);
    // A monster that was not on the list still goes into the pool below.
    if (it != list.end()) list.erase(it);
    addDestroyMonster(m);
}

void MonsterManager::addDestroyMonster(Monster& m) {
    ++addDestroyMonsterAmount;
    // The lookup creates an empty pool for a kind's first body. The check below keeps a body
    // removed twice from being pooled twice, which would let two spawns share it.
    std::vector<Monster*>& pool = monsterDic[m.id];
    if (std::find(pool.begin(), pool.end(), &m) == pool.end()) pool.push_back(&m);
}

bool MonsterManager::isLiving(const Monster* m) {
    // A monster without a health component counts as not living, so the queries built on this test
    // leave it out.
    if (!m || !m->hpManager) {
        eng::logError("error :::");
        return false;
    }
    return !m->hpManager->isDead();
}

bool MonsterManager::isIn(const Monster& m, Area area) {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return false;
    const eng::Vec2 s = camera->worldToScreen(m.transform().position().xy());
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    switch (area) {
    case Area::Screen:
        // The lower y edge is excluded while the other three count: (0, 0) is off screen and (0,
        // 1) is on it.
        return s.x >= 0 && s.x <= w && s.y > 0 && s.y <= h;
    case Area::InnerScreen:
        // On a 1920 by 1080 screen this is x from 50 to 1870 and y above 50 up to 1030.
        return s.x >= 50 && s.x <= w - 50 && s.y > 50 && s.y <= h - 50;
    case Area::FarOff:
        // One coordinate is enough: x = -151 is far off at any height. At x = -150 a monster may
        // be neither on screen nor far off, and so is in none of the three areas.
        return s.x < -150 || s.y < -150 || s.x > w + 150 || s.y > h + 150;
    }
    return false;
}

bool MonsterManager::monsterIsInScreen(const Monster& m) { return isIn(m, Area::Screen); }

std::vector<Monster*> MonsterManager::living(Area area) const {
    std::vector<Monster*> out;
    // Keeps registration order, which decides ties in nearestTo().
    for (Monster* m : list)
        if (isLiving(m) && isIn(*m, area)) out.push_back(m);
    return out;
}

Monster* MonsterManager::nearestTo(const std::vector<Monster*>& candidates, eng::Vec2 from) {
    Monster* best = nullptr;
    float bestDistance = 0.0f;
    for (Monster* m : candidates) {
        const float d = eng::Vec2::distance(m->transform().position().xy(), from);
        // The first wins unless a later one is strictly nearer.
        if (!best || d < bestDistance) {
            best = m;
            bestDistance = d;
        }
    }
    return best;
}

static eng::Vec2 heroPosition() {
    // Without a hero, distances are measured from the origin.
    Player* hero = Player::instance();
    return hero ? hero->transform().position().xy() : eng::Vec2{};
}

Monster* MonsterManager::getNearest() const {
    Monster* best = nullptr;
    float bestDistance = 0.0f;
    const eng::Vec2 from = heroPosition();
    // Searches the whole list, on screen or not. An equal distance keeps the monster registered
    // earlier.
    for (Monster* m : list) {
        if (!isLiving(m)) continue;
        const float d = eng::Vec2::distance(m->transform().position().xy(), from);
        if (!best || d < bestDistance) {
            best = m;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<Monster*> MonsterManager::getInScreenMonsterList() const { return living(Area::Screen); }
std::vector<Monster*> MonsterManager::getInScreen2MonsterList() const { return living(Area::InnerScreen); }
std::vector<Monster*> MonsterManager::getOutScreenMonster() const { return living(Area::FarOff); }

Monster* MonsterManager::getInScreenNearestMonster() const {
    // Returns null when no living monster is on screen, even if others are alive outside it.
    return nearestTo(getInScreenMonsterList(), heroPosition());
}

Monster* MonsterManager::getInScreen2NearestMonster() const {
    return nearestTo(getInScreen2MonsterList(), heroPosition());
}

std::vector<Monster*> MonsterManager::getMonsterByPosInRadius(eng::Vec2 pos, float radius) const {
    ENG_LOG_DEBUG("getMonsterByPosInRadius === " + std::to_string(list.size()));
    std::vector<Monster*> out;
    for (Monster* m : list) {
        // The same life test as isLiving(), but without logging an error for a missing health
        // component.
        if (!m || !m->hpManager || m->hpManager->isDead()) continue;
        const float d = eng::Vec2::distance(m->transform().position().xy(), pos);
        ENG_LOG_DEBUG("dis=== " + std::to_string(d));
        // The edge is excluded: with a radius of 3, a monster exactly 3 away is not hit. Only its
        // position counts, not its size.
        if (d < radius) out.push_back(m);
    }
    return out;
}

void MonsterManager::destroyAllInScreenMonster() {
    // Killing changes nothing in the list (bodies leave it a second later),
    // but walk a copy: a kill's listeners may spawn.
    for (Monster* m : getInScreenMonsterList())
        if (m->hpManager) m->hpManager->subHp(m->hpManager->hp(), false, {});
}

void MonsterManager::delayDestroyAllInScreenMonster(float delayTime) {
    // The targets are chosen when the delay ends, so monsters that walk on screen in the meantime
    // are included and those that left are not.
    invoke("destroyAllInScreenMonster", delayTime, [this] { destroyAllInScreenMonster(); });
}

void MonsterManager::update(float dt) {
    const GameManager* gm = GameManager::instance();
    // A pause also holds the timer, so paused time does not count towards the next reset.
    if (gm && gm->pause) return;
    updateMonsterIndex();
    time += dt;
    if (time >= 1.0f) {
        resetMonsterPosToPlayerFaceWave();
        time = 0.0f;
    }
}

void MonsterManager::updateMonsterIndex() {
    for (Monster* m : list) {
        if (!m->meshRenderer) continue;
        // Dead monsters get order 0, so with the map's usual heights they lie beneath the living.
        const bool dead = m->hpManager && m->hpManager->isDead();
        // Bands one world unit high: lower on the map is drawn over higher.
        const int order = dead ? 0 : 9999 - 100 * static_cast<int>(m->transform().position().y);
        // Writes only on a change of band: a monster moving from y = 3.2 to 3.8 stays at 9699, and
        // at 4.0 it drops to 9599. The layer is passed back unchanged.
        if (m->meshRenderer->sortingOrder() != order)
            m->meshRenderer->setSorting(m->meshRenderer->sortingLayer(), order);
    }
}

void MonsterManager::resetMonsterPosToPlayerFaceWave() {
    if (!Player::instance()) return;
    std::vector<Monster*> far;
    // Only kinds whose configuration row asks for it are moved; the others stay where they are,
    // however far off.
    for (Monster* m : getOutScreenMonster())
        if (m->info() && m->info()->outScreenResetPos) far.push_back(m);
    if (far.empty()) return;
    MonsterWaveManager* waves = MonsterWaveManager::instance();
    if (!waves) return;

    const Rocker* rocker = Rocker::instance();
    const eng::Vec2 d = rocker ? rocker->getCurDir() : eng::Vec2{};
    const std::vector<MonsterCreateManager*>* side = nullptr;
    const std::vector<MonsterCreateManager*>* opposite = nullptr;
    // The larger component of the stick direction decides the side: (0.6, -0.8) gives the bottom
    // points. Equal components go to the vertical branch, so no input also gives the bottom.
    if (std::abs(d.x) > std::abs(d.y)) {
        side = d.x > 0 ? &waves->rightMCList : &waves->leftMCList;
        opposite = d.x > 0 ? &waves->leftMCList : &waves->rightMCList;
    } else {
        side = d.y > 0 ? &waves->topMCList : &waves->bottomMCList;
        opposite = d.y > 0 ? &waves->bottomMCList : &waves->topMCList;
    }
    auto inside = [](const std::vector<MonsterCreateManager*>& points) {
        std::vector<MonsterCreateManager*> out;
        for (MonsterCreateManager* p : points)
            if (p && !p->outMap) out.push_back(p);
        return out;
    };
    std::vector<MonsterCreateManager*> candidates = inside(*side);
    // The points behind the hero serve only when none ahead is inside the map. If neither side has
    // one, the monsters stay put until the next attempt a second later.
    if (candidates.empty()) candidates = inside(*opposite);
    if (candidates.empty()) return;
    // Each monster draws its own point, which spreads a group along the side.
    for (Monster* m : far) {
        MonsterCreateManager* point =
            candidates[static_cast<size_t>(eng::Random::range(0, static_cast<int>(candidates.size())))];
        point->resetMonsterPosInNear(*m);
    }
}

} // namespace cf
