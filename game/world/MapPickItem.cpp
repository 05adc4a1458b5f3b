/*
 * Runs a pick-up from the touch that collects it to its removal. use() applies the effect at once,
 * mostly by raising events, and then starts the flight, which fixedUpdate() advances until it
 * reports arrival and the object is destroyed. _used guards the effect and _arrived guards the
 * removal, so each happens once. A box takes a shorter path and skips the flight.
 */
#include "world/MapPickItem.h"

#include "actors/Player.h"
#include "content/BookId.h"
#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "profile/AchievementManager.h"
#include "profile/GameInfo.h"
#include "run/RunMath.h"
#include "world/ExpEntity.h"
#include "world/MonsterManager.h"

#include <algorithm>
#include <cmath>

namespace cf {

namespace {

int32_t goldWithBonus(float base) {
    // Adds the hero's gold bonus as a fraction: a base of 50 with a bonus of 0.25 passes 62.5 on
    // to become a whole number. Without an initialised hero the base is paid unchanged.
    Player* hero = Player::instance();
    const float bonus =
        hero && hero->playerInfo().isInitialised() ? hero->playerInfo().propertyManager().goldPercentIncrease() : 0.0f;
    return truncateDesignValue(base * (1.0f + bonus));
}

} // namespace

void MapPickItem::awake() {
    if (!boxCollider2D) boxCollider2D = gameObject().getComponent<eng::BoxCollider2D>();
    if (!rb2D) rb2D = gameObject().getComponent<eng::RigidBody2D>();
}

void MapPickItem::start() {
    // Only a box starts with its collider off, and the delayed call below ends that wait. Other
    // kinds can be touched from the start.
    if (id == MapPickItemID::Box && boxCollider2D) boxCollider2D->setEnabled(false);
    invoke("enableCollider", 1.0f, [this] { enableCollider(); });
}

void MapPickItem::enableCollider() {
    // Not once collected: the trigger stays off.
    if (boxCollider2D && !_used) boxCollider2D->setEnabled(true);
}

void MapPickItem::use() {
    if (_used) return; // collected already (two touches in one step)
    // Set before any event is raised, so a listener that leads back here cannot apply the effect
    // twice.
    _used = true;
    if (boxCollider2D) boxCollider2D->setEnabled(false);
    Player* hero = Player::instance();
    const eng::Vec3 at = transform().position();
    const eng::Vec2 from = hero ? hero->transform().position().xy() : eng::Vec2{};

    // An item left at Non is not counted and has no effect, but it still flies to the hero.
    if (id != MapPickItemID::Non)
        GameInfo::instance().achievementManager().singleGameAchievementConditionStatisticsData().addMapPickItemID(id);
    EventManager& bus = EventManager::instance();
    switch (id) {
    case MapPickItemID::JiTui:
        ENG_LOG_DEBUG("MapPickItem: 角色加血");
        bus.triggerEvent(GameEvent::PlayerAddHp, int32_t{30});
        bus.triggerEvent(GameEvent::AddBook, BookId::Exp);
        break;
    case MapPickItemID::XiangLian:
        bus.triggerEvent(GameEvent::PlayXiangLianEffect);
        // The delay runs on the registry, so it does not depend on this pick-up still existing
        // half a second later.
        if (MonsterManager* registry = MonsterManager::instance()) registry->delayDestroyAllInScreenMonster(0.5f);
        break;
    case MapPickItemID::XiYinQi:
        ExpEntity::getAll();
        bus.triggerEvent(GameEvent::AddBook, BookId::XiYinQi);
        break;
    case MapPickItemID::JinBi:
        bus.triggerEvent(GameEvent::GetGold, goldWithBonus(20.0f));
        bus.triggerEvent(GameEvent::AddBook, BookId::Gold);
        break;
    case MapPickItemID::XiaoQianDai:
        bus.triggerEvent(GameEvent::GetGold, goldWithBonus(50.0f));
        bus.triggerEvent(GameEvent::AddBook, BookId::Purse);
        break;
    case MapPickItemID::Box:
        ENG_LOG_DEBUG("MapPickItem: 捡到怪物宝箱");
        scene().destroy(&gameObject());
        // Keeps fixedUpdate() from moving or destroying the box again, and the return below skips
        // the flight.
        _arrived = true;
        bus.triggerEvent(GameEvent::OpenBoxUI);
        return;
    default:
        break;
    }
    flight.begin(at, from);
}

void MapPickItem::fixedUpdate(float dt) {
    // Pick-ups fly while the run is paused too.
    Player* hero = Player::instance();
    if (_arrived || !rb2D || !hero) return;
    // step() is called before collection too, since _used is not tested here. Once it reports
    // arrival, _arrived stops further steps.
    if (flight.step(*rb2D, transform().position(), hero->transform().position(), dt)) {
        _arrived = true;
        scene().destroy(&gameObject());
    }
}

} // namespace cf
