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

float distance3(eng::Vec3 a, eng::Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

int32_t goldWithBonus(float base) {
    Player* hero = Player::Instance();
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
    if (id == MapPickItemID::Box && boxCollider2D) boxCollider2D->setEnabled(false);
    invoke("enableCollider", 1.0f, [this] { enableCollider(); });
}

void MapPickItem::enableCollider() {
    // Not once collected: the trigger stays off.
    if (boxCollider2D && !startMove && !moveToTarget) boxCollider2D->setEnabled(true);
}

void MapPickItem::use() {
    if (boxCollider2D) boxCollider2D->setEnabled(false);
    Player* hero = Player::Instance();
    originPos = transform().position();
    const eng::Vec2 from = hero ? hero->transform().position().xy() : eng::Vec2{};
    oneDir = (originPos.xy() - from).normalized();
    endPos1 = {originPos.x + oneDir.x * 2.0f / 3.0f, originPos.y + oneDir.y * 2.0f / 3.0f, originPos.z};
    moveSpeedMu = 10.0f;

    if (id != MapPickItemID::Non)
        GameInfo::Instance().achievementManager().singleGameAchievementConditionStatisticsData().addMapPickItemID(id);
    EventManager& bus = EventManager::Instance();
    switch (id) {
    case MapPickItemID::JiTui:
        eng::log("角色加血");
        bus.TriggerEvent(GameEvent::PlayerAddHp, int32_t{30});
        bus.TriggerEvent(GameEvent::AddBook, BookId::Exp);
        break;
    case MapPickItemID::XiangLian:
        bus.TriggerEvent(GameEvent::PlayXiangLianEffect);
        if (MonsterManager* registry = MonsterManager::Instance()) registry->delayDesroyAllInScreenMonster(0.5f);
        break;
    case MapPickItemID::XiYinQi:
        ExpEntity::getAll();
        bus.TriggerEvent(GameEvent::AddBook, BookId::XiYinQi);
        break;
    case MapPickItemID::JinBi:
        bus.TriggerEvent(GameEvent::GetGold, goldWithBonus(20.0f));
        bus.TriggerEvent(GameEvent::AddBook, BookId::Gold);
        break;
    case MapPickItemID::XiaoQianDai:
        bus.TriggerEvent(GameEvent::GetGold, goldWithBonus(50.0f));
        bus.TriggerEvent(GameEvent::AddBook, BookId::Purse);
        break;
    case MapPickItemID::Box:
        eng::log("捡到怪物宝箱");
        scene().destroy(&gameObject());
        _arrived = true;
        bus.TriggerEvent(GameEvent::OpenBoxUI);
        return;
    default:
        break;
    }
    startMove = true;
}

void MapPickItem::fixedUpdate(float dt) {
    // Pick-ups fly while the run is paused too.
    if (_arrived || !rb2D) return;
    if (startMove) {
        moveSpeedMu = std::max(moveSpeedMu - 1.0f, 1.0f);
        rb2D->movePosition(rb2D->position() + oneDir * (dt * moveSpeedMu));
        if (distance3(transform().position(), endPos1) < 0.1f) {
            moveSpeedMu = 3.0f;
            startMove = false;
            moveToTarget = true;
        }
        return;
    }
    if (!moveToTarget) return;
    Player* hero = Player::Instance();
    if (!hero) return;
    moveSpeedMu = std::min(moveSpeedMu + 0.1f, 5.0f);
    const eng::Vec2 d = (hero->transform().position().xy() - rb2D->position()).normalized();
    rb2D->movePosition(rb2D->position() + d * (dt * moveSpeedMu));
    if (distance3(transform().position(), hero->transform().position()) < 0.1f) {
        _arrived = true;
        scene().destroy(&gameObject());
    }
}

} // namespace cf
