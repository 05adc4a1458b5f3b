/*
 * Builds the two player heroes as object trees and registers a builder for each under its resource
 * path. One function makes both; the rig's name decides the art and, through its measured size,
 * the collider, the anchor points and the drawn bounds. The root carries the physics and the
 * player components, while shadow, body, health bar and collector hang under it. The parts are
 * made first and the components last, because the components are handed pointers to the parts and
 * to each other.
 */
#include "actors/BodyRenderer.h"
#include "actors/HpBarRenderer.h"
#include "actors/PhysicsLayers.h"
#include "actors/Player.h"
#include "actors/PlayerAnimationManager.h"
#include "actors/PlayerHpManager.h"
#include "actors/SortingLayers.h"
#include "actors/Tags.h"
#include "authored/RigBodies.h"
#include "authored/WeaponTemplates.h"
#include "authored/WorldContent.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "world/CollectManager.h"

#include <algorithm>
#include <string>

namespace cf {

namespace {

eng::GameObject* buildHero(eng::Scene& scene, const std::string& name, const char* rig) {
    eng::GameObject* root = scene.createObject(name);
    root->setTag(std::string(Tags::Player));
    root->setLayer(PhysicsLayers::Player);
    root->addComponent<eng::RigidBody2D>();
    const RigSize size = rigSize(rig);
    auto* box = root->addComponent<eng::BoxCollider2D>();
    // The box is slimmer and lower than the picture. For a rig 2 units high it is 1.2 high with
    // its centre at 0.7, so it covers 0.1 to 1.3 above the feet and leaves the head out.
    box->setSize({size.width * 0.45f, size.height * 0.6f});
    box->setOffset({0.0f, size.height * 0.35f});
    box->setCollisionMask(PhysicsLayers::playerMask);

    eng::GameObject* shadow = scene.createObject("shadow", &root->transform());
    auto* shadowSprite = shadow->addComponent<eng::SpriteRenderer>();
    shadowSprite->sprite = eng::SpriteAtlas::get("hero1_shadow");
    shadowSprite->sortingLayer = SortingLayers::MapDecor;

    RigBody body = buildRigBody(scene, root->transform(), rig, RigKind::Hero);
    auto* bodyRenderer = body.display->addComponent<BodyRenderer>();
    // The hero stands over every monster band.
    bodyRenderer->setSorting(SortingLayers::Default, 20000);

    eng::GameObject* firePoint = scene.createObject("FirePoint", &root->transform());
    // Both points scale with the rig: shots get the middle of the body, damage a spot 0.15 over
    // the head.
    firePoint->transform().setLocalPosition({0.0f, size.height * 0.5f, 0.0f});
    eng::GameObject* damageOrigin = scene.createObject("DamageOrigin", &root->transform());
    damageOrigin->transform().setLocalPosition({0.0f, size.height + 0.15f, 0.0f});

    // The health bar under the feet: a dark back and the red fill the
    // health component slides.
    eng::GameObject* bar = scene.createObject("HpBar", &root->transform());
    // Half of the bar's width of 1.05 to the left, which centres the bar under the hero.
    bar->transform().setLocalPosition({-0.525f, -0.12f, 0.0f});
    eng::GameObject* back = scene.createObject("back", &bar->transform());
    auto* backBar = back->addComponent<HpBarRenderer>();
    backBar->color = eng::Color::hex(0x241a1a, 0.85f);
    backBar->height = 0.13f;
    backBar->sortingLayer = SortingLayers::Effect;
    eng::GameObject* fill = scene.createObject("fill", &bar->transform());
    auto* fillBar = fill->addComponent<HpBarRenderer>();
    fillBar->color = eng::Color::hex(0xe8413c);
    fillBar->sortingLayer = SortingLayers::Effect;
    // Back and fill share a sorting layer, so this order is what keeps the red in front of the
    // dark back.
    fillBar->sortingOrder = 1;

    // The collector has a layer, mask and box of its own, so its reach can be changed without
    // touching the body's collider. The box reaches 1.1 units to each side, around the same height
    // as the body box's centre.
    eng::GameObject* collector = scene.createObject("Collector", &root->transform());
    collector->setLayer(PhysicsLayers::Collector);
    collector->transform().setLocalPosition({0.0f, size.height * 0.35f, 0.0f});
    auto* area = collector->addComponent<eng::BoxCollider2D>();
    area->setSize({2.2f, 2.2f});
    area->setCollisionMask(PhysicsLayers::collectorMask);
    collector->addComponent<CollectManager>();

    auto* anim = root->addComponent<PlayerAnimationManager>();
    anim->display = body.anim;
    auto* hp = root->addComponent<PlayerHpManager>();
    hp->barTran = fill;
    hp->meshRenderer = bodyRenderer;
    // Player comes after the animation and health managers because it takes pointers to both.
    auto* player = root->addComponent<Player>();
    player->firePointTran = firePoint;
    player->DamageOriginPosTran = damageOrigin;
    player->playerAnimationManager = anim;
    player->hpManager = hp;
    // The picture over the feet, the health bar (1.05 wide) and the shadow
    // under them, with a hair of room for the walk's sway.
    const float halfWidth = std::max(size.width * 0.5f, 0.525f) + 0.05f;
    // Left, bottom, width, height: the box runs from 0.3 below the feet to 0.1 above the rig's
    // height.
    player->drawnBox = {-halfWidth, -0.3f, 2 * halfWidth, size.height + 0.4f};
    attachWeaponSlots(*root);
    body.anim->setAnimation(0, "standby", true);
    return root;
}

} // namespace

void registerHeroBodies() {
    eng::Resources::add("Hero/Hero1_1", [](eng::Scene& scene) { return buildHero(scene, "Hero1_1", "hero1"); });
    eng::Resources::add("Hero/Hero2", [](eng::Scene& scene) { return buildHero(scene, "Hero2", "hero2"); });
}

} // namespace cf
