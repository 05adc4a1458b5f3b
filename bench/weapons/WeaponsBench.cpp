// The busiest weapon frame: the hero with six weapons at level 8 in the
// middle of the capped arena (121 monsters around it that do not die), the
// schedule off so the crowd stays the same. Each iteration is one 1/60 s
// frame: update, routines and delayed calls, and the frame's fixed steps
// (physics, triggers, hits), without drawing. The goal is under 0.5 ms.

#include "actors/HpManager.h"
#include "actors/Monster.h"
#include "actors/Player.h"
#include "authored/AuthoredContent.h"
#include "authored/MainScene.h"
#include "content/FireManagerType.h"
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
#include "run/PlayerInfo.h"
#include "weapons/FireManager.h"
#include "weapons/FireManagerControl.h"
#include "world/MonsterManager.h"
#include "world/MonsterwaveManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

constexpr cf::FireManagerType kSix[] = {cf::FireManagerType::DamascusKnife, cf::FireManagerType::TeslaCoil,
                                        cf::FireManagerType::LightningRod,  cf::FireManagerType::AK47,
                                        cf::FireManagerType::Type70Bazooka, cf::FireManagerType::HandGrenade};

struct BusyArena {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "cf-bench-weapons";
    eng::ScopedEngineContext context;
    eng::Scene scene;

    explicit BusyArena(bool armed) {
        std::filesystem::create_directories(data);
        eng::DataFolder::setOverride(data);
        eng::Random::seed(11);
        eng::Screen::set(450, 975, 163.0f);
        cf::registerAuthoredContent();
        scene.instantiate(eng::Resources::load(cf::kMainScenePath));
        scene.tick(kFrame);
        cf::GameManager* gm = cf::GameManager::Instance();
        gm->hp = gm->hpMax = 100000000; // the hero outlasts the crowd
        gm->createGame();
        if (auto* waves = gm->curGameContent()->transform().find("MonsterwaveManager"))
            waves->gameObject().getComponent<cf::MonsterwaveManager>()->setEnabled(false);
        scene.tick(kFrame);
        cf::PropertyManager& build = cf::Player::Instance()->playerInfo().propertyManager();
        for (cf::FireManagerType type : kSix)
            while (armed && build.getFireManagerLevelByType(type) < 8) build.addFireManagerByType(type);
        // The capped crowd in rings around the hero, too tough to die.
        cf::MonsterManager& registry = *cf::MonsterManager::Instance();
        for (int i = 0; i < 121; ++i) {
            cf::Monster* m = registry.getMonsterById(static_cast<cf::MonsterId>(1 + i % 8));
            if (!m) continue;
            m->transform().setParent(&registry.transform(), true);
            m->resume();
            m->gameObject().setActive(true);
            float a = static_cast<float>(i) * 2.3999632f, r = 0.8f + 0.035f * static_cast<float>(i);
            m->transform().setPosition({std::cos(a) * r, std::sin(a) * r, 0.0f});
            registry.addMonster(*m);
        }
        // A body takes its table health at its first frame; then make it tough.
        scene.tick(kFrame);
        for (cf::Monster* m : registry.list) {
            m->hpManager->setHpMax(1 << 30);
            m->hpManager->setHpValue(1 << 30);
        }
        // Let every weapon reach its steady pattern (several cooldowns).
        for (int i = 0; i < 600; ++i) scene.tick(kFrame);
    }
    ~BusyArena() {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
};

// range(0): 1 with the six weapons, 0 with the hero's level-1 knife alone
// (the same crowd: the difference is what the weapons cost).
void BM_BusiestWeaponFrame(benchmark::State& state) {
    eng::setLogEcho(false);
    BusyArena arena(state.range(0) != 0);
    int64_t bullets = 0;
    // Single frames, microseconds: volleys and blasts land on some frames
    // only, so the slow tail matters as much as the mean. On a shared
    // machine the very slowest frame is mostly the scheduler; p99 is the figure.
    std::vector<double> frames;
    frames.reserve(1 << 16);
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        arena.scene.tick(kFrame);
        frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        bullets = 0;
        for (const eng::Ref<cf::FireManager>& fm : cf::FireManagerControl::Instance()->getFireManagerList())
            if (fm) bullets += fm->liveBullets();
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["p99FrameUs"] = frames[frames.size() * 99 / 100];
        state.counters["worstFrameUs"] = frames.back();
    }
    state.counters["liveBullets"] = static_cast<double>(bullets);
    state.counters["monsters"] = static_cast<double>(cf::MonsterManager::Instance()->getCurMonsterTotal());
    eng::setLogEcho(true);
}
BENCHMARK(BM_BusiestWeaponFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace
