/*
 * Registers the builders of the things that lie on the map: three experience gems, the pick-up
 * items and the firepit. registerPickups files each builder under a path in eng::Resources, and
 * gemPath and pickPath spell the gem and item paths, so code that loads one of these should go
 * through them. Gems and items share buildPickable and then add their own behaviour component. The
 * firepit is put together separately and holds four of the item templates, which it looks up while
 * it is being built, so those paths have to be registered by then.
 */
#include "actors/PhysicsLayers.h"
#include "actors/SortingLayers.h"
#include "actors/Tags.h"
#include "authored/WorldContent.h"
#include "content/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "world/ExpEntity.h"
#include "world/MapItem.h"
#include "world/MapPickItem.h"

#include <string>

namespace cf {

namespace {

// A small flying thing the collector takes: tag, layer, body, trigger, picture.
eng::GameObject* buildPickable(eng::Scene& scene, const std::string& name, std::string_view tag, int layer,
                               const char* sprite, float size) {
    // size is the side of the square trigger, and the shadow's place and scale follow from it. The
    // picture keeps its own scale, so changing size alone does not change how large the sprite is
    // drawn.
    eng::GameObject* root = scene.createObject(name);
    root->setTag(std::string(tag));
    root->setLayer(layer);
    root->addComponent<eng::RigidBody2D>();
    auto* box = root->addComponent<eng::BoxCollider2D>();
    box->setSize({size, size});
    box->setCollisionMask(PhysicsLayers::pickupMask);
    eng::GameObject* shadow = scene.createObject("shadow", &root->transform());
    shadow->transform().setLocalPosition({0.0f, -size * 0.45f, 0.0f});
    // For a 0.45 item the scale is 1.08 by 0.72, which gives a shadow 0.54 wide, a fifth wider
    // than the trigger.
    shadow->transform().setLocalScale({size * 2.4f, size * 1.6f, 1.0f}); // the picture is 0.5 wide
    auto* shadowSprite = shadow->addComponent<eng::SpriteRenderer>();
    shadowSprite->sprite = eng::SpriteAtlas::get("fx_shadow");
    shadowSprite->sortingLayer = SortingLayers::MapDecor;
    eng::GameObject* picture = scene.createObject("sprite", &root->transform());
    auto* renderer = picture->addComponent<eng::SpriteRenderer>();
    renderer->sprite = eng::SpriteAtlas::get(sprite);
    // Over the dying, under the living bodies' bands.
    renderer->sortingLayer = SortingLayers::BulletGround;
    renderer->sortingOrder = 50;
    return root;
}

struct PickKind {
    MapPickItemID id;
    const char* sprite;
};

// One entry makes one registered item: a new MapPickItemID needs a line here, or registerPickups
// adds no builder for its path.
constexpr PickKind kPickKinds[] = {
    {MapPickItemID::JiTui, "pick_jitui"},
    {MapPickItemID::XiangLian, "pick_xianglian"},
    {MapPickItemID::XiYinQi, "pick_xiyinqi"},
    {MapPickItemID::JinBi, "pick_jinbi"},
    {MapPickItemID::XiaoQianDai, "pick_xiaoqiandai"},
    {MapPickItemID::DaQianDai, "pick_daqiandai"},
    {MapPickItemID::SanYeCao, "pick_sanyecao"},
    {MapPickItemID::Box, "pick_box"},
};

} // namespace

std::string gemPath(int size) { return "Prefab/Exp" + std::to_string(size); }

std::string pickPath(MapPickItemID id) { return "Prefab/Pick_" + enumToString(id); }

void registerPickups() {
    const char* gems[] = {"gem_small", "gem_medium", "gem_large"};
    for (int size = 1; size <= 3; ++size) {
        const char* sprite = gems[size - 1];
        // Captured by value, because the loop variables and the gems array end with this function
        // while the builder is kept. The sprite names are string literals, so the copied pointer
        // stays good.
        eng::Resources::add(gemPath(size), [size, sprite](eng::Scene& scene) {
            // The trigger grows with the gem: 0.28, 0.34 and 0.40 for sizes 1 to 3.
            eng::GameObject* gem = buildPickable(scene, "Exp" + std::to_string(size), Tags::Exp, PhysicsLayers::Exp,
                                                 sprite, 0.22f + 0.06f * static_cast<float>(size));
            gem->addComponent<ExpEntity>();
            return gem;
        });
    }
    for (const PickKind& kind : kPickKinds) {
        eng::Resources::add(pickPath(kind.id), [kind](eng::Scene& scene) {
            const float size = kind.id == MapPickItemID::Box ? 0.7f : 0.45f;
            eng::GameObject* pick = buildPickable(scene, "Pick_" + enumToString(kind.id), Tags::PickItem,
                                                  PhysicsLayers::PickItem, kind.sprite, size);
            // The items share one component class, so the id is what tells them apart at run time.
            pick->addComponent<MapPickItem>()->id = kind.id;
            return pick;
        });
    }
    eng::Resources::add(kFirepitPath, [](eng::Scene& scene) {
        eng::GameObject* pit = scene.createObject("Firepit");
        pit->setTag(std::string(Tags::MapItem));
        pit->setLayer(PhysicsLayers::MapItem);
        auto* box = pit->addComponent<eng::BoxCollider2D>();
        box->setSize({0.6f, 0.8f});
        // Half the height as offset makes the box stand on the object's origin and reach from 0 to
        // 0.8 above it.
        box->setOffset({0.0f, 0.4f});
        box->setCollisionMask(PhysicsLayers::mapItemMask);
        auto* renderer = pit->addComponent<eng::SpriteRenderer>();
        renderer->sprite = eng::SpriteAtlas::get("firepit");
        renderer->sortingLayer = SortingLayers::Default;
        renderer->sortingOrder = 5000;
        auto* item = pit->addComponent<MapItem>();
        item->jiTuiTemplate = eng::Resources::load(pickPath(MapPickItemID::JiTui));
        item->xiYinQiTemplate = eng::Resources::load(pickPath(MapPickItemID::XiYinQi));
        item->crossTemplate = eng::Resources::load(pickPath(MapPickItemID::XiangLian));
        item->jinBiTemplate = eng::Resources::load(pickPath(MapPickItemID::JinBi));
        return pit;
    });
}

} // namespace cf
