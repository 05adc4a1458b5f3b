/*
 * Builds a JSON snapshot of the running world by reading the game's singletons. worldDumpJson
 * gathers the parts and hands the hero, the monsters and the pick-ups to their own helpers. A
 * missing manager does not fail the dump: depending on the part, it leaves keys out or gives null,
 * zero or an empty object.
 */
#include "world/WorldDump.h"

#include "actors/HpManager.h"
#include "actors/Monster.h"
#include "actors/Player.h"
#include "actors/PlayerAnimationManager.h"
#include "content/EnumNames.h"
#include "core/GameManager.h"
#include "core/LevelTimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawnBounds.h"
#include "screens/ScreenDump.h"
#include "world/ExpEntity.h"
#include "world/MapItemManager.h"
#include "world/MapPickItem.h"
#include "world/MonsterManager.h"

#include <map>
#include <string>
#include <vector>

namespace cf {

namespace {

const char* faceName(FaceDirection f) {
    switch (f) {
    case FaceDirection::Top:
        return "Top";
    case FaceDirection::Bottom:
        return "Bottom";
    case FaceDirection::Left:
        return "Left";
    case FaceDirection::Right:
        return "Right";
    }
    // Reached only by a value outside the named cases; with no default label a compiler can warn
    // when a new direction is not handled.
    return "";
}

const char* statusName(ActionStatus s) {
    switch (s) {
    case ActionStatus::Non:
        return "Non";
    case ActionStatus::Idle:
        return "Idle";
    case ActionStatus::Move:
        return "Move";
    case ActionStatus::Attack:
        return "Attack";
    }
    return "";
}

nlohmann::json heroJson(const Player& hero) {
    const eng::Vec3 p = hero.transform().position();
    nlohmann::json j;
    j["x"] = p.x;
    j["y"] = p.y;
    const PlayerInfo& info = hero.playerInfo();
    // Health reads 0 until the player info is initialised, so 0 here need not mean a dead hero.
    j["hp"] = info.isInitialised() ? info.hp() : 0;
    j["hpMax"] = info.isInitialised() ? info.maxHp() : 0;
    const PlayerAnimationManager* anim = hero.getAnimManager();
    j["facing"] = anim ? faceName(anim->getFaceDirection()) : "";
    j["status"] = anim ? statusName(anim->actionStatus) : "";
    // Where the hero is drawn (body, shadow, health bar), in the screens'
    // reference pixels, so that a check can hold it against the display.
    if (std::optional<eng::Rect> drawn = eng::drawnWorldBounds(hero.gameObject()))
        if (std::optional<eng::Rect> shown = ScreenDump::referenceRectOfWorld(*drawn))
            j["screenRect"] = {{"x", shown->x}, {"y", shown->y}, {"w", shown->width}, {"h", shown->height}};
    return j;
}

// Groups the registry's monsters by kind, with dying ones still included in count: three of a kind
// with one dead give count 3 and dying 1. The total comes from the registry's own function, not
// from adding up the kinds.
nlohmann::json monstersJson(const MonsterManager& registry) {
    struct Kind {
        int count = 0;
        int dying = 0;
        bool boss = false;
    };
    std::map<std::string, Kind> kinds;
    int onScreen = 0;
    for (const Monster* m : registry.list) {
        Kind& kind = kinds[enumToString(m->id)];
        ++kind.count;
        if (m->hpManager && m->hpManager->isDead()) ++kind.dying;
        kind.boss = m->info() && m->info()->isBoss;
        if (MonsterManager::monsterIsInScreen(*m)) ++onScreen;
    }
    // Made an object up front so that a field without monsters gives {} and not null.
    nlohmann::json byKind = nlohmann::json::object();
    for (const auto& [name, kind] : kinds)
        byKind[name] = {{"count", kind.count}, {"dying", kind.dying}, {"boss", kind.boss}};
    return {{"total", registry.getCurMonsterTotal()}, {"onScreen", onScreen}, {"kinds", byKind}};
}

nlohmann::json pickupsJson(const MapItemManager* items) {
    nlohmann::json byKind = nlohmann::json::object();
    if (!items || !items->pickItemContent) return byKind;
    std::vector<MapPickItem*> picks;
    items->pickItemContent->getComponentsInChildren<MapPickItem>(picks);
    for (const MapPickItem* pick : picks) {
        const std::string name = enumToString(pick->id);
        // The first pick-up of a kind finds no key and stores 0 + 1. value() throws on a null
        // document, so byKind has to start as an object.
        byKind[name] = byKind.value(name, 0) + 1;
    }
    return byKind;
}

} // namespace

nlohmann::json worldDumpJson() {
    const GameManager* gm = GameManager::instance();
    if (!gm || !gm->curGameContent()) return nullptr;
    nlohmann::json world;
    if (const LevelTimeManager* clock = LevelTimeManager::instance()) {
        world["minute"] = clock->m;
        world["seconds"] = clock->getTime();
        world["clock"] = LevelTimeManager::formatTime(clock->getTime());
    }
    world["paused"] = gm->pause;
    const Player* hero = Player::instance();
    // Both branches of the conditional have to be json, hence the explicit null. The key is there
    // with or without a hero, unlike the clock's keys, which are left out when there is no clock.
    world["hero"] = hero ? heroJson(*hero) : nlohmann::json(nullptr);
    const MonsterManager* registry = MonsterManager::instance();
    world["monsters"] = registry ? monstersJson(*registry) : nlohmann::json(nullptr);
    world["gems"] = {{"count", ExpEntity::list().size()}, {"pending", ExpEntity::waitProduceExpAmount()}};
    const MapItemManager* items = MapItemManager::instance();
    world["firepits"] = items ? items->list.size() : 0;
    world["pickups"] = pickupsJson(items);
    return world;
}

} // namespace cf
