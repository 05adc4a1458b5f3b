#pragma once
#include "core/Subscriptions.h"

#include "content/HeroId.h"
#include "content/HeroInfo.h"
#include "content/LevelInfo.h"
#include "content/MapId.h"
#include "core/Payload.h"
#include "run/HeroVitals.h"
#include "run/PropertyManager.h"
#include "run/RunOverrides.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace cf {

// The hero's state for one run: map and hero, level and experience within
// the level, the run's gold and kills, health, and the build
// (PropertyManager). Created empty with the hero body and initialised by it;
// from then on it changes through the global events GetExp, GetGold,
// KillMonster, PlayerSubHp and PlayerAddHp, and through checkUpgrade after
// each level-up choice. A hit that takes health to 0 (or forceFinish) ends
// the run: achievements are evaluated, the gold joins the profile, the
// profile is saved and PlayerDead is raised.
//
// Levels past the end of the experience table (100) keep the level-100
// requirement, so a hero goes on levelling (and being offered awards) at a
// steady pace for as long as the run lasts.
//
// current(): the run state of the current run, for readers that have no hero
// body to ask (the state dump). Set by init, cleared when that PlayerInfo is
// destroyed; null between runs. Once the hero body owns its PlayerInfo, the
// body's destruction with the run's content clears it.
class PlayerInfo {
public:
    PlayerInfo() = default;
    ~PlayerInfo();
    PlayerInfo(const PlayerInfo&) = delete;
    PlayerInfo& operator=(const PlayerInfo&) = delete;

    // The run set up last in the current engine context, until it dies.
    static PlayerInfo* current();

    // Sets up the run for the chosen map and hero with the run controller's
    // debug overrides (none in a release build): health, starting weapon,
    // the HUD's first values, listeners. False (and an error logged) for a
    // hero without a table row; the state then stays empty.
    bool init(MapId mapId, HeroId heroId);
    // The same with explicit overrides.
    bool init(MapId mapId, HeroId heroId, const RunOverrides& overrides);

    // The hero body's health component and number display; not owned, must
    // outlive this object or be reset to null first.
    void setHeroVitals(HeroVitals* vitals) { _vitals = vitals; }

    // Gains at most one level if the experience of this level is complete,
    // then refreshes the experience bar. Nothing once the run has ended.
    void checkUpgrade();
    // Ends the run after death: achievements, gold into the profile,
    // listeners off, save. A run ends once; later calls do nothing.
    void finish();
    // Ends the run on the player's request (pause screen), the same way,
    // then raises PlayerDead. Health is unchanged.
    void forceFinish();
    // A run continued from its kept snapshot, after init and after its
    // weapons and items were gained again: level, experience, health, base
    // max health, gold and kills as they were, shown on the HUD. Raises no
    // level-up.
    struct Kept {
        int32_t level = 1;
        int32_t exp = 0;
        int32_t hp = 0;
        int32_t baseMaxHp = 0;
        int32_t gold = 0;
        int32_t kills = 0;
    };
    void restore(const Kept& kept);
    // Takes the five listeners off the bus.
    void removeEvent() { _subscriptions.clear(); }

    const std::optional<LevelInfo>& levelInfo() const { return _levelInfo; }
    int32_t level() const { return _level; }
    int32_t gold() const { return _gold; }
    int32_t killMonsterAmount() const { return _killMonsterAmount; }
    // Experience collected within the current level.
    int32_t exp() const { return _exp; }
    // exp() as a fraction of this level's requirement: the bar's fill.
    float expFraction() const;
    int32_t hp() const { return _hp; }
    // Max health with the health bonuses: (1 + hpPercentIncrease) x base.
    int32_t maxHp() const;
    // The hero table's max health (or the debug override).
    int32_t baseMaxHp() const { return _maxHp; }
    const HeroInfo* heroInfo() const { return _heroInfo; }
    bool isDead() const { return _hp <= 0; }
    bool isInitialised() const { return _propertyManager != nullptr; }
    // Ended by death or forceFinish.
    bool runEnded() const { return _runEnded; }
    // Valid once initialised.
    PropertyManager& propertyManager() { return *_propertyManager; }
    const PropertyManager& propertyManager() const { return *_propertyManager; }

private:
    void addLevel(int32_t v);
    void initShow();
    void onEvent();
    float hpFraction() const;
    bool heroReportsDead() const;

    // Listeners; each payload is a boxed 32-bit integer.
    void addExp(const Payload& payload);
    void addGold(const Payload& payload);
    void addKillMonster(const Payload& payload);
    void subHp(const Payload& payload);
    void addHp(const Payload& payload);

    std::optional<LevelInfo> _levelInfo;
    int32_t _level = 1;
    int32_t _gold = 0;
    int32_t _killMonsterAmount = 0;
    int32_t _exp = 0;
    int32_t _hp = 0;
    int32_t _maxHp = 0;
    const HeroInfo* _heroInfo = nullptr;
    std::unique_ptr<PropertyManager> _propertyManager;
    HeroVitals* _vitals = nullptr;
    Subscriptions _subscriptions;
    bool _runEnded = false;
};

} // namespace cf
