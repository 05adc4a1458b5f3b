/*
 * Runs the hero's state as a set of event listeners around a few counters. init must come first:
 * it builds the PropertyManager that max health and armour are read from, then registers the
 * listeners, which turn payloads into new totals and raise update events. Death and a requested
 * end both go through finish, which banks the gold once and takes the listeners off. restore
 * overwrites the counters of a run that init has already set up.
 */
#include "run/PlayerInfo.h"

#include "content/HeroConfig.h"
#include "content/PlayerExpConfig.h"
#include "core/EventManager.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "profile/AchievementManager.h"
#include "profile/GameInfo.h"
#include "profile/RunFile.h"
#include "run/RunMath.h"

#include <algorithm>
#include <string>

namespace cf {
namespace {
struct CurrentRun {
    PlayerInfo* run = nullptr;
};
PlayerInfo*& currentRun() { return eng::EngineContext::current().service<CurrentRun>().run; }
} // namespace

PlayerInfo* PlayerInfo::current() { return currentRun(); }

PlayerInfo::~PlayerInfo() {
    // A newer run may have taken the slot by now; its pointer must survive the death of an older
    // one.
    if (currentRun() == this) currentRun() = nullptr;
}

bool PlayerInfo::init(MapId mapId, HeroId heroId) { return init(mapId, heroId, RunOverrides::fromRunController()); }

bool PlayerInfo::init(MapId mapId, HeroId heroId, const RunOverrides& overrides) {
    const HeroInfo* hero = HeroConfig::getHeroInfoById(heroId);
    if (!hero) {
        eng::logError("PlayerInfo: no hero row for " + enumToString(heroId) + "; the run state stays empty");
        return false;
    }
    // A second init starts a fresh run state; listeners are never doubled.
    removeEvent();
    _runEnded = false;

    _levelInfo.emplace(mapId);
    _level = 1;
    // Must exist before maxHp() is called below, which reads the health bonus from it.
    _propertyManager = std::make_unique<PropertyManager>(*this);
    _gold = 0;
    _killMonsterAmount = 0;
    _exp = 0;
    _heroInfo = hero;
    _maxHp = hero->maxHp;
    _hp = maxHp(); // permanent health talents count from the start
    ENG_LOG_DEBUG("_hp" + std::to_string(_hp));

    // In the overrides 0 means "not set", so the hero row's value stays.
    if (overrides.hpMax != 0) _maxHp = overrides.hpMax; // does not refill _hp
    if (overrides.hp != 0) _hp = overrides.hp;
    if (overrides.level != 0) _level = overrides.level;

    ENG_LOG_DEBUG("PlayerInfo: 添加默认武器");
    const FireManagerType weapon =
        overrides.defaultWeapon != FireManagerType::Non ? overrides.defaultWeapon : hero->defaultFireType;
    _propertyManager->addFireManagerByType(weapon);
    // Starts at 1 because the weapon was already added once: a level of 3 adds it twice more,
    // while 0 or 1 adds nothing.
    for (int32_t i = 1; i < overrides.defaultWeaponLevel; ++i) _propertyManager->addFireManagerByType(weapon);

    currentRun() = this;
    initShow();
    onEvent();
    return true;
}

void PlayerInfo::restore(const Kept& kept) {
    if (!isInitialised()) return;
    _level = kept.level;
    _exp = kept.exp;
    _maxHp = kept.baseMaxHp;
    // Needs the base set just above, since maxHp() works from it. The lower bound keeps a
    // continued hero alive, and the inner max keeps the upper bound from falling below 1, which
    // std::clamp does not allow.
    _hp = std::clamp(kept.hp, 1, std::max(1, maxHp()));
    _gold = kept.gold;
    _killMonsterAmount = kept.kills;
    initShow();
    const int32_t next = PlayerExpConfig::getExpInfoByLevel(_level);
    // initShow sent the raw experience count; this second event follows with the bar's fraction,
    // such as 0.25 for 30 of 120.
    EventManager::instance().triggerEvent(GameEvent::UpdateExp,
                                          next > 0 ? static_cast<float>(_exp) / static_cast<float>(next) : 0.0f);
    EventManager::instance().triggerEvent(GameEvent::UpdatePlayerHp, hpFraction());
}

void PlayerInfo::initShow() {
    EventManager& bus = EventManager::instance();
    bus.triggerEvent(GameEvent::UpdateExp, _exp);
    bus.triggerEvent(GameEvent::UpdateGold, _gold);
    bus.triggerEvent(GameEvent::UpdateKillMonster, _killMonsterAmount);
}

void PlayerInfo::onEvent() {
    _subscriptions.add<&PlayerInfo::addExp>(GameEvent::GetExp, this);
    _subscriptions.add<&PlayerInfo::addGold>(GameEvent::GetGold, this);
    _subscriptions.add<&PlayerInfo::addKillMonster>(GameEvent::KillMonster, this);
    _subscriptions.add<&PlayerInfo::subHp>(GameEvent::PlayerSubHp, this);
    _subscriptions.add<&PlayerInfo::addHp>(GameEvent::PlayerAddHp, this);
}

// A base of 100 with an increase of 0.25 gives 125. Before init there is no manager and the bonus
// counts as 0.
int32_t PlayerInfo::maxHp() const {
    const float increase = _propertyManager ? _propertyManager->hpPercentIncrease() : 0.0f;
    return truncateDesignValue((1.0f + increase) * static_cast<float>(_maxHp));
}

float PlayerInfo::hpFraction() const {
    const int32_t max = maxHp();
    return max > 0 ? static_cast<float>(_hp) / static_cast<float>(max) : 0.0f;
}

// The body's own report wins when there is one, even if it differs from _hp.
bool PlayerInfo::heroReportsDead() const { return _vitals ? _vitals->isDead() : isDead(); }

// ---- Levels

void PlayerInfo::checkUpgrade() {
    // The level-up screen's delayed check can arrive after the run ended;
    // a level then would open a level-up screen over the results.
    if (_runEnded || !isInitialised()) return;
    // Read before addLevel changes _level, so the old level's price is paid: 130 experience
    // against 100 leaves 30. A remainder that would buy another level waits for the next call.
    const int32_t requirement = PlayerExpConfig::getExpInfoByLevel(_level);
    if (_exp >= requirement) {
        _exp -= requirement;
        addLevel(1);
    }
    EventManager::instance().triggerEvent(GameEvent::UpdateExp, expFraction());
}

float PlayerInfo::expFraction() const {
    const int32_t next = PlayerExpConfig::getExpInfoByLevel(_level);
    return next > 0 ? static_cast<float>(_exp) / static_cast<float>(next) : 0.0f;
}

void PlayerInfo::addLevel(int32_t v) {
    _level = saturatingAdd(_level, v);
    EventManager::instance().triggerEvent(GameEvent::UpdatePlayerLevel, _level);
    GameInfo::instance().achievementManager().singleGameAchievementConditionStatisticsData().setHeroLevel(_level);
}

// ---- Listeners

void PlayerInfo::addExp(const Payload& payload) {
    // Experience is still collected when the hero is reported dead, but neither a level nor a bar
    // update follows.
    _exp = saturatingAdd(_exp, payload.asInt());
    if (!heroReportsDead()) checkUpgrade();
}

void PlayerInfo::addGold(const Payload& payload) {
    const int32_t amount = payload.asInt();
    _gold = saturatingAdd(_gold, amount);
    // The statistics take the single gain, not the run's total.
    GameInfo::instance().achievementManager().singleGameAchievementConditionStatisticsData().addGainGoldAmount(amount);
    EventManager::instance().triggerEvent(GameEvent::UpdateGold, _gold);
}

void PlayerInfo::addKillMonster(const Payload& payload) {
    _killMonsterAmount = saturatingAdd(_killMonsterAmount, payload.asInt());
    EventManager::instance().triggerEvent(GameEvent::UpdateKillMonster, _killMonsterAmount);
}

void PlayerInfo::addHp(const Payload& payload) {
    const int32_t amount = payload.asInt();
    // Capped at the bonused maximum: 90 of 100 healed by 25 ends at 100, while the number shown is
    // 25.
    _hp = std::min(saturatingAdd(_hp, amount), maxHp());
    if (_vitals) _vitals->showAddHpNumber(amount);
    EventManager::instance().triggerEvent(GameEvent::UpdatePlayerHp, hpFraction());
}

void PlayerInfo::subHp(const Payload& payload) {
    // Further hits on a hero already at 0 must not raise PlayerDead again.
    if (_hp <= 0) return;
    const int32_t armour = truncateDesignValue(_propertyManager->def());
    const int32_t loss = saturatingAdd(payload.asInt(), -armour);
    // Armour of 3 turns a hit of 10 into a loss of 7. A hit of 2 gives -1, which is skipped so
    // that armour never heals.
    if (loss > 0) _hp -= loss;
    if (_hp <= 0) {
        _hp = 0;
        // Before the event, so listeners of PlayerDead find the run ended and its gold banked.
        finish();
        EventManager::instance().triggerEvent(GameEvent::PlayerDead);
    }
    EventManager::instance().triggerEvent(GameEvent::UpdatePlayerHp, hpFraction());
}

// ---- End of run

void PlayerInfo::finish() {
    // A run ends once: a second end would bank its gold twice.
    if (_runEnded || !isInitialised()) return;
    // Set before banking, so a call that comes back here meanwhile returns at the guard.
    _runEnded = true;
    // Achievements, the gold into the profile and the save, in a way that
    // holds whatever moment the process dies at (the kept run file).
    RunFile::bank(_gold);
    // The run's totals are banked by now; later events must not change them.
    removeEvent();
}

void PlayerInfo::forceFinish() {
    // finish has the same guard, but without this one a repeated request would still raise
    // PlayerDead.
    if (_runEnded || !isInitialised()) return;
    finish();
    EventManager::instance().triggerEvent(GameEvent::PlayerDead);
}

} // namespace cf
