#pragma once
// Shared set-up of the run-state tests: a clean event bus, a fresh profile
// in a temporary data folder, a fixed random seed, and a journal of the
// events the run raises.

#include "content/TalentId.h"
#include "core/EventManager.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Random.h"
#include "engine/io/DataFolder.h"
#include "profile/GameInfo.h"
#include "profile/TalentManager.h"
#include "profile/UnlockManager.h"
#include "run/PlayerInfo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace cf::runtest {

// One raised event with its payload.
struct Raised {
    GameEvent event;
    Payload payload;
};

// Records every raise of the events it is told to watch, in raise order.
class EventJournal {
public:
    template <GameEvent E>
    void watch() {
        EventManager::instance().addListener(E, Listener::of<&EventJournal::record<E>>(this));
    }
    // The watched events raised so far, in order.
    std::vector<GameEvent> events() const {
        std::vector<GameEvent> out;
        for (const Raised& r : _raised) out.push_back(r.event);
        return out;
    }
    std::vector<Payload> payloadsOf(GameEvent event) const {
        std::vector<Payload> out;
        for (const Raised& r : _raised)
            if (r.event == event) out.push_back(r.payload);
        return out;
    }
    void clear() { _raised.clear(); }

private:
    template <GameEvent E>
    void record(const Payload& payload) {
        _raised.push_back({E, payload});
    }
    std::vector<Raised> _raised;
};

// A stand-in for the hero body's health component and number display.
class FakeVitals : public HeroVitals {
public:
    bool dead = false;
    std::vector<int32_t> shownHeals;
    bool isDead() const override { return dead; }
    void showAddHpNumber(int32_t amount) override { shownHeals.push_back(amount); }
};

class RunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::DataFolder::setOverride(dataDir.path());
        eng::Random::seed(20240611u);
    }
    void TearDown() override {
        player.reset();
        eng::DataFolder::setOverride({});
    }

    // A run of `hero` on the first map, with optional debug overrides.
    PlayerInfo& startRun(HeroId hero = HeroId::Hero1, const RunOverrides& overrides = {}) {
        player = std::make_unique<PlayerInfo>();
        player->setHeroVitals(&vitals);
        EXPECT_TRUE(player->init(MapId::Grassland, hero, overrides));
        return *player;
    }
    PropertyManager& build() { return player->propertyManager(); }

    static GameInfo& profile() { return GameInfo::instance(); }
    static void giveTalent(TalentId id, int32_t level) { profile().talentManager().loadAdd(id, level); }
    static void raise(GameEvent event, int32_t value) { EventManager::instance().triggerEvent(event, value); }

    // Adds the weapon until it reaches `level`.
    void holdWeapon(FireManagerType type, int32_t level) {
        while (build().getFireManagerLevelByType(type) < level) build().addFireManagerByType(type);
    }
    void holdItem(WeaponItemType type, int32_t level) {
        while (build().getWeaponItemLevelByType(type) < level) build().addWeaponItemByType(type);
    }

    eng::ScopedEngineContext context; // no profile, an empty bus
    testsupport::TempDir dataDir;
    FakeVitals vitals;
    std::unique_ptr<PlayerInfo> player;
    EventJournal journal;
};

} // namespace cf::runtest
