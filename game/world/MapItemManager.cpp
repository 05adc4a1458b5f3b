/*
 * Owns the list of standing firepits and everything that reads it. Firepits enter the list from
 * the authored children in start() or from the spawn timer in update(), and leave it when a
 * MapItemBoom event reaches removeItem(). The query methods walk that same list, so an item must
 * be off it before its object is gone. New firepits borrow their positions from the wave
 * scheduler's spawn points.
 */
#include "world/MapItemManager.h"

#include "actors/Player.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/Assert.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "world/MapItem.h"
#include "world/MonsterCreateManager.h"
#include "world/MonsterWaveManager.h"

#include <algorithm>
#include <cmath>

namespace cf {

void MapItemManager::awake() { _instance = this; }

void MapItemManager::start() {
    _instance = this;
    std::vector<MapItem*> placed;
    gameObject().getComponentsInChildren<MapItem>(placed, true);
    for (MapItem* item : placed) {
        item->transform().setLocalScale(eng::Vec3::one());
        list.push_back(item);
    }
    _subscriptions.add<&MapItemManager::removeItem>(GameEvent::MapItemBoom, this);
}

void MapItemManager::onDestroy() {
    // Clears the pointer only when it still refers to this manager, so the end of an old one does
    // not unregister its successor.
    if (_instance.get() == this) _instance = nullptr;
}

void MapItemManager::update(float dt) {
    const GameManager* gm = GameManager::instance();
    if (gm && gm->pause) return;
    // The timer returns to zero only after a firepit was made, so a failed attempt is repeated on
    // the next unpaused frame.
    time += dt;
    // At 30 the timer keeps running: the first frame below 30 adds one.
    if (time >= kSpawnSeconds && list.size() < kMaxMapItems && createMapItem()) time = 0.0f;
}

MapItem* MapItemManager::createMapItem() {
    eng::GameObject* object = scene().instantiate(mapItemTemplate, eng::Vec3{0, 0, 0}, &transform());
    if (!object) return nullptr;
    object->transform().setLocalRotation(0.0f);
    // The position is set after instantiation under this object's transform, so it is the spawn
    // point's own position and not an offset from the parent.
    object->transform().setPosition(spawnPosition());
    object->transform().setLocalScale(eng::Vec3::one());
    MapItem* item = object->getComponent<MapItem>();
    if (item) list.push_back(item);
    return item;
}

// Collects the points of all four sides that are inside the map and picks one with equal chance.
// Without a scheduler or such a point the result is the origin.
eng::Vec3 MapItemManager::spawnPosition() {
    const MonsterWaveManager* waves = MonsterWaveManager::instance();
    if (!waves) return {};
    std::vector<MonsterCreateManager*> inside;
    for (const auto* side : {&waves->topMCList, &waves->bottomMCList, &waves->leftMCList, &waves->rightMCList})
        for (MonsterCreateManager* point : *side)
            if (point && !point->outMap) inside.push_back(point);
    if (inside.empty()) return {};
    // The upper bound is exclusive: five points give an index from 0 to 4. The empty case has to
    // return before this.
    return inside[static_cast<size_t>(eng::Random::range(0, static_cast<int>(inside.size())))]->transform().position();
}

void MapItemManager::removeItem(const Payload& item) {
    MapItem* broken = item.asObject<MapItem>();
    ENG_ASSERT(broken || item.kind() == Payload::Kind::Object, "MapItemBoom carries the broken MapItem");
    // Compares pointers only, and an item that is not listed leaves the list as it was.
    list.erase(std::remove(list.begin(), list.end(), broken), list.end());
}

std::vector<MapItem*> MapItemManager::getInScreenMapItemList() const {
    std::vector<MapItem*> out;
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return out;
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    for (MapItem* item : list) {
        const eng::Vec2 s = camera->worldToScreen(item->transform().position());
        // Points exactly on an edge do not count: on a screen 1920 wide, x = 0 and x = 1920 are
        // both out.
        if (s.x > 0 && s.x < w && s.y > 0 && s.y < h) out.push_back(item);
    }
    return out;
}

MapItem* MapItemManager::getMinDisInScreenMapItem() const {
    Player* hero = Player::instance();
    const eng::Vec3 from = hero ? hero->transform().position() : eng::Vec3{};
    MapItem* best = nullptr;
    float bestDistance = 0.0f;
    for (MapItem* item : getInScreenMapItemList()) {
        const float d = (item->transform().position() - from).length();
        // A strict comparison, so of two equally distant firepits the one listed first wins.
        if (!best || d < bestDistance) {
            best = item;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<MapItem*> MapItemManager::getMapItemByPosInRadius(eng::Vec3 pos, float radius) const {
    std::vector<MapItem*> out;
    for (MapItem* item : list)
        if ((item->transform().position() - pos).length() <= radius) out.push_back(item);
    return out;
}

// Static, and usable without a manager: the box is then created with no parent. Without a game
// manager or a box template nothing is placed.
void MapItemManager::placeBox(eng::Scene& scene, eng::Vec3 position) {
    GameManager* gm = GameManager::instance();
    if (!gm || !gm->boxTemplate) return;
    MapItemManager* items = instance();
    eng::Transform* parent = items && items->pickItemContent ? &items->pickItemContent->transform() : nullptr;
    eng::GameObject* box = scene.instantiate(gm->boxTemplate, eng::Vec3{0, 0, 0});
    if (!box) return;
    box->transform().setLocalRotation(0.0f);
    if (parent) box->transform().setParent(parent, true);
    box->transform().setPosition(position);
    box->transform().setLocalScale(eng::Vec3::one());
}

} // namespace cf
