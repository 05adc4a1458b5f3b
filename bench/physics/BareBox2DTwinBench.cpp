// The chaser step of the bridge next to a bare Box2D 2.4 program of the same
// world: the same hero circling, monsters chasing it (placed back on the
// ring when they reach it), a gun firing one pooled bullet per step, walls
// around the map, the same layers and masks as Box2D filter bits, sensors
// only. The bare program drives its bodies either by velocity (what Box2D
// is made for) or by placing them with SetTransform and a zero-length step
// (the way the bridge drove Box2D before it used velocities).
//
// Each iteration runs one step of each, one after the other, so that both
// see the same load on a shared machine. Counters: ours_us and bare_us per
// step, ratio = ours / bare (below 1: the bridge is the faster).
#include "bench/physics/ChaserCrowd.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace chaser_bench;

enum class Drive { Velocity, Placement };

class BareCrowd : public b2ContactListener {
public:
    BareCrowd(int monsterCount, int bulletCount, Drive drive) : _drive(drive) {
        _world.SetContactListener(this);
        _world.SetAllowSleeping(false);
        _world.SetContinuousPhysics(false);
        _hero = addBody({3, 0}, kHero, eng::LayerMask::of(kMonster), 1.0f, true);
        for (int i = -10; i <= 10; ++i)
            for (b2Vec2 at : {b2Vec2(2.0f * i, 20), b2Vec2(2.0f * i, -20), b2Vec2(20, 2.0f * i), b2Vec2(-20, 2.0f * i)})
                addBody(at, kWall, eng::LayerMask::all, 2.0f, false);
        for (int i = 0; i < monsterCount; ++i) {
            Monster m;
            m.body = addBody({0, 0}, kMonster, eng::LayerMask::of(kHero, kBullet), 0.8f, true);
            m.speed = std::uniform_real_distribution<float>(1.0f, 3.0f)(_random);
            placeOnRing(m.body);
            _monsters.push_back(m);
        }
        for (int i = 0; i < bulletCount; ++i) {
            Bullet b;
            b.body = addBody({0, 0}, kBullet, eng::LayerMask::of(kMonster, kWall), 0.3f, true);
            b.body->SetEnabled(false);
            b.body->GetUserData().pointer = 1; // a bullet
            _bullets.push_back(b);
        }
        for (int i = 0; i < 300; ++i) step(eng::Time::fixedDeltaTime);
        enters = exits = 0;
    }

    void step(float dt) {
        // The hero walks its circle.
        _heroAngle += 0.5f * dt;
        b2Vec2 hero = _hero->GetPosition();
        drive(_hero, {3.0f * std::cos(_heroAngle), 3.0f * std::sin(_heroAngle)}, dt);
        // Monsters chase where the hero stood after the last step.
        for (Monster& m : _monsters) {
            b2Vec2 here = m.body->GetPosition();
            b2Vec2 toHero = hero - here;
            if (toHero.LengthSquared() < 0.36f) {
                m.body->SetLinearVelocity({0, 0});
                placeOnRing(m.body);
                continue;
            }
            toHero.Normalize();
            drive(m.body, here + m.speed * dt * toHero, dt);
        }
        // Bullets age out; the gun fires one from the pool.
        bool fired = false;
        for (Bullet& b : _bullets) {
            if (b.body->IsEnabled()) {
                b.age += dt;
                if (b.age > 1.5f) b.body->SetEnabled(false);
            } else if (!fired) {
                fired = true;
                float angle = std::uniform_real_distribution<float>(0.0f, kTwoPi)(_random);
                b.body->SetTransform(hero, 0.0f);
                b.body->SetEnabled(true);
                b.velocity = {8.0f * std::cos(angle), 8.0f * std::sin(angle)};
                b.age = 0.0f;
            }
        }
        for (Bullet& b : _bullets)
            if (b.body->IsEnabled()) drive(b.body, b.body->GetPosition() + dt * b.velocity, dt);
        _world.Step(_drive == Drive::Velocity ? dt : 0.0f, 1, 1);
        // A bullet that hit something goes back to the pool.
        for (b2Body* hit : _hits) hit->SetEnabled(false);
        _hits.clear();
    }

    void BeginContact(b2Contact* contact) override {
        ++enters;
        for (b2Fixture* f : {contact->GetFixtureA(), contact->GetFixtureB()})
            if (f->GetBody()->GetUserData().pointer == 1) _hits.push_back(f->GetBody());
    }
    void EndContact(b2Contact*) override { ++exits; }

    long enters = 0;
    long exits = 0;

private:
    struct Monster {
        b2Body* body = nullptr;
        float speed = 1.0f;
    };
    struct Bullet {
        b2Body* body = nullptr;
        b2Vec2 velocity{0, 0};
        float age = 0.0f;
    };

    b2Body* addBody(b2Vec2 at, int layer, uint32_t mask, float size, bool moving) {
        b2BodyDef def;
        def.type = moving ? b2_dynamicBody : b2_staticBody;
        def.position = at;
        def.fixedRotation = true;
        def.allowSleep = false;
        def.gravityScale = 0.0f;
        b2Body* body = _world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(size * 0.5f, size * 0.5f);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = true;
        fixture.filter.categoryBits = static_cast<uint16_t>(eng::LayerMask::of(layer));
        fixture.filter.maskBits = static_cast<uint16_t>(mask);
        body->CreateFixture(&fixture);
        return body;
    }

    void placeOnRing(b2Body* body) {
        float angle = std::uniform_real_distribution<float>(0.0f, kTwoPi)(_random);
        float radius = std::uniform_real_distribution<float>(4.0f, 14.0f)(_random);
        b2Vec2 hero = _hero->GetPosition();
        body->SetTransform({hero.x + radius * std::cos(angle), hero.y + radius * std::sin(angle)}, 0.0f);
    }

    void drive(b2Body* body, b2Vec2 to, float dt) {
        if (_drive == Drive::Velocity)
            body->SetLinearVelocity((1.0f / dt) * (to - body->GetPosition()));
        else
            body->SetTransform(to, 0.0f);
    }

    Drive _drive;
    b2World _world{b2Vec2(0.0f, 0.0f)};
    std::mt19937 _random{20240601u};
    b2Body* _hero = nullptr;
    float _heroAngle = 0.0f;
    std::vector<Monster> _monsters;
    std::vector<Bullet> _bullets;
    std::vector<b2Body*> _hits;
};

void BM_ChasersAgainstBareBox2D(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    const Drive drive = state.range(1) == 0 ? Drive::Velocity : Drive::Placement;
    Crowd ours(monsters, 100, false);
    BareCrowd bare(monsters, 100, drive);
    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0.0, bareSeconds = 0.0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        ours.scene.tick(eng::Time::fixedDeltaTime);
        auto t1 = Clock::now();
        bare.step(eng::Time::fixedDeltaTime);
        auto t2 = Clock::now();
        double a = std::chrono::duration<double>(t1 - t0).count();
        oursSeconds += a;
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(a);
    }
    double steps = static_cast<double>(state.iterations());
    state.counters["ours_us"] = oursSeconds / steps * 1e6;
    state.counters["bare_us"] = bareSeconds / steps * 1e6;
    state.counters["ratio"] = bareSeconds > 0 ? oursSeconds / bareSeconds : 0.0;
    state.counters["enters/step"] = static_cast<double>(ours.tally.enters) / steps;
    state.counters["bare enters/step"] = static_cast<double>(bare.enters) / steps;
}
// Second argument: 0 the bare program drives by velocity, 1 by placement.
BENCHMARK(BM_ChasersAgainstBareBox2D)
    ->ArgsProduct({{1000, 5000, 10000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
