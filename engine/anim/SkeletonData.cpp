/*
 * Holds the part names, setup poses and clips that skeletons are bound to and play from. Adding a
 * part or clip turns its part names into indices and its sprite names into sprite pointers, so
 * playback needs neither lookup. _partNames and _parts grow together in internPart, which lets one
 * index serve both. Sprites that could not be found are tried again when setSpriteLookup supplies
 * another lookup.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace eng {
namespace {

template <class Value>
void sortKeys(Channel<Value>& channel) {
    std::stable_sort(channel.keys.begin(), channel.keys.end(),
                     [](const Key<Value>& a, const Key<Value>& b) { return a.time < b.time; });
}

} // namespace

SkeletonData::SkeletonData(std::string name, SpriteLookup spriteLookup)
    : _name(std::move(name)), _spriteLookup(std::move(spriteLookup)) {}

// Only sprites still unresolved are looked up again; those already found keep their pointer even
// if the new lookup would answer differently.
void SkeletonData::setSpriteLookup(SpriteLookup lookup) {
    _spriteLookup = std::move(lookup);
    for (AnimationClip& clip : _clips) resolve(clip);
    for (PartEntry& entry : _parts) resolve(entry);
}

int SkeletonData::partIndex(std::string_view part) const {
    for (size_t i = 0; i < _partNames.size(); ++i)
        if (_partNames[i] == part) return static_cast<int>(i);
    return -1;
}

// New names go at the end and existing indices never move, so a Skeleton bound earlier can simply
// append the parts it lacks.
int SkeletonData::internPart(std::string_view part) {
    int index = partIndex(part);
    if (index >= 0) return index;
    _partNames.emplace_back(part);
    _parts.emplace_back();
    return static_cast<int>(_partNames.size() - 1);
}

void SkeletonData::addPart(PartSetup setup) {
    PartEntry& entry = _parts[static_cast<size_t>(internPart(setup.part))];
    entry.setup = std::move(setup);
    // Cleared because resolve skips an entry already marked found, which would leave the previous
    // setup's sprite in place.
    entry.sprite = {};
    resolve(entry);
}

const AnimationClip& SkeletonData::addClip(AnimationClip clip) {
    if (clip.duration < 0.0f) {
        logWarning("SkeletonData: " + _name + " clip \"" + clip.name + "\" has a negative duration; using 0");
        clip.duration = 0.0f;
    }
    // Worked out from the timelines whatever the caller passed in. One sprite key is enough, even
    // if its sprite is never found.
    clip.swapsSprites = false;
    for (PartTimeline& timeline : clip.parts) {
        if (!timeline.sprite.empty()) clip.swapsSprites = true;
        timeline.partIndex = internPart(timeline.part);
        sortKeys(timeline.position);
        sortKeys(timeline.rotation);
        sortKeys(timeline.scale);
        sortKeys(timeline.color);
        // Playback searches these keys by time and needs them sorted. Stability decides ties: of
        // two keys at 0.5, the one added later stays last and is the one shown.
        std::stable_sort(timeline.sprite.begin(), timeline.sprite.end(),
                         [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    resolve(clip);
    for (AnimationClip& existing : _clips) {
        if (existing.name != clip.name) continue;
        logWarning("SkeletonData: " + _name + " has two clips named \"" + clip.name + "\"; the later one is kept");
        // Assigned in place, so the clip keeps its address and a pointer from an earlier findClip
        // now reads the new contents.
        existing = std::move(clip);
        return existing;
    }
    _clips.push_back(std::move(clip));
    return _clips.back();
}

const AnimationClip* SkeletonData::findClip(std::string_view name) const {
    for (const AnimationClip& clip : _clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

// Also null for a part known only because a clip names it; bind then keeps the object's own state
// as its setup.
const PartSetup* SkeletonData::setupOf(int partIndex) const {
    if (partIndex < 0 || static_cast<size_t>(partIndex) >= _parts.size()) return nullptr;
    const auto& setup = _parts[static_cast<size_t>(partIndex)].setup;
    return setup ? &*setup : nullptr;
}

SkeletonData::SetupSprite SkeletonData::setupSpriteOf(int partIndex) const {
    if (partIndex < 0 || static_cast<size_t>(partIndex) >= _parts.size()) return {};
    return _parts[static_cast<size_t>(partIndex)].sprite;
}

SkeletonData::SetupSprite SkeletonData::lookUp(const std::string& sprite, std::string_view where) {
    // An empty name is a valid answer, no picture, so it counts as found. A missing lookup or an
    // unknown name is logged and stays not found.
    if (sprite.empty()) return {nullptr, true};
    if (!_spriteLookup) {
        logWarning("SkeletonData: " + _name + " has no sprite lookup for \"" + sprite + "\" in " + std::string(where));
        return {};
    }
    const Sprite* found = _spriteLookup(sprite);
    if (!found)
        logWarning("SkeletonData: " + _name + " names unknown sprite \"" + sprite + "\" in " + std::string(where));
    return {found, found != nullptr};
}

void SkeletonData::resolve(AnimationClip& clip) {
    for (PartTimeline& timeline : clip.parts) {
        for (SpriteKey& key : timeline.sprite) {
            if (key.found) continue;
            SetupSprite s = lookUp(key.sprite, "clip \"" + clip.name + "\"");
            key.resolved = s.sprite;
            key.found = s.found;
        }
    }
}

void SkeletonData::resolve(PartEntry& entry) {
    // A setup that states no sprite stays not found, which tells bind to keep the object's
    // picture.
    if (!entry.setup || !entry.setup->sprite || entry.sprite.found) return;
    entry.sprite = lookUp(*entry.setup->sprite, "the setup of \"" + entry.setup->part + "\"");
}

} // namespace eng
