/*
 * Builds the arena map as a tree of objects and registers its builder under the path "Map/map1".
 * buildArena makes the root with its MapManager, then hangs the ground, the camera outline, the
 * walls and obstacles, the monster registry, the spawn points and the firepits under it, handing
 * each manager the objects it works with. The chosen map id changes the pictures and, through
 * their sizes, the obstacles' boxes; every position is the same on each map. Monster and firepit
 * templates are loaded while the tree is built, so they have to be registered before the map is
 * made.
 */
#include "actors/PhysicsLayers.h"
#include "actors/SortingLayers.h"
#include "actors/Tags.h"
#include "actors/Wall.h"
#include "authored/WeaponTemplates.h"
#include "authored/WorldContent.h"
#include "content/MonsterConfig.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "world/MapItemManager.h"
#include "world/MapManager.h"
#include "world/MonsterCreateManager.h"
#include "world/MonsterManager.h"
#include "world/MonsterWaveManager.h"
#include "world/TiledSprite.h"

#include <string>

namespace cf {

namespace {

// The arena: a square of ground 48 units across, walled in by a band 1.5
// units thick. The camera's outline is the walls' outer edge, so the view
// stops with the wall band at the screen's edge, or, at the top, at the
// lower edge of the run's display: what shows behind the display there is
// the top wall's masonry going on upwards (drawn only; it blocks nothing).
constexpr float kInner = 24.0f;
constexpr float kWall = 1.5f;
// 25.5: half the side of the ground and of the camera's outline.
constexpr float kOuter = kInner + kWall;
// Enough for a display covering 60 % of a 10-unit-high view.
constexpr float kTopWallDrawnAbove = 6.0f;

// The word completes the sprite names "ground_", "wall_" and "obstacle_<look>_<kind>", so a new
// look needs a picture for each of them. An id without a case of its own gets the grassland.
const char* lookOf(MapId id) {
    switch (id) {
    case MapId::Library:
        return "library";
    case MapId::Desert:
        return "desert";
    case MapId::Snow:
        return "snow";
    case MapId::Cave:
        return "cave";
    case MapId::Factory:
        return "factory";
    default:
        return "grassland";
    }
}

// `drawnAbove`: world units of the wall's look above its blocking box.
void addWall(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Vec2 centre, eng::Vec2 size,
             const std::string& sprite, float tileScale, float drawnAbove = 0.0f) {
    eng::GameObject* wall = scene.createObject(name, &parent);
    wall->setTag(std::string(Tags::Wall));
    wall->setLayer(PhysicsLayers::Wall);
    wall->transform().setLocalPosition({centre.x, centre.y, 0.0f});
    // The index behind Wall::lineCast finds only objects that carry this component. It measures
    // box and layer at the first probe, so the collider may follow here, but nothing may probe
    // before the wall is complete.
    wall->addComponent<Wall>();
    auto* box = wall->addComponent<eng::BoxCollider2D>();
    box->setSize(size);
    box->setCollisionMask(PhysicsLayers::wallMask);
    auto* tiles = wall->addComponent<TiledSprite>();
    tiles->sprite = eng::SpriteAtlas::get(sprite);
    // Relative to the wall's centre, and stretched upwards only. For the top wall, 1.5 high with 6
    // drawn above, the picture runs from -0.75 to 6.75 while the box ends at 0.75.
    tiles->area = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y + drawnAbove};
    tiles->tileScale = tileScale;
    tiles->sortingLayer = SortingLayers::MapDecor;
    tiles->sortingOrder = 10;
}

// Rocks, crates and shelves (by look) that stop everyone, placed around
// the middle so that the start stays open.
struct Obstacle {
    float x, y;
    int kind; // 1..3
};
// The nearest to the middle stands at (-6, 5), about 7.8 units away; no coordinate passes 19.5,
// well inside the walls at 24.
constexpr Obstacle kObstacles[] = {
    {-6.0f, 5.0f, 1},   {7.0f, 6.5f, 2},    {-8.5f, -6.0f, 3},   {5.5f, -7.5f, 1},
    {-15.0f, 13.0f, 2}, {15.5f, 14.0f, 3},  {-16.0f, -12.5f, 1}, {16.0f, -15.0f, 2},
    {0.5f, 15.5f, 3},   {-1.0f, -16.0f, 2}, {-19.0f, 1.5f, 3},   {19.5f, -1.0f, 1},
    {10.5f, 19.0f, 1},  {-10.5f, 19.5f, 3}, {-11.0f, -19.0f, 2}, {11.5f, -19.5f, 3},
};

void addObstacle(eng::Scene& scene, eng::Transform& parent, const Obstacle& o, const std::string& look) {
    eng::GameObject* rock = scene.createObject("obstacle", &parent);
    rock->setTag(std::string(Tags::Wall));
    rock->setLayer(PhysicsLayers::Wall);
    rock->transform().setLocalPosition({o.x, o.y, 0.0f});
    rock->addComponent<Wall>();
    const eng::Sprite* sprite = eng::SpriteAtlas::get("obstacle_" + look + "_" + std::to_string(o.kind));
    // Without a sprite the obstacle still blocks, with a box worked out from this stand-by size.
    eng::Vec2 size = sprite ? sprite->worldSize() : eng::Vec2{1.2f, 1.0f};
    auto* box = rock->addComponent<eng::BoxCollider2D>();
    // The foot of the picture blocks; its top overlaps what walks behind it.
    box->setSize({size.x * 0.8f, size.y * 0.45f});
    // The box spans 0.025 to 0.475 of the picture's height above the object's origin. A picture
    // 1.2 by 1.0 gets a box 0.96 wide and 0.45 high.
    box->setOffset({0.0f, size.y * 0.25f});
    box->setCollisionMask(PhysicsLayers::wallMask);
    auto* renderer = rock->addComponent<eng::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingLayer = SortingLayers::Default;
    // The lower an obstacle stands, the higher its order, so it is drawn over those further up.
    // The cast drops the fraction: y = 6.5 gives 9399 and y = -7.5 gives 10699.
    renderer->sortingOrder = 9999 - 100 * static_cast<int>(o.y);
}

constexpr eng::Vec2 kFirepits[] = {{-4.0f, -3.0f},  {4.5f, 3.5f},  {-11.0f, 8.0f}, {12.0f, -9.0f},
                                   {-13.0f, -5.0f}, {9.0f, 12.0f}, {-3.0f, 11.0f}, {2.0f, -12.0f}};

// Appends to `side` in the order of the numbers in the names, "top0", "top1" and so on. The points
// are given no position here.
void addSpawnSide(eng::Scene& scene, eng::Transform& parent, const char* name, int count,
                  std::vector<MonsterCreateManager*>& side) {
    for (int i = 0; i < count; ++i) {
        eng::GameObject* point = scene.createObject(std::string(name) + std::to_string(i), &parent);
        side.push_back(point->addComponent<MonsterCreateManager>());
    }
}

eng::GameObject* buildArena(eng::Scene& scene) {
    const GameManager* gm = GameManager::instance();
    // With no GameManager the map is still built, as grassland.
    const std::string look = lookOf(gm ? gm->mapId : MapId::Grassland);

    eng::GameObject* root = scene.createObject("map1");
    auto* map = root->addComponent<MapManager>();

    eng::GameObject* ground = scene.createObject("ground", &root->transform());
    auto* tiles = ground->addComponent<TiledSprite>();
    tiles->sprite = eng::SpriteAtlas::get("ground_" + look);
    // Reaches under the wall band to its outer edge, 51 by 51 units.
    tiles->area = {-kOuter, -kOuter, 2 * kOuter, 2 * kOuter};
    tiles->sortingLayer = SortingLayers::Ground;

    // The camera's outline; not a physics shape, so it is left disabled.
    eng::GameObject* outline = scene.createObject("outline", &root->transform());
    auto* bounds = outline->addComponent<eng::BoxCollider2D>();
    bounds->setSize({2 * kOuter, 2 * kOuter});
    bounds->setEnabled(false);
    map->mapCollider2D = bounds;

    eng::GameObject* walls = scene.createObject("walls", &root->transform());
    const std::string wallSprite = "wall_" + look;
    const float mid = kInner + kWall * 0.5f;
    // The band's centre line is at 24.75, so each wall runs from 24 to 25.5. Top and bottom are 51
    // long and take the corners; left and right are 48 long and fit between them, so the boxes
    // meet without a gap or an overlap.
    addWall(scene, walls->transform(), "top", {0, mid}, {2 * kOuter, kWall}, wallSprite, 1.0f, kTopWallDrawnAbove);
    addWall(scene, walls->transform(), "bottom", {0, -mid}, {2 * kOuter, kWall}, wallSprite, 1.0f);
    addWall(scene, walls->transform(), "left", {-mid, 0}, {kWall, 2 * kInner}, wallSprite, 1.0f);
    addWall(scene, walls->transform(), "right", {mid, 0}, {kWall, 2 * kInner}, wallSprite, 1.0f);
    for (const Obstacle& o : kObstacles) addObstacle(scene, walls->transform(), o, look);

    eng::GameObject* monsters = scene.createObject("MonsterManager", &root->transform());
    auto* registry = monsters->addComponent<MonsterManager>();
    // One template for each row of the config, kept with its id, so a new row also needs a body
    // registered under its monsterPath.
    for (const MonsterInfo& row : MonsterConfig::list())
        registry->monsterTemplateList.push_back({row.id, eng::Resources::load(monsterPath(row.id))});

    eng::GameObject* waves = scene.createObject("MonsterWaveManager", &root->transform());
    auto* scheduler = waves->addComponent<MonsterWaveManager>();
    scheduler->blockingLayer = PhysicsLayers::blocking;
    addSpawnSide(scene, waves->transform(), "top", 4, scheduler->topMCList);
    addSpawnSide(scene, waves->transform(), "bottom", 4, scheduler->bottomMCList);
    addSpawnSide(scene, waves->transform(), "left", 7, scheduler->leftMCList);
    addSpawnSide(scene, waves->transform(), "right", 7, scheduler->rightMCList);

    eng::GameObject* items = scene.createObject("MapItemManager", &root->transform());
    auto* itemManager = items->addComponent<MapItemManager>();
    itemManager->mapItemTemplate = eng::Resources::load(kFirepitPath);
    // Picked-up things get a parent of their own beside the manager, so they are not mixed with
    // the firepits, which become the manager's children below.
    itemManager->pickItemContent = scene.createObject("pickItemContent", &root->transform());
    for (eng::Vec2 at : kFirepits)
        scene.instantiate(itemManager->mapItemTemplate, {at.x, at.y, 0.0f}, &items->transform());
    attachBulletManager(*root);
    return root;
}

} // namespace

// The look is read from the GameManager each time buildArena runs, not at registration, so the map
// id has to be set before the map is made.
void registerArenaMap() { eng::Resources::add("Map/map1", buildArena); }

} // namespace cf
