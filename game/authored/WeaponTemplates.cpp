/*
 * Builds the game's weapons, bullets and trail puffs in code and registers the builders with
 * eng::Resources under path strings. A builder receives a scene, assembles a root object with its
 * components and children, wires the behaviour's pointers to them and returns the root. The pieces
 * refer to one another by path: a weapon builder loads its bullet template and a straight bullet's
 * builder loads its trail puff, so a path must be spelled the same where it is registered and
 * where it is loaded. registerWeaponTemplates sets up the paths; attachWeaponSlots then loads the
 * weapon ones for the hero.
 */
#include "authored/WeaponTemplates.h"
#include "content/EnumTable.h"

#include "actors/PhysicsLayers.h"
#include "actors/SortingLayers.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/AK47FM.h"
#include "weapons/AttackBox.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletShadow.h"
#include "weapons/DamascusKnifeFM.h"
#include "weapons/FireManagerControl.h"
#include "weapons/HandGrenade.h"
#include "weapons/HandGrenadeFM.h"
#include "weapons/Intercoms.h"
#include "weapons/IntercomsFM.h"
#include "weapons/LightningRod.h"
#include "weapons/LightningRodFM.h"
#include "weapons/M1911FM.h"
#include "weapons/MagneticFieldGenerator.h"
#include "weapons/MagneticFieldGeneratorFM.h"
#include "weapons/ShadowManager.h"
#include "weapons/TeslaCoil.h"
#include "weapons/TeslaCoilFM.h"
#include "weapons/Type70BazookaFM.h"

#include <string>

namespace cf {
namespace {

const eng::Sprite* sprite(std::string_view name) { return eng::SpriteAtlas::get(name); }

// The effect clips, one library per effect (shared by every copy).
const eng::SkeletonData& slashData() {
    // The lambda runs once, on the first call. setSkeletonData is given this object's address,
    // which static lifetime keeps valid.
    static const eng::SkeletonData data = [] {
        eng::SkeletonData d("daoguang", &sprite);
        eng::AnimationClip clip{"daoguang", 0.3f};
        // The name matches the child sprite object that addKnifeSide creates; rename both
        // together. The reference points into clip, so the keys must be filled in before clip is
        // moved into the library.
        eng::PartTimeline& slash = clip.timeline("slash");
        slash.scale.keys = {{0.0f, {0.55f, 0.7f}}, {0.08f, {1.05f, 1.0f}}, {0.3f, {1.15f, 1.05f}}};
        slash.color.keys = {{0.0f, {1, 1, 1, 0.9f}}, {0.1f, {1, 1, 1, 1}}, {0.3f, {1, 1, 1, 0}}};
        d.addClip(std::move(clip));
        return d;
    }();
    return data;
}

const eng::SkeletonData& blastData() {
    static const eng::SkeletonData data = [] {
        eng::SkeletonData d("baozha1", &sprite);
        eng::AnimationClip clip{"baozha1", 0.55f};
        eng::PartTimeline& blast = clip.timeline("blast");
        // Picture k starts at 0.1 * (k - 1): weapon_blast_1 at 0, weapon_blast_5 at 0.4. The last
        // one has until 0.55, during which the colour keys below fade alpha from 0.9 to 0.
        for (int k = 1; k <= 5; ++k)
            blast.sprite.push_back({0.1f * static_cast<float>(k - 1), "weapon_blast_" + std::to_string(k)});
        blast.color.keys = {{0.0f, {1, 1, 1, 1}}, {0.4f, {1, 1, 1, 0.9f}}, {0.55f, {1, 1, 1, 0}}};
        d.addClip(std::move(clip));
        return d;
    }();
    return data;
}

const eng::SkeletonData& fireData() {
    static const eng::SkeletonData data = [] {
        eng::SkeletonData d("huo", &sprite);
        eng::AnimationClip clip{"huo", 0.36f};
        eng::PartTimeline& fire = clip.timeline("fire");
        // Three pictures start at 0, 0.12 and 0.24, so in a clip of 0.36 they get an equal 0.12
        // apiece. The sprite names count from 1, hence k + 1.
        for (int k = 0; k < 3; ++k)
            fire.sprite.push_back({0.12f * static_cast<float>(k), "weapon_huo_" + std::to_string(k + 1)});
        d.addClip(std::move(clip));
        return d;
    }();
    return data;
}

// Puts the renderer on a new child object, so the picture can be switched apart from its parent. A
// null spriteName leaves the renderer empty; the bullets that do this also set lookStem and
// lookRenderer.
eng::SpriteRenderer* addSprite(eng::Scene& scene, eng::GameObject& parent, const char* name, const char* spriteName,
                               int layer, int order = 0) {
    eng::GameObject* o = scene.createObject(name, &parent.transform());
    auto* r = o->addComponent<eng::SpriteRenderer>();
    r->sprite = spriteName ? sprite(spriteName) : nullptr;
    r->sortingLayer = layer;
    r->sortingOrder = order;
    return r;
}

// A bullet's root: the physics layer, a moving body and a trigger of the
// given shape with the given collision mask, and the behaviour.
template <class B, class Shape>
B* bulletRoot(eng::Scene& scene, const char* name, Shape*& shape, eng::GameObject*& root,
              uint32_t mask = PhysicsLayers::bulletMask) {
    // root and shape are out parameters: the caller passes them in as null and sizes the shape
    // after this returns, since the collider does not exist before. B must have rb2D, box2D and
    // id, and box2D must accept a pointer to the Shape used.
    root = scene.createObject(name);
    root->setLayer(PhysicsLayers::Bullet);
    auto* body = root->addComponent<eng::RigidBody2D>();
    shape = root->addComponent<Shape>();
    shape->setCollisionMask(mask);
    auto* b = root->addComponent<B>();
    b->rb2D = body;
    b->box2D = shape;
    b->id = name;
    return b;
}

void addTrail(eng::Scene& scene, eng::GameObject& root, const char* shadowPath) {
    auto* trail = scene.createObject("trail", &root.transform())->addComponent<ShadowManager>();
    trail->shadowTemplate = eng::Resources::load(shadowPath);
    trail->dis = 0.12f; // puffs a little apart: a trail, not a smear
}

// The lambda keeps a copy of the spriteName pointer, not of the text, so the name must outlive the
// registration; string literals do.
void registerShadow(const char* path, const char* spriteName) {
    eng::Resources::add(path, [spriteName](eng::Scene& scene) {
        eng::GameObject* o = scene.createObject("shadow");
        auto* shadow = o->addComponent<BulletShadow>();
        auto* r = o->addComponent<eng::SpriteRenderer>();
        r->sprite = sprite(spriteName);
        r->sortingLayer = SortingLayers::Bullet;
        // One below the default order of 0 that a straight bullet's display uses on the same
        // layer, so puffs lie behind the bullet.
        r->sortingOrder = -1;
        shadow->spr = r;
        return o;
    });
}

// A straight-flying bullet with its tiered picture and its hit rule.
void registerStraightBullet(const char* path, const char* name, const char* stem, eng::Vec2 box, float lifetime,
                            const char* trailPath, HitRule rule) {
    // The capture copies box, lifetime and rule, but only the pointers of name, stem and
    // trailPath, so callers must pass strings that last, such as literals.
    eng::Resources::add(path, [=](eng::Scene& scene) {
        eng::BoxCollider2D* shape = nullptr;
        eng::GameObject* root = nullptr;
        Bullet* b = bulletRoot<Bullet>(scene, name, shape, root, PhysicsLayers::shotMask);
        b->hitRule = rule;
        shape->setSize(box);
        b->disappearTime = lifetime;
        b->lookStem = stem;
        b->lookRenderer = addSprite(scene, *root, "display", nullptr, SortingLayers::Bullet);
        if (trailPath) addTrail(scene, *root, trailPath);
        return root;
    });
}

// A wide circle, 1.6 across, drawn on the ground layer. Orders there stack the burning fire at 2,
// this field at 3, the lightning flash at 4 and the blast at 6.
eng::GameObject* buildTeslaCoil(eng::Scene& scene) {
    eng::CircleCollider2D* shape = nullptr;
    eng::GameObject* root = nullptr;
    auto* b = bulletRoot<TeslaCoil>(scene, "TeslaCoil", shape, root);
    shape->setRadius(0.8f);
    b->rotationBullet = true; // the field turns slowly
    b->rotationSpeed = 0.6f;
    b->lookStem = "weapon_coil";
    b->lookRenderer = addSprite(scene, *root, "display", nullptr, SortingLayers::BulletGround, 3);
    return root;
}

eng::GameObject* buildMagneticFieldGenerator(eng::Scene& scene) {
    eng::CircleCollider2D* shape = nullptr;
    eng::GameObject* root = nullptr;
    auto* b = bulletRoot<MagneticFieldGenerator>(scene, "MagneticFieldGenerator", shape, root);
    shape->setRadius(0.24f);
    b->lookStem = "weapon_magnet";
    b->lookRenderer = addSprite(scene, *root, "display", nullptr, SortingLayers::Bullet);
    return root;
}

// Has two visuals: a line on the root and a flash sprite on a child. The flash is stored twice, as
// an object and as lookRenderer, so the tiered picture belongs to the flash, not the line.
eng::GameObject* buildLightningRod(eng::Scene& scene) {
    eng::BoxCollider2D* shape = nullptr;
    eng::GameObject* root = nullptr;
    auto* b = bulletRoot<LightningRod>(scene, "LightningRod", shape, root);
    shape->setSize({0.5f, 0.5f}); // x the range: 0.5 to 2 units across
    auto* line = root->addComponent<eng::LineRenderer>();
    line->sortingLayer = SortingLayers::Bullet;
    line->sortingOrder = 5;
    b->lineRenderer = line;
    eng::SpriteRenderer* flash = addSprite(scene, *root, "flash", nullptr, SortingLayers::BulletGround, 4);
    b->flash = &flash->gameObject();
    b->lookStem = "weapon_bolt_hit";
    b->lookRenderer = flash;
    return root;
}

// The grenade's picture and its explosion are separate children of the root, with a pointer to
// each, so one can be hidden and the other shown while the root and its collider stay. The
// explosion starts inactive.
eng::GameObject* buildHandGrenade(eng::Scene& scene) {
    eng::CircleCollider2D* shape = nullptr;
    eng::GameObject* root = nullptr;
    auto* b = bulletRoot<HandGrenade>(scene, "HandGrenade", shape, root);
    shape->setRadius(0.18f);
    b->rotationBullet = true;
    b->rotationSpeed = 2.5f;
    b->lookStem = "weapon_grenade";
    b->lookRenderer = addSprite(scene, *root, "display", nullptr, SortingLayers::Bullet);
    b->display = &b->lookRenderer->gameObject();
    eng::GameObject* boom = scene.createObject("boom", &root->transform());
    auto* anim = boom->addComponent<eng::SkeletonAnimation>();
    anim->setSkeletonData(&blastData());
    addSprite(scene, *boom, "blast", "weapon_blast_1", SortingLayers::BulletGround, 6);
    boom->setActive(false);
    b->boomDisplay = anim;
    return root;
}

// Laid out like the grenade: a display child for the falling object and an inactive smog child for
// the fire, whose sprite object is named after the "fire" timeline.
eng::GameObject* buildIntercoms(eng::Scene& scene) {
    eng::BoxCollider2D* shape = nullptr;
    eng::GameObject* root = nullptr;
    auto* b = bulletRoot<Intercoms>(scene, "Intercoms", shape, root);
    shape->setSize({1.2f, 0.75f}); // the burning zone at range 1
    b->rotationSpeed = 6.0f;       // spins while it falls
    b->lookStem = "weapon_intercom";
    b->lookRenderer = addSprite(scene, *root, "display", nullptr, SortingLayers::Bullet);
    b->display = &b->lookRenderer->gameObject();
    eng::GameObject* smog = scene.createObject("smog", &root->transform());
    auto* anim = smog->addComponent<eng::SkeletonAnimation>();
    anim->setSkeletonData(&fireData());
    addSprite(scene, *smog, "fire", "weapon_huo_1", SortingLayers::BulletGround, 2);
    smog->setActive(false);
    b->smog = anim;
    return root;
}

// The bullet paths here are the ones registerWeaponTemplates passes on. Straight shots share one
// builder and differ by arguments; the others need their own assembly.
void registerBullets() {
    registerShadow("Bullet/ShadowEmber", "weapon_trail_ember");
    registerShadow("Bullet/ShadowSmoke", "weapon_trail_smoke");
    // Straight shots stop at walls and rocks; the lifetime ends those that
    // leave the screen over open ground.
    // AK-47 and pistol bullets stop in the first monster (the AK-47's pushed
    // half as far, away from the bullet; the pistol's away from the hero) and
    // break firepits on their way; a rocket passes through penetrateAmount
    // monsters or firepits, pushing each away from itself.
    using Push = HitRule::Push;
    registerStraightBullet("Bullet/AK47", "AK47", "weapon_ak47", {0.32f, 0.12f}, 2.0f, "Bullet/ShadowEmber",
                           {.push = Push::FromBullet, .pushScale = 0.5f, .breaksMapItems = true});
    registerStraightBullet("Bullet/M1911", "M1911", "weapon_pistol", {0.18f, 0.18f}, 1.5f, "Bullet/ShadowEmber",
                           {.push = Push::FromHero, .breaksMapItems = true});
    registerStraightBullet("Bullet/Type70Bazooka", "Type70Bazooka", "weapon_rocket", {0.55f, 0.25f}, 12.0f,
                           "Bullet/ShadowSmoke",
                           {.push = Push::FromBullet, .breaksMapItems = true, .penetrates = true});
    eng::Resources::add("Bullet/TeslaCoil", &buildTeslaCoil);
    eng::Resources::add("Bullet/MagneticFieldGenerator", &buildMagneticFieldGenerator);
    eng::Resources::add("Bullet/LightningRod", &buildLightningRod);
    eng::Resources::add("Bullet/HandGrenade", &buildHandGrenade);
    eng::Resources::add("Bullet/Intercoms", &buildIntercoms);
}

// One side of the knife: the hit area (scaled by the range) holding the
// slash effect, which is mirrored per slash.
void addKnifeSide(eng::Scene& scene, eng::GameObject& fm, const char* name, float x,
                  eng::Ref<eng::SkeletonAnimation>& anim, eng::Ref<eng::SpriteRenderer>& renderer,
                  eng::Ref<AttackBox>& box) {
    eng::GameObject* area = scene.createObject(name, &fm.transform());
    area->setLayer(PhysicsLayers::Bullet);
    area->transform().setLocalPosition({x, 0.35f, 0});
    auto* trigger = area->addComponent<eng::BoxCollider2D>();
    // With the collider centred on the area, x of -0.75 and 0.75 give spans of -1.45 to -0.05 and
    // 0.05 to 1.45 at scale 1, so the two sides do not overlap. Vertically, 0.35 with height 0.7
    // covers 0 to 0.7.
    trigger->setSize({1.4f, 0.7f});
    trigger->setCollisionMask(PhysicsLayers::bulletMask);
    auto* attack = area->addComponent<AttackBox>();
    attack->b2d = trigger;
    box = attack;
    // A child of the area, so scaling the area for range enlarges the slash picture along with the
    // hit box.
    eng::GameObject* effect = scene.createObject("daoguang", &area->transform());
    auto* skeleton = effect->addComponent<eng::SkeletonAnimation>();
    skeleton->setSkeletonData(&slashData());
    renderer = addSprite(scene, *effect, "slash", "weapon_slash", SortingLayers::Bullet, 2);
    renderer->color = {1, 1, 1, 0}; // unseen until the first slash
    anim = skeleton;
    effect->setActive(false);
}

using W = FireManagerType;

// Each weapon's behaviour template, by resource path.
constexpr EnumTable<FireManagerType, const char*> kWeaponPaths{{
    {W::DamascusKnife, "Weapon/DamascusKnifeFM"},
    {W::TeslaCoil, "Weapon/TeslaCoilFM"},
    {W::LightningRod, "Weapon/LightningRodFM"},
    {W::MagneticFieldGenerator, "Weapon/MagneticFieldGeneratorFM"},
    {W::M1911, "Weapon/M1911FM"},
    {W::Type70Bazooka, "Weapon/Type70BazookaFM"},
    {W::Intercoms, "Weapon/IntercomsFM"},
    {W::AK47, "Weapon/AK47FM"},
    {W::HandGrenade, "Weapon/HandGrenadeFM"},
}};
// enumCount includes Non, hence the minus one: nine rows against ten names. A new weapon type
// without a row stops the build here.
static_assert(kWeaponPaths.rows() == enumCount<FireManagerType>() - 1, "every weapon but Non has a template");

// F is the behaviour class and type selects the path; the compiler does not tie the two together,
// so a call must pair them correctly.
template <class F>
void registerWeapon(FireManagerType type, const char* bulletPath) {
    const char* path = kWeaponPaths[type];
    eng::Resources::add(path, [=](eng::Scene& scene) {
        eng::GameObject* o = scene.createObject(path);
        auto* fm = o->addComponent<F>();
        fm->type = type;
        // The bullet is loaded when the weapon is built, not when it is registered. The knife
        // passes null: it hits through its two attack boxes.
        fm->bulletTemplate = bulletPath ? eng::Resources::load(bulletPath) : nullptr;
        // For other F the compiler discards this branch, so their classes need not have the
        // knife's left and right members.
        if constexpr (std::is_same_v<F, DamascusKnifeFM>) {
            addKnifeSide(scene, *o, "left", -0.75f, fm->leftAnim, fm->meshRendererLeft, fm->leftBox);
            addKnifeSide(scene, *o, "right", 0.75f, fm->rightAnim, fm->meshRendererRight, fm->rightBox);
        }
        return o;
    });
}

} // namespace

// Call this before loading a weapon or bullet path, attachWeaponSlots included.
void registerWeaponTemplates() {
    registerBullets();
    registerWeapon<DamascusKnifeFM>(W::DamascusKnife, nullptr);
    registerWeapon<TeslaCoilFM>(W::TeslaCoil, "Bullet/TeslaCoil");
    registerWeapon<LightningRodFM>(W::LightningRod, "Bullet/LightningRod");
    registerWeapon<MagneticFieldGeneratorFM>(W::MagneticFieldGenerator, "Bullet/MagneticFieldGenerator");
    registerWeapon<M1911FM>(W::M1911, "Bullet/M1911");
    registerWeapon<Type70BazookaFM>(W::Type70Bazooka, "Bullet/Type70Bazooka");
    registerWeapon<IntercomsFM>(W::Intercoms, "Bullet/Intercoms");
    registerWeapon<AK47FM>(W::AK47, "Bullet/AK47");
    registerWeapon<HandGrenadeFM>(W::HandGrenade, "Bullet/HandGrenade");
}

// Loads the weapon templates by walking the path table, so a new row reaches the hero without a
// change here. Non has no row and gets no template.
void attachWeaponSlots(eng::GameObject& hero) {
    auto* slots = hero.addComponent<FireManagerControl>();
    slots->player = &hero;
    kWeaponPaths.forEach([&](FireManagerType type, const char* path) {
        slots->fireManagerTemplates.set(type, eng::Resources::load(path));
    });
}

// Takes the scene from content, so the manager is created in the same scene as its parent.
void attachBulletManager(eng::GameObject& content) {
    eng::Scene& scene = content.scene();
    scene.createObject("BulletManager", &content.transform())->addComponent<BulletManager>();
}

} // namespace cf
