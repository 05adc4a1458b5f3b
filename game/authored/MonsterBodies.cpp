#include "actors/BeAttackControl.h"
#include "actors/BodyRenderer.h"
#include "actors/DissolveControl.h"
#include "actors/EmbraceMonster.h"
#include "actors/HpManager.h"
#include "actors/LinearMoveOutScreenFadeOutMonster.h"
#include "actors/Monster.h"
#include "actors/PhysicsLayers.h"
#include "actors/SortingLayers.h"
#include "actors/Tags.h"
#include "authored/RigBodies.h"
#include "authored/WorldContent.h"
#include "content/EnumNames.h"
#include "content/MonsterConfig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace cf {

namespace {

// Which behaviour a kind's template carries, read from the tables: the two
// fast swarm kinds (speed 350, never brought back when outrun) sweep. The
// Monster19 packs (groups of ten) rush at where the hero stood and are gone
// after 30 s; the Monster22 flocks (groups of twenty, the last minutes)
// cross the screen once. Everything else chases, the slow rings of
// Monster20 and Monster21 too: a ring keeps closing on the hero wherever
// it goes, a wall to be cut through.
enum class Behaviour { Chase, Embrace, CrossScreen };

Behaviour behaviourOf(MonsterId id) {
    switch (id) {
    case MonsterId::Monster19:
        return Behaviour::Embrace;
    case MonsterId::Monster22:
        return Behaviour::CrossScreen;
    default:
        return Behaviour::Chase;
    }
}

std::string rigOf(MonsterId id) {
    std::string name = enumToString(id);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name; // "monster7", "boss2", "bosssishen"
}

Monster* addBehaviour(eng::GameObject& root, MonsterId id) {
    switch (behaviourOf(id)) {
    case Behaviour::Embrace:
        return root.addComponent<EmbraceMonster>();
    case Behaviour::CrossScreen:
        return root.addComponent<LinearMoveOutScreenFadeOutMonster>();
    case Behaviour::Chase:
        break;
    }
    return root.addComponent<Monster>();
}

eng::GameObject* buildMonster(eng::Scene& scene, MonsterId id) {
    const std::string rig = rigOf(id);
    eng::GameObject* root = scene.createObject(enumToString(id));
    root->setTag(std::string(Tags::Monster));
    root->setLayer(PhysicsLayers::Monster);
    root->addComponent<eng::RigidBody2D>();
    const RigSize size = rigSize(rig);
    auto* box = root->addComponent<eng::BoxCollider2D>();
    box->setSize({size.width * 0.55f, size.height * 0.55f});
    box->setOffset({0.0f, size.height * 0.35f});
    box->setCollisionMask(PhysicsLayers::monsterMask);

    eng::GameObject* shadow = scene.createObject("shadow", &root->transform());
    // The shadow picture is half a unit wide: as wide as the figure.
    const float shadowScale = std::max(0.6f, size.width) / 0.5f;
    shadow->transform().setLocalScale({shadowScale, shadowScale * 0.8f, 1.0f});
    auto* shadowSprite = shadow->addComponent<eng::SpriteRenderer>();
    shadowSprite->sprite = eng::SpriteAtlas::get("fx_shadow");
    shadowSprite->sortingLayer = SortingLayers::MapDecor;

    RigBody body = buildRigBody(scene, root->transform(), rig, RigKind::Monster);
    auto* bodyRenderer = body.display->addComponent<BodyRenderer>();
    bodyRenderer->setSorting(SortingLayers::Default, 0);

    eng::GameObject* damageOrigin = scene.createObject("DamageOrigin", &root->transform());
    damageOrigin->transform().setLocalPosition({0.0f, size.height + 0.1f, 0.0f});
    eng::SkeletonAnimation* hit = buildHitEffect(scene, root->transform(), size.height);

    Monster* monster = addBehaviour(*root, id);
    monster->id = id;
    monster->anim = body.anim;
    monster->aidaAnim = hit;
    monster->meshRenderer = bodyRenderer;
    monster->shadow = shadow;
    monster->DamageOriginPosTran = damageOrigin;
    auto* hp = root->addComponent<HpManager>();
    hp->m = monster;
    monster->hpManager = hp;
    auto* flash = root->addComponent<BeAttackControl>();
    flash->meshRenderer = bodyRenderer;
    monster->beAttackControl = flash;
    auto* dissolve = root->addComponent<DissolveControl>();
    dissolve->meshRenderer = bodyRenderer;
    monster->dissolveControl = dissolve;
    body.anim->setAnimation(0, "left_walk", true);
    return root;
}

} // namespace

std::string monsterPath(MonsterId id) { return "Monster/" + enumToString(id); }

void registerMonsterBodies() {
    for (const MonsterInfo& row : MonsterConfig::list()) {
        const MonsterId id = row.id;
        eng::Resources::add(monsterPath(id), [id](eng::Scene& scene) { return buildMonster(scene, id); });
    }
}

} // namespace cf
