/*
 * Turns a rig's name into a tree of sprite objects plus the keyframe clips that move them.
 * rigParts supplies the part list, from the atlas or as one fallback part, and buildRigBody passes
 * that same list to the object creation and to dataFor. Objects and timelines therefore carry the
 * same part names, and the suffix of a name decides how the part moves. Skeleton data is kept in
 * function statics and shared by all bodies of one rig and kind, so it outlives the animations
 * that point to it.
 */
#include "authored/RigBodies.h"

#include "actors/SortingLayers.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

#include <map>
#include <memory>

namespace cf {

namespace {

bool endsWith(std::string_view text, std::string_view suffix) {
    // The size test must come first: for a shorter text the unsigned subtraction would wrap round
    // and substr would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

eng::SkeletonData::SpriteLookup atlasLookup() {
    return [](std::string_view name) { return eng::SpriteAtlas::get(name); };
}

// Keys of one looping clip: the value at 0, at half time and back at the end.
template <class V>
void swing(eng::Channel<V>& channel, float duration, V rest, V peak) {
    // The first and last keys are equal, so the loop closes without a jump.
    channel.keys = {{0.0f, rest}, {duration * 0.5f, peak}, {duration, rest}};
}
template <class V>
void swing4(eng::Channel<V>& channel, float duration, V a, V b) {
    // Starts at one extreme instead of at rest: 18 and -18 over 0.5 s give 18 at 0, -18 at 0.25 s
    // and 18 again at 0.5 s.
    channel.keys = {{0.0f, a}, {duration * 0.5f, b}, {duration, a}};
}

// Walking: legs and arms swing against each other, the body bobs; a rig
// without legs waddles.
void addWalkKeys(eng::AnimationClip& clip, const std::vector<RigPartDef>& parts, float duration) {
    // Needs a pass of its own, because the body may stand before the legs in the list and its keys
    // depend on the answer.
    bool hasLegs = false;
    for (const RigPartDef& p : parts)
        if (endsWith(p.name, "_leg_front") || endsWith(p.name, "_leg_back")) hasLegs = true;
    for (const RigPartDef& p : parts) {
        eng::PartTimeline& t = clip.timeline(p.name);
        // Front and back leg get opposite signs, and each arm opposes the leg of its own side, so
        // at time 0 the front leg is at 18 degrees and the front arm at -14.
        if (endsWith(p.name, "_leg_front")) swing4(t.rotation, duration, 18.0f, -18.0f);
        if (endsWith(p.name, "_leg_back")) swing4(t.rotation, duration, -18.0f, 18.0f);
        if (endsWith(p.name, "_arm_front")) swing4(t.rotation, duration, -14.0f, 14.0f);
        if (endsWith(p.name, "_arm_back")) swing4(t.rotation, duration, 14.0f, -14.0f);
        if (endsWith(p.name, "_body") || endsWith(p.name, "_head") || endsWith(p.name, "_crown") ||
            endsWith(p.name, "_weapon")) {
            // Two bobs per cycle, one for each step: in a 0.5 s walk the peaks fall at 0.125 s and
            // 0.375 s, midway between the extremes of the legs.
            t.position.keys = {{0.0f, {0.0f, 0.0f}},
                               {duration * 0.25f, {0.0f, 0.04f}},
                               {duration * 0.5f, {0.0f, 0.0f}},
                               {duration * 0.75f, {0.0f, 0.04f}},
                               {duration, {0.0f, 0.0f}}};
            // The tilt goes to one side on the first bob and to the other on the second, with a
            // slight squash on both. The single "_body" part of a rig missing from the atlas ends
            // up here too.
            if (!hasLegs && endsWith(p.name, "_body")) {
                t.rotation.keys = {{0.0f, 0.0f},
                                   {duration * 0.25f, 6.0f},
                                   {duration * 0.5f, 0.0f},
                                   {duration * 0.75f, -6.0f},
                                   {duration, 0.0f}};
                t.scale.keys = {{0.0f, {1.0f, 1.0f}},
                                {duration * 0.25f, {1.05f, 0.95f}},
                                {duration * 0.5f, {1.0f, 1.0f}},
                                {duration * 0.75f, {1.05f, 0.95f}},
                                {duration, {1.0f, 1.0f}}};
            }
        }
    }
    clip.duration = duration;
}

// Only body, head and crown get keys; limbs and weapon have none in this clip. The peak comes at
// 0.6 s, half the duration.
void addStandbyKeys(eng::AnimationClip& clip, const std::vector<RigPartDef>& parts) {
    const float duration = 1.2f;
    for (const RigPartDef& p : parts) {
        if (endsWith(p.name, "_body"))
            swing(clip.timeline(p.name).scale, duration, eng::Vec2{1, 1}, eng::Vec2{1.02f, 1.04f});
        if (endsWith(p.name, "_head") || endsWith(p.name, "_crown"))
            swing(clip.timeline(p.name).position, duration, eng::Vec2{0, 0}, eng::Vec2{0, 0.03f});
    }
    clip.duration = duration;
}

// `parts` is read only on the first call for a rig and kind; later calls return the cached clips
// whatever list they pass. The reference stays valid because entries are never erased and each one
// owns its data on the heap.
const eng::SkeletonData& dataFor(std::string_view rig, RigKind kind, const std::vector<RigPartDef>& parts) {
    static std::map<std::string, std::unique_ptr<eng::SkeletonData>, std::less<>> cache;
    // The kind belongs in the key since the two kinds have different clip sets: the same rig as
    // hero and as monster needs two entries.
    const std::string key = std::string(rig) + (kind == RigKind::Hero ? "#hero" : "#monster");
    auto found = cache.find(key);
    if (found != cache.end()) return *found->second;
    auto data = std::make_unique<eng::SkeletonData>(std::string(rig), atlasLookup());
    if (kind == RigKind::Hero) {
        eng::AnimationClip walk{"walk"};
        addWalkKeys(walk, parts, 0.5f);
        data->addClip(std::move(walk));
        eng::AnimationClip standby{"standby"};
        addStandbyKeys(standby, parts);
        data->addClip(std::move(standby));
        // The attack overlay: the front arm (and the weapon) kicks up and back.
        eng::AnimationClip wuqi{"wuqi"};
        wuqi.duration = 0.3f;
        bool any = false;
        for (const RigPartDef& p : parts)
            if (endsWith(p.name, "_arm_front") || endsWith(p.name, "_weapon")) {
                // A fast kick and a slower return: -50 degrees is reached after 0.08 s, and the
                // remaining 0.22 s lead back to 0, where the clip ends.
                wuqi.timeline(p.name).rotation.keys = {{0.0f, 0.0f}, {0.08f, -50.0f}, {0.3f, 0.0f}};
                any = true;
            }
        // Without a front arm or weapon the last part in the list, the frontmost one, squashes
        // instead, so the attack still shows. The empty check guards back().
        if (!any && !parts.empty())
            wuqi.timeline(parts.back().name).scale.keys = {{0.0f, {1, 1}}, {0.08f, {1.08f, 0.95f}}, {0.3f, {1, 1}}};
        data->addClip(std::move(wuqi));
    } else {
        // The art faces left: "right_walk" turns the flip object round.
        for (const char* side : {"left_walk", "right_walk"}) {
            eng::AnimationClip clip{side};
            addWalkKeys(clip, parts, 0.6f);
            // Both clips write the flip scale, -1 for "right_walk" and 1 for "left_walk", so that
            // changing from right to left undoes the mirroring. One key is enough as the value
            // holds for the whole clip.
            clip.timeline("flip").scale.keys = {{0.0f, {side[0] == 'r' ? -1.0f : 1.0f, 1.0f}}};
            clip.timeline("flip").scale.interpolation = eng::Interpolation::Stepped;
            data->addClip(std::move(clip));
        }
        eng::AnimationClip standby{"standby"};
        addStandbyKeys(standby, parts);
        data->addClip(std::move(standby));
    }
    // Taken before the move below, which leaves `data` null.
    const eng::SkeletonData& ref = *data;
    cache.emplace(key, std::move(data));
    return ref;
}

} // namespace

std::vector<RigPartDef> rigParts(std::string_view rig) {
    std::vector<RigPartDef> parts;
    const eng::SpriteAtlas& atlas = eng::SpriteAtlas::shared();
    // An atlas that isn't loaded, an unknown rig and a rig without parts all end in the
    // single-part fallback below.
    if (const eng::RigInfo* info = atlas.loaded() ? atlas.rig(rig) : nullptr) {
        for (const eng::RigPartInfo& p : info->parts)
            parts.push_back({p.name, p.sprite, p.joint.x, p.joint.y, p.order});
        if (!parts.empty()) return parts;
    }
    // The "_body" suffix matters: it is what lets the walk and standby clips find something to
    // move in a rig made of one picture.
    parts.push_back({std::string(rig) + "_body", std::string(rig), 0.0f, 0.0f, 0});
    return parts;
}

RigSize rigSize(std::string_view rig) {
    const eng::SpriteAtlas& atlas = eng::SpriteAtlas::shared();
    if (!atlas.loaded()) return {};
    // The manifest's size wins if its width is positive; next comes the size of the composed
    // sprite, and failing both the defaults of RigSize.
    if (const eng::RigInfo* info = atlas.rig(rig); info && info->size.x > 0.0f) return {info->size.x, info->size.y};
    const eng::Sprite* composed = atlas.find(rig);
    if (!composed) return {};
    const eng::Vec2 size = composed->worldSize();
    return {size.x, size.y};
}

// The parts hang under "flip" and not directly under "display", so one scale key mirrors the whole
// body, joint positions included.
RigBody buildRigBody(eng::Scene& scene, eng::Transform& parent, std::string_view rig, RigKind kind) {
    const std::vector<RigPartDef> parts = rigParts(rig);
    eng::GameObject* display = scene.createObject("display", &parent);
    eng::GameObject* flip = scene.createObject("flip", &display->transform());
    for (const RigPartDef& p : parts) {
        eng::GameObject* part = scene.createObject(p.name, &flip->transform());
        part->transform().setLocalPosition({p.x, p.y, 0.0f});
        auto* sprite = part->addComponent<eng::SpriteRenderer>();
        sprite->sprite = eng::SpriteAtlas::get(p.sprite);
        sprite->sortingLayer = SortingLayers::Default;
        sprite->sortingOrder = p.order;
    }
    auto* anim = display->addComponent<eng::SkeletonAnimation>();
    // The clips are made from the same list as the objects above, which keeps timeline names and
    // object names in step.
    anim->setSkeletonData(&dataFor(rig, kind, parts));
    return {display, anim};
}

eng::SkeletonAnimation* buildHitEffect(eng::Scene& scene, eng::Transform& parent, float height) {
    // Built on the first call and shared by every hit effect; being static, it outlives the
    // animations that hold its address.
    static const eng::SkeletonData data = [] {
        eng::SkeletonData d("aida", atlasLookup());
        eng::AnimationClip aida{"aida", 0.3f};
        eng::PartTimeline& spark = aida.timeline("spark");
        // The spark pops to 1.1 within 0.1 s and then grows slowly to 1.3, while the alpha falls
        // to 0 exactly at the clip's end.
        spark.scale.keys = {{0.0f, {0.4f, 0.4f}}, {0.1f, {1.1f, 1.1f}}, {0.3f, {1.3f, 1.3f}}};
        spark.color.keys = {{0.0f, eng::Color{1, 1, 1, 1}}, {0.3f, eng::Color{1, 1, 1, 0}}};
        spark.rotation.keys = {{0.0f, 0.0f}, {0.3f, 40.0f}};
        d.addClip(std::move(aida));
        return d;
    }();
    eng::GameObject* effect = scene.createObject("aida", &parent);
    // Halfway up the body: a height of 0.8 puts the effect 0.4 above the parent's origin.
    effect->transform().setLocalPosition({0.0f, height * 0.5f, 0.0f});
    eng::GameObject* spark = scene.createObject("spark", &effect->transform());
    auto* sprite = spark->addComponent<eng::SpriteRenderer>();
    sprite->sprite = eng::SpriteAtlas::get("fx_hit");
    sprite->sortingLayer = SortingLayers::Effect;
    auto* anim = effect->addComponent<eng::SkeletonAnimation>();
    anim->setSkeletonData(&data);
    // The object starts inactive, so the caller has to activate it through the returned animation
    // before it can be seen.
    effect->setActive(false);
    return anim;
}

} // namespace cf
