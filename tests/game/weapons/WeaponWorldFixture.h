#pragma once
// The weapon scene with a world to fight: a camera 10 units high centred on
// the origin (the hero stands there), the monster and firepit registries,
// the authored weapon and bullet templates, and helpers that place
// monsters and firepits. Monsters here stand still and keep the health they
// are given; every hit they take is recorded.

#include "WeaponSceneFixture.h"

#include "actors/HpManager.h"
#include "actors/Monster.h"
#include "actors/PhysicsLayers.h"
#include "authored/WeaponTemplates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "world/MapItem.h"
#include "world/MapItemManager.h"
#include "world/MonsterManager.h"

#include <functional>

namespace cf::weapontest {

class WeaponWorldFixture : public WeaponSceneFixture {
protected:
    void SetUp() override {
        WeaponSceneFixture::SetUp();
        registerWeaponTemplates();
        eng::GameObject* cam = scene.createObject("camera");
        cam->transform().setPosition({0, 0, -10});
        cam->addComponent<eng::Camera>();
        monsters = scene.createObject("MonsterManager")->addComponent<MonsterManager>();
        items = scene.createObject("MapItemManager")->addComponent<MapItemManager>();
    }

    // The slots with every authored weapon template, then the run state;
    // `sameFrame` runs before the first frame (gains within the start-up frame).
    void startArmedRun(const std::function<void()>& sameFrame = {}) {
        hero->setActive(false);
        attachWeaponSlots(*hero);
        slots = hero->getComponent<FireManagerControl>();
        hero->setActive(true);
        player = std::make_unique<PlayerInfo>();
        player->setHeroVitals(&vitals);
        ASSERT_TRUE(player->init(MapId::Grassland, HeroId::Hero1, RunOverrides{}));
        if (sameFrame) sameFrame();
        scene.tick(kFrame);
    }

    // A standing monster at `pos` with `hp` health, registered.
    Monster* spawnMonster(eng::Vec2 pos, int32_t hp = 1000) {
        eng::GameObject* o = scene.createObject("monster");
        o->setTag("Monster");
        o->setLayer(PhysicsLayers::Monster);
        o->transform().setPosition({pos.x, pos.y, 0});
        o->addComponent<eng::RigidBody2D>();
        auto* box = o->addComponent<eng::BoxCollider2D>();
        box->setSize({0.5f, 0.5f});
        box->setCollisionMask(eng::LayerMask::of(PhysicsLayers::Bullet));
        auto* m = o->addComponent<Monster>();
        auto* health = o->addComponent<HpManager>();
        health->m = m;
        m->hpManager = health;
        health->setHpMax(hp);
        health->setHpValue(hp);
        monsters->addMonster(*m);
        return m;
    }
    // A firepit at `pos`, registered.
    MapItem* spawnFirepit(eng::Vec2 pos) {
        eng::GameObject* o = scene.createObject("firepit");
        o->setTag("MapItem");
        o->setLayer(PhysicsLayers::MapItem);
        o->transform().setPosition({pos.x, pos.y, 0});
        auto* box = o->addComponent<eng::BoxCollider2D>();
        box->setSize({0.4f, 0.4f});
        box->setCollisionMask(eng::LayerMask::of(PhysicsLayers::Bullet));
        auto* item = o->addComponent<MapItem>();
        items->list.push_back(item);
        return item;
    }
    // A wall or rock at `pos`, made as the arena makes them.
    void spawnWall(eng::Vec2 pos, eng::Vec2 size) {
        eng::GameObject* o = scene.createObject("wall");
        o->setTag("Wall");
        o->setLayer(PhysicsLayers::Wall);
        o->transform().setPosition({pos.x, pos.y, 0});
        auto* box = o->addComponent<eng::BoxCollider2D>();
        box->setSize(size);
        box->setCollisionMask(PhysicsLayers::wallMask);
    }
    static int32_t lost(const Monster* m, int32_t from = 1000) { return from - m->hpManager->hp(); }

    MonsterManager* monsters = nullptr;
    MapItemManager* items = nullptr;
};

} // namespace cf::weapontest
