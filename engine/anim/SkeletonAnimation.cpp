#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSystem.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {
namespace {

// Frame sums drift a hair below exact clip lengths (60 frames of 1/60 s
// fall just short of 1 s); within this much of an end, the end counts as
// reached, so a clip ends on the frame a person counting frames expects.
constexpr float kTimeSlack = 1e-5f;
// A frame never spans more loops than this in practice; the cap only keeps
// a clip of almost no length from flooding the event list.
constexpr int kMaxLoopsPerFrame = 16;
constexpr float kLoopsBeforeRebase = 64.0f;

// Whether a clip's time is ever rebased: a loop of some length (written as
// a negation of "not a loop or no length", so that a NaN length rebases as
// it always has).
bool loopRebases(bool loop, float duration) { return !(!loop || duration <= 0.0f); }

// Whether a rebasing clip's time has run kLoopsBeforeRebase loops, and then
// the whole loops to take off it (seconds).
bool rebaseDue(float time, float duration, float& whole) {
    if (time < duration * kLoopsBeforeRebase) return false;
    whole = std::floor(time / duration) * duration;
    return true;
}

const std::string kNoName;

// Calls a callback that may replace or drop itself while it runs: it is
// moved out for the call and put back unless something else took its place.
template <class Callback, class... Args>
void callSafely(Callback& slot, Args&&... args) {
    Callback running = std::move(slot);
    slot = nullptr;
    running(std::forward<Args>(args)...);
    if (!slot) slot = std::move(running);
}

} // namespace

// ---- handle ----

bool TrackEntry::valid() const {
    SkeletonAnimation* owner = _owner.get();
    return owner && owner->entryOf(_slot, _generation);
}

const std::string& TrackEntry::name() const {
    SkeletonAnimation* owner = _owner.get();
    auto* entry = owner ? owner->entryOf(_slot, _generation) : nullptr;
    return entry ? entry->clip->name : kNoName;
}

TrackEntry& TrackEntry::onComplete(std::function<void()> action) {
    SkeletonAnimation* owner = _owner.get();
    if (owner) owner->catchUp(); // a listener from now on: the frames before it are played unheard
    if (auto* entry = owner ? owner->entryOf(_slot, _generation) : nullptr) entry->onComplete = std::move(action);
    return *this;
}

// ---- component ----

void SkeletonAnimation::onEnable() { scene().system<SkeletonSystem>().add(*this); }

void SkeletonAnimation::onDisable() {
    // The parts keep the pose they had when play stopped, as if posed every frame.
    pose(); // after the frames it coasted through
    ENG_ASSERT(!_coasting, "posing ends coasting");
    if (auto* system = scene().findSystem<SkeletonSystem>()) system->remove(*this);
}

Skeleton& SkeletonAnimation::skeleton() {
    catchUp();
    ensureBound();
    pose();
    return _skeleton;
}

void SkeletonAnimation::pose() {
    catchUp();
    if (!_poseOwed) return;
    _poseOwed = false;
    const Pose owed = _owedKept ? _owed : currentPose();
    _owedKept = false;
    for (int i = 0; i < owed.count; ++i) {
        const PoseStep& step = owed.steps[static_cast<size_t>(i)];
        _skeleton.apply(*step.clip, step.time);
    }
}

void SkeletonAnimation::keepOwedPose() {
    if (!_poseOwed || _owedKept) return;
    _owed = currentPose();
    _owedKept = true;
}

void SkeletonAnimation::setSkeletonData(const SkeletonData* data) {
    catchUp();
    _skeletonData = data;
}

void SkeletonAnimation::setTimeScale(float scale) {
    catchUp();
    _timeScale = scale;
}

void SkeletonAnimation::setOnComplete(CompleteListener listener) {
    catchUp();
    _onComplete = std::move(listener);
}

void SkeletonAnimation::setOnEvent(EventListener listener) {
    catchUp();
    _onEvent = std::move(listener);
}

void SkeletonAnimation::catchUp() {
    if (!_coasting) return;
    if (auto* system = scene().findSystem<SkeletonSystem>()) system->catchUp(*this);
}

bool SkeletonAnimation::mayCoast() const {
    // Replayed later, such a frame does exactly what it does now: nothing
    // but the times move (no hand-over, no notice, no pose written) and
    // ensureBound has nothing left to bind.
    return _boundData && _boundData == _skeletonData && _skeleton.boundCount() >= _boundData->partNames().size() &&
           !_skeleton.hasScreenParts() && !swapsSprites() && !_owedKept && !mayHandOver() && !heard() &&
           _retired.empty() && _notices.empty();
}

void SkeletonAnimation::coastThrough(const float* frameDts, size_t frames) {
    // advance() in this state, frame by frame: ensureBound finds nothing to
    // do, no owed pose is kept (nothing may hand over), no notice is
    // gathered (nobody listens), no pose is written (no picture swaps, no
    // interface parts) and every track's current entry, which has nothing
    // queued and no wait, adds the frame's dt x speed to its time, then
    // keeps it small. Tracks do not read one another, so track by track,
    // frame by frame in each, gives the same sums to the bit.
    //
    // The time is summed in a local, with keepLoopTimeSmall's test worked
    // out once per track (nothing in the loop writes the clip, the loop flag
    // or the queued entry): written through the entry, every frame's sum
    // waited on a store and a reload of the clip's length (the compiler
    // cannot tell the time from the frames' dts or the length). The same
    // operations in the same order: the same bits.
    if (frames == 0) return;
    const float speed = std::max(_timeScale, 0.0f);
    for (int slot : _tracks) {
        if (slot < 0) continue;
        Entry& e = _entries[static_cast<size_t>(slot)];
        const float duration = e.clip->duration;
        const bool rebases = loopRebases(e.loop, duration);
        float time = e.time;
        for (size_t k = 0; k < frames; ++k) {
            const float scaled = frameDts[k] * speed; // as advance works it out
            time = time + scaled;                     // as advanceTrack adds it
            float whole;
            if (rebases && rebaseDue(time, duration, whole)) { // as keepLoopTimeSmall does
                time -= whole;
                if (e.next >= 0) _entries[static_cast<size_t>(e.next)].start -= whole;
            }
        }
        e.time = time;
        e.fresh = false;
    }
    _poseOwed = true;
}

bool SkeletonAnimation::heard() const {
    if (_onEvent || _onComplete) return true;
    for (const Entry& e : _entries)
        if (e.live && e.onComplete) return true;
    return false;
}

bool SkeletonAnimation::ensureBound() {
    if (_skeletonData != _boundData) {
        // The owed pose belongs to the old parts; entries of the old library
        // no longer belong to these parts.
        pose();
        clearTracks();
        _skeleton.clear();
        _boundData = _skeletonData;
    }
    if (!_boundData) return false;
    if (_skeleton.boundCount() < _boundData->partNames().size()) {
        pose(); // before the new parts exist: it never reached them
        _skeleton.bind(gameObject(), *_boundData);
    }
    return true;
}

const AnimationClip* SkeletonAnimation::clipFor(int track, std::string_view name) {
    // Messages are built only on failure: plays happen every few frames.
    auto complain = [&](const std::string& why) {
        logWarning("SkeletonAnimation: " + gameObject().name() + " " + why + " \"" + std::string(name) + "\"");
    };
    if (track < 0 || track >= kMaxTracks) {
        complain("has no track " + std::to_string(track) + " for");
        return nullptr;
    }
    if (!ensureBound()) {
        complain("has no skeleton data to play");
        return nullptr;
    }
    const AnimationClip* clip = _boundData->findClip(name);
    if (!clip) complain("(" + _boundData->name() + ") has no animation");
    return clip;
}

int SkeletonAnimation::newEntry(const AnimationClip& clip, bool loop) {
    int slot;
    if (_freeEntries.empty()) {
        slot = static_cast<int>(_entries.size());
        _entries.emplace_back();
    } else {
        slot = _freeEntries.back();
        _freeEntries.pop_back();
    }
    Entry& e = _entries[static_cast<size_t>(slot)];
    e.clip = &clip;
    e.loop = loop;
    e.live = true;
    e.fresh = true;
    e.wait = 0.0f;
    e.start = 0.0f;
    e.time = 0.0f;
    e.next = -1;
    e.onComplete = nullptr;
    return slot;
}

void SkeletonAnimation::freeChain(int first) {
    for (int slot = first; slot >= 0;) {
        Entry& e = _entries[static_cast<size_t>(slot)];
        int next = e.next;
        e.live = false;
        ++e.generation;
        e.next = -1;
        e.onComplete = nullptr; // never the running one: notices move it out first
        _freeEntries.push_back(slot);
        slot = next;
    }
}

SkeletonAnimation::Entry* SkeletonAnimation::entryOf(int slot, uint32_t generation) {
    if (slot < 0 || static_cast<size_t>(slot) >= _entries.size()) return nullptr;
    Entry& e = _entries[static_cast<size_t>(slot)];
    return e.live && e.generation == generation ? &e : nullptr;
}

TrackEntry SkeletonAnimation::setAnimation(int track, std::string_view name, bool loop) {
    catchUp();
    const AnimationClip* clip = clipFor(track, name);
    if (!clip) return {};
    if (_tracks.size() <= static_cast<size_t>(track)) _tracks.resize(static_cast<size_t>(track) + 1, -1);
    keepOwedPose();
    freeChain(_tracks[static_cast<size_t>(track)]);
    int slot = newEntry(*clip, loop);
    _tracks[static_cast<size_t>(track)] = slot;
    return TrackEntry(*this, slot, _entries[static_cast<size_t>(slot)].generation);
}

TrackEntry SkeletonAnimation::addAnimation(int track, std::string_view name, bool loop, float delay) {
    catchUp();
    const AnimationClip* clip = clipFor(track, name);
    if (!clip) return {};
    if (_tracks.size() <= static_cast<size_t>(track)) _tracks.resize(static_cast<size_t>(track) + 1, -1);
    keepOwedPose();
    int slot = newEntry(*clip, loop);
    int& current = _tracks[static_cast<size_t>(track)];
    if (current < 0) {
        current = slot;
        _entries[static_cast<size_t>(slot)].wait = std::max(delay, 0.0f);
        return TrackEntry(*this, slot, _entries[static_cast<size_t>(slot)].generation);
    }
    int last = current;
    while (_entries[static_cast<size_t>(last)].next >= 0) last = _entries[static_cast<size_t>(last)].next;
    Entry& previous = _entries[static_cast<size_t>(last)];
    float duration = previous.clip->duration;
    float end;
    if (duration <= 0.0f)
        end = previous.time;
    else if (!previous.loop)
        end = std::max(duration, previous.time);
    else
        end = duration * (std::floor((previous.time + kTimeSlack) / duration) + 1.0f); // the loop it is in
    previous.next = slot;
    _entries[static_cast<size_t>(slot)].start = std::max(end + delay, 0.0f);
    return TrackEntry(*this, slot, _entries[static_cast<size_t>(slot)].generation);
}

void SkeletonAnimation::setToSetupPose() {
    catchUp();
    if (!ensureBound()) return;
    _poseOwed = false; // the setup pose overwrites every value it would have written
    _owedKept = false;
    _skeleton.setToSetupPose();
}

void SkeletonAnimation::clearTrack(int track) {
    catchUp();
    if (track < 0 || track >= kMaxTracks) {
        logWarning("SkeletonAnimation: " + gameObject().name() + " has no track " + std::to_string(track) +
                   " to clear");
        return;
    }
    if (static_cast<size_t>(track) >= _tracks.size()) return;
    keepOwedPose();
    freeChain(_tracks[static_cast<size_t>(track)]);
    _tracks[static_cast<size_t>(track)] = -1;
}

void SkeletonAnimation::clearTracks() {
    catchUp();
    keepOwedPose();
    for (int& current : _tracks) {
        freeChain(current);
        current = -1;
    }
}

const std::string& SkeletonAnimation::currentName(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) return kNoName;
    int slot = _tracks[static_cast<size_t>(track)];
    return slot < 0 ? kNoName : _entries[static_cast<size_t>(slot)].clip->name;
}

void SkeletonAnimation::advance(float dt) {
    if (!ensureBound()) return;
    float scaled = dt * std::max(_timeScale, 0.0f);
    // Only a queued or waiting entry can change which clips play inside
    // advanceTrack; the owed pose is kept before such a frame, as before a
    // play or a clear. Otherwise the clips stay and it is dropped below.
    if (_poseOwed && !_owedKept && mayHandOver()) keepOwedPose();
    // Nobody listening: no notice is worth gathering.
    const bool listened = heard();
    for (size_t track = 0; track < _tracks.size(); ++track) advanceTrack(static_cast<int>(track), scaled, listened);
    // A pose of the same clips writes every value the owed one would have,
    // so that one may be dropped; other clips leave some values as the owed
    // pose set them, so it is written first. An owed pose not kept has the
    // clips playing now and swaps no pictures (those are posed at once).
    if (_owedKept) {
        if (_owed.swapsSprites || !sameClips(_owed, currentPose())) pose();
        _owedKept = false;
    }
    _poseOwed = true;
    if (_skeleton.hasScreenParts() || swapsSprites()) pose();
    deliverNotices();
}

bool SkeletonAnimation::mayHandOver() const {
    for (int slot : _tracks) {
        if (slot < 0) continue;
        const Entry& e = _entries[static_cast<size_t>(slot)];
        if (e.next >= 0 || e.wait > 0.0f) return true;
    }
    return false;
}

bool SkeletonAnimation::swapsSprites() const {
    for (int slot : _tracks) {
        if (slot < 0) continue;
        const Entry& e = _entries[static_cast<size_t>(slot)];
        if (e.wait <= 0.0f && e.clip->swapsSprites) return true;
    }
    return false;
}

void SkeletonAnimation::advanceTrack(int track, float dt, bool listened) {
    int slot = _tracks[static_cast<size_t>(track)];
    if (slot < 0) return;
    Entry& first = _entries[static_cast<size_t>(slot)];
    if (first.wait > 0.0f) {
        first.wait -= dt;
        if (first.wait > 0.0f) return;
        dt = -first.wait; // the part of this frame after the wait
        first.wait = 0.0f;
    }
    // Hand over to queued entries as play passes their start, carrying the
    // rest of the frame into each, so queued clips keep exact time.
    for (;;) {
        Entry& e = _entries[static_cast<size_t>(slot)];
        float end = e.time + dt;
        int next = e.next;
        if (next < 0 || end < _entries[static_cast<size_t>(next)].start - kTimeSlack) {
            if (listened) noteProgress(track, slot, e.time, end);
            e.fresh = false;
            e.time = end;
            keepLoopTimeSmall(e);
            return;
        }
        float handover = std::max(_entries[static_cast<size_t>(next)].start, e.time);
        if (listened) noteProgress(track, slot, e.time, handover);
        e.fresh = false;
        e.time = handover;
        e.next = -1;
        _retired.push_back(slot); // freed after this frame's notices
        _tracks[static_cast<size_t>(track)] = next;
        dt = std::max(end - handover, 0.0f);
        slot = next;
    }
}

void SkeletonAnimation::keepLoopTimeSmall(Entry& e) {
    // A loop left running for hours (a menu screen) would lose float
    // precision; whole loops change nothing, so drop them now and then,
    // shifting the queued entry's start with them.
    float duration = e.clip->duration;
    float whole;
    if (!loopRebases(e.loop, duration) || !rebaseDue(e.time, duration, whole)) return;
    e.time -= whole;
    if (e.next >= 0) _entries[static_cast<size_t>(e.next)].start -= whole;
}

void SkeletonAnimation::noteProgress(int track, int slot, float from, float to) {
    Entry& e = _entries[static_cast<size_t>(slot)];
    const AnimationClip& clip = *e.clip;
    const float duration = clip.duration;
    const bool fresh = e.fresh;
    e.fresh = false;
    const uint32_t generation = e.generation;
    // On the first advance events keyed at 0 are due too.
    const float after = fresh ? -1.0f : from;

    if (e.loop && duration > 0.0f) {
        int firstLoop = static_cast<int>(std::floor(std::max(after, 0.0f) / duration));
        int lastLoop = std::min(static_cast<int>(std::floor(to / duration)), firstLoop + kMaxLoopsPerFrame);
        for (int loop = firstLoop; loop <= lastLoop; ++loop) {
            for (const ClipEvent& event : clip.events) {
                float at = static_cast<float>(loop) * duration + event.time;
                if (event.time <= duration && at > after && at <= to)
                    _notices.push_back({false, track, slot, generation, &event.name});
            }
        }
    } else {
        for (const ClipEvent& event : clip.events)
            if (event.time <= duration && event.time > after && event.time <= to)
                _notices.push_back({false, track, slot, generation, &event.name});
    }

    bool completed;
    if (duration <= 0.0f) {
        completed = fresh; // a clip without length completes on its first frame, once
    } else if (!e.loop) {
        float threshold = duration - kTimeSlack;
        completed = from < threshold && to >= threshold;
    } else {
        completed = std::floor((to + kTimeSlack) / duration) > std::floor((from + kTimeSlack) / duration);
    }
    if (completed) _notices.push_back({true, track, slot, generation, &clip.name});
}

SkeletonAnimation::Pose SkeletonAnimation::currentPose() const {
    Pose result;
    for (int slot : _tracks) {
        if (slot < 0) continue;
        const Entry& e = _entries[static_cast<size_t>(slot)];
        if (e.wait > 0.0f) continue;
        float duration = e.clip->duration;
        float local = 0.0f;
        if (duration > 0.0f) local = e.loop ? std::fmod(e.time, duration) : std::min(e.time, duration);
        result.steps[static_cast<size_t>(result.count++)] = {e.clip, local};
        result.swapsSprites = result.swapsSprites || e.clip->swapsSprites;
    }
    return result;
}

bool SkeletonAnimation::sameClips(const Pose& a, const Pose& b) {
    if (a.count != b.count) return false;
    for (int i = 0; i < a.count; ++i)
        if (a.steps[static_cast<size_t>(i)].clip != b.steps[static_cast<size_t>(i)].clip) return false;
    return true;
}

void SkeletonAnimation::deliverNotices() {
    // Callbacks may play, queue and clear (which only frees on-track
    // entries); notices are only added while advancing, never here.
    for (size_t i = 0; i < _notices.size(); ++i) {
        const Notice notice = _notices[i];
        if (!notice.complete) {
            if (_onEvent) callSafely(_onEvent, notice.track, *notice.name);
            continue;
        }
        if (Entry* entry = entryOf(notice.entry, notice.generation); entry && entry->onComplete) {
            std::function<void()> running = std::move(entry->onComplete);
            entry->onComplete = nullptr;
            running();
            // Put it back for the next loop unless the entry ended or got a new one meanwhile.
            if (Entry* still = entryOf(notice.entry, notice.generation); still && !still->onComplete)
                still->onComplete = std::move(running);
        }
        if (_onComplete) callSafely(_onComplete, notice.track, *notice.name);
    }
    _notices.clear();
    for (int slot : _retired) freeChain(slot);
    _retired.clear();
}

} // namespace eng
