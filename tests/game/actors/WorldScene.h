#pragma once
// A real run for the world's tests: the main scene (run controller, camera,
// clock, joystick) and the authored arena with the chosen hero, ticked in
// fixed 1/60 s frames. The wave scheduler can be left out so that a test
// places its own monsters.
#include "actors/HpManager.h"
#include "actors/Monster.h"
#include "actors/PhysicsLayers.h"
#include "actors/Player.h"
#include "actors/Tags.h"
#include "actors/Wall.h"
#include "authored/AuthoredContent.h"
#include "core/Analytics.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/io/DataFolder.h"
#include "engine/physics/BoxCollider2D.h"
#include "profile/GameInfo.h"
#include "support/TempDir.h"
#include "world/ExpEntity.h"
#include "world/MonsterManager.h"
#include "world/MonsterWaveManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace cf::testworld {

inline constexpr float kFrame = 1.0f / 60.0f;

// Counts the events of one kind and keeps their payloads.
template <GameEvent E>
struct EventLog {
    std::vector<Payload> payloads;
    void hit(const Payload& p) { payloads.push_back(p); }
    EventLog() { EventManager::instance().addListener(E, Listener::of<&EventLog::hit>(this)); }
    ~EventLog() {
        if (EventManager::exists()) EventManager::instance().removeListener(E, Listener::of<&EventLog::hit>(this));
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    size_t count() const { return payloads.size(); }
    int32_t sum() const {
        int32_t total = 0;
        for (const Payload& p : payloads) total += p.asInt();
        return total;
    }
};

class WorldScene : public ::testing::Test {
protected:
    void SetUp() override {
        ExpEntity::resetWaitProduceExpAmount();
        eng::Input::reset();
        eng::DataFolder::setOverride(dataDir.path());
        eng::Random::seed(7);
        eng::Screen::set(450, 975, 163.0f);
        registerAuthoredContent();
        scene.instantiate(eng::Resources::load(kMainScenePath));
        scene.tick(kFrame);
        gm = GameManager::instance();
    }
    void TearDown() override {
        eng::Input::reset();
        eng::DataFolder::setOverride({});
        ExpEntity::resetWaitProduceExpAmount();
    }

    // Creates the run; without the schedule the spawn points stay but
    // nothing spawns on its own.
    void startRun(bool withSchedule = false, HeroId hero = HeroId::Hero1, MapId map = MapId::Grassland) {
        gm->setHeroId(hero);
        gm->setMapId(map);
        gm->createGame();
        if (!withSchedule)
            if (auto* waves = gm->curGameContent()->transform().find("MonsterWaveManager"))
                waves->gameObject().getComponent<MonsterWaveManager>()->setEnabled(false);
        frames(2);
    }
    // One frame as the platform runs it: input first, then the scene.
    void frame() {
        eng::Input::beginFrame();
        scene.tick(kFrame);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }

    Player& hero() { return *Player::instance(); }
    eng::Vec2 heroPos() { return hero().transform().position().xy(); }
    MonsterManager& registry() { return *MonsterManager::instance(); }

    // A monster of the kind placed at `at` and registered, as a spawn point does.
    Monster& spawn(MonsterId id, eng::Vec2 at) {
        Monster* m = registry().getMonsterById(id);
        EXPECT_NE(m, nullptr);
        m->transform().setParent(&registry().transform(), true);
        m->resume();
        m->gameObject().setActive(true);
        m->transform().setPosition({at.x, at.y, 0.0f});
        registry().addMonster(*m);
        return *m;
    }
    // Puts the hero somewhere at once (a teleport the body follows).
    void placeHero(eng::Vec2 at) { hero().transform().setPosition({at.x, at.y, 0.0f}); }

    // A wall box of the given layer under the run's content.
    eng::GameObject& wall(eng::Vec2 centre, eng::Vec2 size, int layer = PhysicsLayers::Wall) {
        eng::GameObject* w = scene.createObject("test wall", &gm->curGameContent()->transform());
        w->setTag(std::string(Tags::Wall));
        w->setLayer(layer);
        w->transform().setPosition({centre.x, centre.y, 0.0f});
        w->addComponent<Wall>();
        w->addComponent<eng::BoxCollider2D>()->setSize(size);
        return *w;
    }

    eng::ScopedEngineContext context; // a fresh bus, profile and template set
    testsupport::TempDir dataDir;
    eng::Scene scene;
    GameManager* gm = nullptr;
};

} // namespace cf::testworld
