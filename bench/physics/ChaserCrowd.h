#pragma once
// The crowded minute the physics benchmarks measure: monsters chasing a
// circling hero, a gun firing pooled bullets through them, walls around a
// 40 x 40 map. Shared by the bridge's benchmarks and its bare Box2D twin.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/time/Time.h"

#include <cmath>
#include <random>
#include <vector>

namespace chaser_bench {

constexpr int kWall = 3;
constexpr int kHero = 8;
constexpr int kMonster = 9;
constexpr int kBullet = 10;
constexpr float kTwoPi = 6.2831853f;

struct Tally {
    long enters = 0;
    long exits = 0;
};

// Walks a circle of radius 3 around the origin.
class Circler : public eng::Component {
public:
    void fixedUpdate(float dt) override {
        _angle += 0.5f * dt;
        body().movePosition({3.0f * std::cos(_angle), 3.0f * std::sin(_angle)});
    }

private:
    eng::RigidBody2D& body() { return *gameObject().getComponent<eng::RigidBody2D>(); }
    float _angle = 0.0f;
};

// Chases the hero every step; on reaching it, is placed back on the ring
// around it (as the registry re-places monsters), which ends its contacts.
class Chaser : public eng::Component {
public:
    Chaser(eng::Transform& hero, std::mt19937& random, Tally& tally) : _hero(hero), _random(random), _tally(tally) {}
    void awake() override {
        _body = gameObject().getComponent<eng::RigidBody2D>();
        _speed = std::uniform_real_distribution<float>(1.0f, 3.0f)(_random);
        placeOnRing();
    }
    void fixedUpdate(float dt) override {
        eng::Vec2 here = _body->position();
        eng::Vec2 toHero = _hero.position().xy() - here;
        if (toHero.sqrLength() < 0.36f) {
            placeOnRing();
            return;
        }
        _body->movePosition(here + toHero.normalized() * (_speed * dt));
    }
    void onTriggerEnter(eng::Collider2D&) override { ++_tally.enters; }
    void onTriggerExit(eng::Collider2D&) override { ++_tally.exits; }

private:
    void placeOnRing() {
        float angle = std::uniform_real_distribution<float>(0.0f, kTwoPi)(_random);
        float radius = std::uniform_real_distribution<float>(4.0f, 14.0f)(_random);
        eng::Vec2 hero = _hero.position().xy();
        transform().setPosition({hero.x + radius * std::cos(angle), hero.y + radius * std::sin(angle), 0.0f});
    }
    eng::Transform& _hero;
    std::mt19937& _random;
    Tally& _tally;
    eng::RigidBody2D* _body = nullptr;
    float _speed = 1.0f;
};

// A pooled bullet: flies straight until it hits a monster or a wall or its
// time is up, then goes back to the pool (deactivated).
class Shot : public eng::Component {
public:
    void fire(eng::Vec2 from, eng::Vec2 velocity) {
        transform().setPosition(from);
        gameObject().setActive(true);
        gameObject().getComponent<eng::RigidBody2D>()->setVelocity(velocity);
        _age = 0.0f;
    }
    void fixedUpdate(float dt) override {
        _age += dt;
        if (_age > 1.5f) gameObject().setActive(false);
    }
    void onTriggerEnter(eng::Collider2D&) override { gameObject().setActive(false); }

private:
    float _age = 0.0f;
};

// The hero's weapons: one bullet per fixed step (50 a second) in a random
// direction, from a pool.
class Gun : public eng::Component {
public:
    explicit Gun(std::mt19937& random) : _random(random) {}
    std::vector<Shot*> pool;
    void fixedUpdate(float) override {
        for (Shot* shot : pool) {
            if (shot->gameObject().activeSelf()) continue;
            float angle = std::uniform_real_distribution<float>(0.0f, kTwoPi)(_random);
            shot->fire(transform().position().xy(), {8.0f * std::cos(angle), 8.0f * std::sin(angle)});
            return;
        }
    }

private:
    std::mt19937& _random;
};

inline eng::GameObject* addBody(eng::Scene& scene, const char* name, eng::Transform* parent, int layer, uint32_t mask,
                                eng::Vec2 size) {
    eng::GameObject* object = scene.createObject(name, parent);
    object->setLayer(layer);
    object->addComponent<eng::RigidBody2D>();
    auto* box = object->addComponent<eng::BoxCollider2D>();
    box->setSize(size);
    box->setCollisionMask(mask);
    return object;
}

struct Crowd {
    eng::Scene scene;
    std::mt19937 random{20240601u};
    Tally tally;
    eng::GameObject* hero = nullptr;

    Crowd(int monsters, int bullets, bool monstersTouchEachOther) {
        eng::GameObject* content = scene.createObject("content");
        eng::Transform* root = &content->transform();
        hero = addBody(scene, "hero", root, kHero, eng::LayerMask::of(kMonster), {1, 1});
        hero->addComponent<Circler>();

        // Walls around a 40 x 40 map, 2 units apart.
        for (int i = -10; i <= 10; ++i) {
            for (eng::Vec2 at : {eng::Vec2{2.0f * i, 20}, eng::Vec2{2.0f * i, -20}, eng::Vec2{20, 2.0f * i},
                                 eng::Vec2{-20, 2.0f * i}}) {
                eng::GameObject* wall = scene.createObject("wall", root);
                wall->setLayer(kWall);
                wall->transform().setPosition(at);
                wall->addComponent<eng::BoxCollider2D>()->setSize({2, 2});
            }
        }

        eng::Transform* pool = &scene.createObject("monsters", root)->transform();
        uint32_t monsterMask =
            eng::LayerMask::of(kHero, kBullet) | (monstersTouchEachOther ? eng::LayerMask::of(kMonster) : 0u);
        for (int i = 0; i < monsters; ++i)
            addBody(scene, "monster", pool, kMonster, monsterMask, {0.8f, 0.8f})
                ->addComponent<Chaser>(hero->transform(), random, tally);

        auto* gun = hero->addComponent<Gun>(random);
        eng::Transform* shots = &scene.createObject("bullets", root)->transform();
        for (int i = 0; i < bullets; ++i) {
            eng::GameObject* bullet =
                addBody(scene, "bullet", shots, kBullet, eng::LayerMask::of(kMonster, kWall), {0.3f, 0.3f});
            gun->pool.push_back(bullet->addComponent<Shot>());
            bullet->setActive(false);
        }

        // Reach a steady state: monsters spread from the ring to the hero.
        for (int i = 0; i < 300; ++i) scene.tick(eng::Time::fixedDeltaTime);
        tally = {};
    }
};

} // namespace chaser_bench
