#pragma once
// A run started for a benchmark: the main scene in a fresh engine context,
// save data in a temporary folder (removed at the end), the hero too tough to
// die and the wave schedule off, so that a crowd placed by the benchmark stays
// the same frame after frame. Log echo is off while it lives.
#include "actors/HpManager.h"
#include "actors/Monster.h"
#include "authored/AuthoredContent.h"
#include "authored/MainScene.h"
#include "content/MonsterId.h"
#include "core/GameManager.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/io/DataFolder.h"
#include "world/MonsterManager.h"
#include "world/MonsterWaveManager.h"

#include "bench/support/FreshDataFolder.h"

#include <cstdint>
#include <filesystem>

namespace bench_support {

// One frame of the game's fixed 60 Hz pace, in seconds.
inline constexpr float kFrame = 1.0f / 60.0f;

struct BenchRun {
    std::filesystem::path data;
    eng::ScopedEngineContext context;
    eng::Scene scene;

    // `folder`: the data folder's name under the temporary directory, one per
    // benchmark file so that two benchmarks never share a save.
    BenchRun(const char* folder, uint32_t seed) : data(ownTempFolder(folder)) {
        eng::setLogEcho(false);
        std::filesystem::create_directories(data);
        eng::DataFolder::setOverride(data);
        eng::Random::seed(seed);
        eng::Screen::set(450, 975, 163.0f);
        cf::registerAuthoredContent();
        scene.instantiate(eng::Resources::load(cf::kMainScenePath));
        scene.tick(kFrame);
        cf::GameManager* gm = cf::GameManager::instance();
        gm->hp = gm->hpMax = 100000000; // the hero outlasts the crowd
        gm->createGame();
        if (auto* waves = gm->curGameContent()->transform().find("MonsterWaveManager"))
            waves->gameObject().getComponent<cf::MonsterWaveManager>()->setEnabled(false);
        scene.tick(kFrame);
    }
    ~BenchRun() {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        eng::setLogEcho(true);
    }
    BenchRun(const BenchRun&) = delete;
    BenchRun& operator=(const BenchRun&) = delete;

    // Takes a monster of `id` from the registry's pool and puts it alive at
    // (x, y) in world units; nullptr when the pool has none.
    static cf::Monster* addMonster(cf::MonsterManager& registry, cf::MonsterId id, float x, float y) {
        cf::Monster* m = registry.getMonsterById(id);
        if (!m) return nullptr;
        m->transform().setParent(&registry.transform(), true);
        m->resume();
        m->gameObject().setActive(true);
        m->transform().setPosition({x, y, 0.0f});
        registry.addMonster(*m);
        return m;
    }
    // A body takes its table health at its first frame: call this after it
    // to make every monster too tough to die.
    static void makeCrowdTough(cf::MonsterManager& registry) {
        for (cf::Monster* m : registry.list) {
            m->hpManager->setHpMax(1 << 30);
            m->hpManager->setHpValue(1 << 30);
        }
    }
};

} // namespace bench_support
