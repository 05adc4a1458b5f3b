#pragma once
// A run without a map: a scene with the run controller, a bullet holder,
// a hero object carrying the weapon slots and a fire point, and the run
// state of Hero1 (whose own knife gets no behaviour unless a test gives
// its template). Frames are 1/60 s.

#include "actors/PhysicsLayers.h"
#include "content/FireManagerType.h"
#include "core/Analytics.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "profile/GameInfo.h"
#include "run/PlayerInfo.h"
#include "support/TempDir.h"
#include "weapons/Bullet.h"
#include "weapons/BulletManager.h"
#include "weapons/FireManager.h"
#include "weapons/FireManagerControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace cf::weapontest {

inline constexpr float kFrame = 1.0f / 60.0f;

class NoVitals : public HeroVitals {
public:
    bool isDead() const override { return false; }
    void showAddHpNumber(int32_t) override {}
};

// A bullet with a body and a 0.2-unit box trigger, and no rule of its own.
class PlainBullet : public Bullet {
public:
    int inits = 0;
    int resumes = 0;
    void init() override { ++inits; }
    void onResume() override { ++resumes; }
};

// Counts its firings; with `activePhase` it clears `finished` like a weapon
// with a visible phase, and finish() sets it again.
class CountingFM : public FireManager {
public:
    bool activePhase = false;
    std::vector<float> firedAt; // the counter's value just after each firing
    int finishes = 0;
    int refreshes = 0;
    void fireToNearest() override {
        firedAt.push_back(time);
        if (activePhase) finished = false;
    }
    void updateUpgradeAfter(const Payload&) override { ++refreshes; }
    void finish() override {
        ++finishes;
        finished = true;
    }
};

inline eng::GameObject* buildPlainBullet(eng::Scene& scene) {
    eng::GameObject* o = scene.createObject("plainBullet");
    o->setLayer(PhysicsLayers::Bullet);
    auto* body = o->addComponent<eng::RigidBody2D>();
    auto* box = o->addComponent<eng::BoxCollider2D>();
    box->setSize({0.2f, 0.2f});
    auto* b = o->addComponent<PlainBullet>();
    b->rb2D = body;
    b->box2D = box;
    return o;
}

class WeaponSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::DataFolder::setOverride(dataDir.path());
        eng::Random::seed(424242u);
        eng::Resources::add("Test/PlainBullet", [](eng::Scene& s) { return buildPlainBullet(s); });

        eng::GameObject* controller = scene.createObject("GameManager");
        gm = controller->addComponent<GameManager>();
        eng::GameObject* holder = scene.createObject("bullets");
        holder->addComponent<BulletManager>();
        hero = scene.createObject("hero");
        hero->setTag("Player");
        eng::GameObject* firePoint = scene.createObject("firePoint", &hero->transform());
        firePoint->transform().setLocalPosition({0.0f, 0.3f, 0.0f});
    }
    void TearDown() override {
        player.reset();
        eng::Resources::remove("Test/PlainBullet");
        for (const std::string& path : _templates) eng::Resources::remove(path);
        eng::DataFolder::setOverride({});
    }

    // A behaviour template for `type` whose behaviour is a CountingFM.
    const eng::Template* countingTemplate(FireManagerType type, bool activePhase = false) {
        std::string path = "Test/Counting" + std::to_string(static_cast<int>(type));
        eng::Resources::add(path, [type, activePhase](eng::Scene& s) {
            eng::GameObject* o = s.createObject("countingFM");
            auto* fm = o->addComponent<CountingFM>();
            fm->type = type;
            fm->activePhase = activePhase;
            fm->bulletTemplate = eng::Resources::load("Test/PlainBullet");
            return o;
        });
        _templates.push_back(path);
        return eng::Resources::load(path);
    }

    // The slots on the hero with these templates by type; then the run state.
    void startRun(const std::vector<std::pair<FireManagerType, const eng::Template*>>& templates) {
        // Set the editor fields before it wakes, as a template would.
        hero->setActive(false);
        slots = hero->addComponent<FireManagerControl>();
        slots->player = hero;
        for (auto& [type, t] : templates) slots->fireManagerTemplates.set(type, t);
        hero->setActive(true);
        player = std::make_unique<PlayerInfo>();
        player->setHeroVitals(&vitals);
        ASSERT_TRUE(player->init(MapId::Grassland, HeroId::Hero1, RunOverrides{}));
        scene.tick(kFrame);
    }
    PropertyManager& build() { return player->propertyManager(); }
    void holdWeapon(FireManagerType type, int32_t level) {
        while (build().getFireManagerLevelByType(type) < level) build().addFireManagerByType(type);
    }
    template <class T = CountingFM>
    T* behaviour(FireManagerType type) {
        return dynamic_cast<T*>(slots->getFireManagerByType(type));
    }
    void tickFrames(int n) {
        for (int i = 0; i < n; ++i) scene.tick(kFrame);
    }
    void tickSeconds(float s) { tickFrames(static_cast<int>(s * 60.0f + 0.5f)); }

    eng::ScopedEngineContext context; // no profile, bus, analytics or templates of other tests
    testsupport::TempDir dataDir;
    eng::Scene scene;
    GameManager* gm = nullptr;
    eng::GameObject* hero = nullptr;
    FireManagerControl* slots = nullptr;
    NoVitals vitals;
    std::unique_ptr<PlayerInfo> player;

private:
    std::vector<std::string> _templates;
};

} // namespace cf::weapontest
