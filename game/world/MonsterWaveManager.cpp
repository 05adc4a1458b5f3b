/*
 * Feeds monsters into a run from the schedule entry in force. On each unpaused frame, once the
 * registry is ready, the spawn points are moved around the camera's view with outMap refreshed,
 * and then the entries' timers run and may spawn. About once a second checkWave refreshes
 * canCreate; a point needs both marks in its favour. The first check is set for half a second
 * after start and takes up minute 0 if no minute was given. Timers stand still until a check has
 * found both a hero and a camera.
 */
#include "world/MonsterWaveManager.h"

#include "actors/Player.h"
#include "actors/Wall.h"
#include "content/MinuteGenMonsterInfo.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "sound/SoundCues.h"
#include "world/MonsterCreateManager.h"
#include "world/MonsterManager.h"

#include <unordered_map>

namespace cf {

namespace {

// The spawn order of each minute entry. It belongs to the shared schedule
// entry, not to one scheduler: like the entries' counters it carries over
// into the next run.
std::vector<const GenMonsterInfo*>& orderOf(const MinuteGenMonsterInfo& info) {
    // Keyed by the address of the entry and kept between frames, so each reordering builds on the
    // last. The pointers aim into info.list, which therefore has to stay in place; a change in its
    // length makes the order start afresh.
    static std::unordered_map<const MinuteGenMonsterInfo*, std::vector<const GenMonsterInfo*>> orders;
    std::vector<const GenMonsterInfo*>& order = orders[&info];
    if (order.size() != info.list.size()) {
        order.clear();
        for (const GenMonsterInfo& entry : info.list) order.push_back(&entry);
    }
    return order;
}

} // namespace

void MonsterWaveManager::awake() { _instance = this; }

void MonsterWaveManager::start() {
    _instance = this;
    list.clear();
    gameObject().getComponentsInChildren<MonsterCreateManager>(list, true);
    invoke("checkWave", 0.5f, [this] { checkWave(); });
}

void MonsterWaveManager::onDestroy() {
    // Another scheduler may have registered itself since, and its registration must outlast this
    // one's end.
    if (_instance.get() == this) _instance = nullptr;
}

void MonsterWaveManager::setMinute(int32_t v) {
    minute = v;
    // A minute given by the clock before the first check (a run whose clock
    // starts late) is not taken back to minute 0 by that check.
    minuteInitialised = true;
    const Player* hero = Player::instance();
    if (!hero || !hero->playerInfo().levelInfo()) return;
    const MapInfo* map = hero->playerInfo().levelInfo()->mapInfo;
    if (!map || !map->mapGenMonsterInfo()) return;
    if (const MinuteGenMonsterInfo* entry = map->mapGenMonsterInfo()->getMinuteGenMonsterInfoByMinute(v))
        setMinuteGenMonsterInfo(entry);
}

// A null entry stops the spawning, since updateTimeForGenMonsterInfo returns without one. The
// entries are const, yet their timers and counters are written during play, so the changes show to
// every user of the same schedule.
void MonsterWaveManager::setMinuteGenMonsterInfo(const MinuteGenMonsterInfo* info) {
    minuteGenMonsterInfo = info;
    if (!info) return;
    for (const GenMonsterInfo& entry : info->list) entry.reset();
}

void MonsterWaveManager::initMinute() {
    if (minuteInitialised) return;
    setMinute(0);
    minuteInitialised = true;
}

void MonsterWaveManager::update(float dt) {
    const GameManager* gm = GameManager::instance();
    if (gm && gm->pause) return;
    const MonsterManager* registry = MonsterManager::instance();
    if (!registry || !registry->inited) return;
    time += dt;
    if (time > 1.0f) {
        time = 0.0f;
        checkWave();
    }
    updateMCPos();
    updateTimeForGenMonsterInfo(dt);
}

void MonsterWaveManager::checkWave() {
    if (!Player::instance()) return;
    if (!_pointsChecked) {
        // The points' first placement around the view: the second pass
        // judges the walls from where the first one put them.
        updateMCPos();
        updateMCPos();
    }
    const eng::Camera* camera = eng::Camera::main();
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    for (MonsterCreateManager* point : list) {
        if (!camera) break;
        const eng::Vec2 s = camera->worldToScreen(point->transform().position().xy());
        // A point exactly on an edge, such as s.x == 0 or s.x == w, counts as on screen. The mark
        // holds until the next check, while outMap can change every frame.
        point->canCreate = s.x < 0 || s.y < 0 || s.x > w || s.y > h;
    }
    // A check without a camera takes the mark back, which halts the entries' timers until a later
    // check finds one and places the points twice again.
    _pointsChecked = camera != nullptr;
    initMinute();
}

void MonsterWaveManager::updateMCPos() {
    const eng::Camera* camera = eng::Camera::main();
    const Player* hero = Player::instance();
    if (!camera || !hero) return;
    const auto& physics = scene().system<eng::PhysicsWorld>();
    const eng::Vec2 heroPos = hero->transform().position().xy();
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    // Spreads one side's points evenly, 50 pixels beyond the edge. On a screen 450 wide, two
    // points on top land at x 450 / 3 * 1 = 150 and 450 / 3 * 2 = 300. A null slot is skipped but
    // still counted in n, so the others keep their places.
    auto place = [&](const std::vector<MonsterCreateManager*>& side, auto screenOf) {
        const float n = static_cast<float>(side.size());
        for (size_t i = 0; i < side.size(); ++i) {
            MonsterCreateManager* point = side[i];
            if (!point) continue;
            const eng::Vec2 world = camera->screenToWorld(screenOf(static_cast<float>(i), n));
            const eng::Vec3 at = point->transform().position();
            // Judged where the point stood before this move.
            point->setOutMap(Wall::lineCast(physics, at.xy(), heroPos, blockingLayer).has_value());
            point->transform().setPosition({world.x, world.y, at.z});
        }
    };
    place(topMCList, [&](float i, float n) { return eng::Vec2{w / (n + 1) * (i + 1), h + 50}; });
    place(bottomMCList, [&](float i, float n) { return eng::Vec2{w / (n + 1) * (i + 1), -50}; });
    place(leftMCList, [&](float i, float n) { return eng::Vec2{-50, h / (n + 1) * (i + 1)}; });
    place(rightMCList, [&](float i, float n) { return eng::Vec2{w + 50, h / (n + 1) * (i + 1)}; });
}

bool MonsterWaveManager::spawnAtRandomPoint(const GenMonsterInfo& entry, int32_t amount) {
    _usable.clear();
    for (MonsterCreateManager* point : list)
        if (point->canCreate && !point->outMap) _usable.push_back(point);
    if (_usable.empty()) return false;
    MonsterCreateManager* point = _usable[static_cast<size_t>(eng::Random::range(0, static_cast<int>(_usable.size())))];
    point->create(entry.id, 0.0f, amount, entry.circleGen);
    return true;
}

void MonsterWaveManager::updateTimeForGenMonsterInfo(float dt) {
    // Until the points have been checked none is known to be usable: a
    // minute taken up earlier (a clock that starts late) would lose its boss.
    if (!_pointsChecked || !minuteGenMonsterInfo || minuteGenMonsterInfo->list.empty()) return;
    MonsterManager* registry = MonsterManager::instance();
    if (!registry) return;

    // Entries held back longest move to the front.
    std::vector<const GenMonsterInfo*>& order = orderOf(*minuteGenMonsterInfo);
    // An entry goes to the front when any entry placed so far has a lower waitCreate, otherwise to
    // the back. Counts 0, 0, 1 become 1, 0, 0, and equal counts throughout change nothing. front()
    // is allowed because an empty list has already returned above.
    _reordered.clear();
    _reordered.push_back(order.front());
    for (size_t i = 1; i < order.size(); ++i) {
        const GenMonsterInfo* e = order[i];
        bool front = false;
        for (const GenMonsterInfo* placed : _reordered)
            if (placed->waitCreate < e->waitCreate) {
                front = true;
                break;
            }
        if (front)
            _reordered.insert(_reordered.begin(), e);
        else
            _reordered.push_back(e);
    }
    // order refers to the stored list, so this is also the starting order of the next frame.
    order = _reordered;

    for (const GenMonsterInfo* entry : order) {
        if (entry->isBoss) {
            if (!entry->createdBoss) {
                spawnAtRandomPoint(*entry, entry->amount);
                entry->createdBoss = true;
                SoundCues::bossArrived();
            }
            continue;
        }
        entry->time += dt;
        // Time keeps adding up while the registry is full, so an overdue entry fires in the first
        // frame with room: with cd 5 and room only at 8 seconds it fires at 8, then counts from 0.
        // Ring entries wait for room as well.
        if (entry->time >= entry->cd && registry->canCreate()) {
            entry->time = 0.0f;
            if (entry->circleGen || entry->amount >= 2) {
                spawnAtRandomPoint(*entry, entry->amount);
            } else if (registry->getCurMonsterTotal() < 10) {
                // Top the field up to ten, each at its own point.
                const int32_t missing = 10 - registry->getCurMonsterTotal();
                // missing is fixed before the loop, so 7 monsters on the field lead to 3 calls
                // however the total changes meanwhile. Each call draws its point afresh and spawns
                // nothing when none is usable.
                for (int32_t i = 0; i < missing; ++i) spawnAtRandomPoint(*entry, entry->amount);
            } else {
                spawnAtRandomPoint(*entry, entry->amount);
            }
            entry->waitCreate -= 1;
        } else if (!registry->canCreate()) {
            // Counted per frame while the registry is full, whether or not cd has run out, and
            // lowered by one per firing; the reordering above reads it in the next frame.
            entry->waitCreate += 1;
        }
    }
}

} // namespace cf
