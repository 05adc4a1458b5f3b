/*
 * Turns part names into scene objects and writes poses onto them. bind fills _parts in the order
 * of the data's part names, so a timeline's partIndex selects its part directly and both sides
 * must keep that order. It also records a setup pose for each part it finds, and apply computes
 * from that pose rather than from what the object currently holds, so applying the same clip and
 * time twice gives the same result. Until bind has run, apply and setToSetupPose find no parts and
 * write nothing.
 */
#include "engine/anim/Skeleton.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace eng {
namespace {

// Depth first: a match deep below the first child wins over a second child of that name. The
// starting transform itself is not tested.
Transform* findByName(Transform& under, std::string_view name) {
    for (Transform* child : under.children()) {
        if (child->gameObject().name() == name) return child;
        if (Transform* deeper = findByName(*child, name)) return deeper;
    }
    return nullptr;
}

Transform* findPart(Transform& root, std::string_view name) {
    if (Transform* byPath = root.find(name)) return byPath;
    return findByName(root, name);
}

// Needs a part with an object. Without a tint or sprite slot the pose keeps white and null, which
// writePose then skips.
PartPose recordPose(const SkeletonPart& part) {
    const Transform& t = part.object->transform();
    PartPose pose;
    pose.position = t.localPosition();
    pose.rotation = t.localRotation();
    pose.scale = t.localScale();
    if (part.tint) pose.color = part.tint.get();
    if (part.sprite) pose.sprite = part.sprite.get();
    return pose;
}

void writePose(const SkeletonPart& part, const PartPose& pose) {
    Transform& t = part.object->transform();
    t.setLocalPosition(pose.position);
    t.setLocalRotation(pose.rotation);
    t.setLocalScale(pose.scale);
    if (part.tint) part.tint.set(pose.color);
    if (part.sprite) part.sprite.set(pose.sprite);
}

// The sprite key in force at `time`: the last one at or before it, or none.
const SpriteKey* spriteKeyAt(const std::vector<SpriteKey>& keys, float time) {
    // Needs keys sorted by time. With keys at 0, 0.5 and 1, time 0.7 finds the key at 1 and steps
    // back to 0.5; a time before the first key gives null.
    auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const SpriteKey& key) { return t < key.time; });
    return after == keys.begin() ? nullptr : &*(after - 1);
}

} // namespace

void Skeleton::bind(GameObject& root, const SkeletonData& data) {
    const auto& names = data.partNames();
    for (size_t i = _parts.size(); i < names.size(); ++i) {
        // Added before the search so that a missing part still takes up its index; otherwise all
        // later parts would shift against the timelines.
        SkeletonPart& part = _parts.emplace_back();
        Transform* found = findPart(root.transform(), names[i]);
        if (!found) {
            logWarning("Skeleton: " + root.name() + " has no part \"" + names[i] + "\" for " + data.name());
            continue;
        }
        GameObject& object = found->gameObject();
        part.object = &object;
        if (object.getComponent<RectTransform>()) _screenParts = true;
        part.tint = TintTarget::find(object);
        part.sprite = SpriteSlot::find(object);
        part.setup = recordPose(part);
        if (const PartSetup* stated = data.setupOf(static_cast<int>(i))) {
            part.setup.position = stated->position;
            part.setup.rotation = stated->rotation;
            part.setup.scale = stated->scale;
            part.setup.color = stated->color;
            // Found with a null sprite means the setup asks for no picture; not found keeps the
            // picture recorded from the object.
            if (auto sprite = data.setupSpriteOf(static_cast<int>(i)); sprite.found) part.setup.sprite = sprite.sprite;
            writePose(part, part.setup);
        }
    }
}

const SkeletonPart* Skeleton::part(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _parts.size()) return nullptr;
    // The result points into _parts, so don't hold it across a clear or a bind that adds parts.
    const SkeletonPart& p = _parts[static_cast<size_t>(index)];
    return p.object ? &p : nullptr;
}

void Skeleton::setToSetupPose() {
    for (const SkeletonPart& part : _parts)
        if (part.object) writePose(part, part.setup);
}

void Skeleton::apply(const AnimationClip& clip, float time) {
    for (const PartTimeline& timeline : clip.parts) {
        const SkeletonPart* part = this->part(timeline.partIndex);
        if (!part) continue;
        Transform& t = part->object->transform();
        const PartPose& setup = part->setup;
        if (!timeline.position.empty()) {
            // Keys are offsets from the setup: setup x 10 with a key of 3 gives 13. Depth stays at
            // the setup's z.
            Vec2 offset = timeline.position.sample(time);
            t.setLocalPosition({setup.position.x + offset.x, setup.position.y + offset.y, setup.position.z});
        }
        if (!timeline.rotation.empty()) t.setLocalRotation(setup.rotation + timeline.rotation.sample(time));
        if (!timeline.scale.empty()) {
            // Scale keys multiply: setup 1.5 with a key of 2 gives 3.
            Vec2 factor = timeline.scale.sample(time);
            t.setLocalScale({setup.scale.x * factor.x, setup.scale.y * factor.y, setup.scale.z});
        }
        if (!timeline.color.empty() && part->tint) part->tint.set(timeline.color.sample(time));
        if (!timeline.sprite.empty() && part->sprite) {
            const SpriteKey* key = spriteKeyAt(timeline.sprite, time);
            // Before the first key, or when its sprite was not found, the current picture stays.
            if (key && key->found) part->sprite.set(key->resolved);
        }
    }
}

} // namespace eng
