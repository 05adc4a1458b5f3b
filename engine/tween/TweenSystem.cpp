/*
 * Moves values from start to end over game time and resolves the handles that steer this. The
 * creating functions take a record from begin and fill in its target and end value; animate hands
 * each live record to step, which waits out the delay, reads the start value and writes eased
 * progress until end writes the final one. Ending a tween raises its record's generation, so old
 * handles stop matching, but the slot becomes reusable only in animate's sweep.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <utility>

namespace eng {
namespace {

// Frame sums drift below exact durations (18 frames of 1/60 s add up to a
// hair under 0.3 s); this much slack lets such a tween end on the frame
// that a person counting frames expects.
constexpr float kEndSlack = 1e-5f;

struct LiveSystem {
    const TweenSystem* system;
    uint64_t serial;
};

// The tween systems alive in an engine context, with the serials that tell
// a system from a later one at the same address (a handle keeps both).
struct LiveSystems {
    std::vector<LiveSystem> list;
    // Starts at 1, so the serial 0 of a default-made handle matches no system.
    uint64_t nextSerial = 1;
};

LiveSystems& liveSystems(EngineContext& context) { return context.service<LiveSystems>(); }

Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
float lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

// `_context` is declared before `_serial`, so it is already bound when the serial is drawn from
// it.
TweenSystem::TweenSystem(Scene& scene) : _context(scene.context()), _serial(liveSystems(_context).nextSerial++) {
    liveSystems(_context).list.push_back({this, _serial});
    _playing.reserve(64);
    _free.reserve(64);
}

TweenSystem::~TweenSystem() {
    auto& systems = liveSystems(_context).list;
    // Once unlisted, this system can no longer be reached through its remaining handles.
    systems.erase(
        std::remove_if(systems.begin(), systems.end(), [this](const LiveSystem& s) { return s.system == this; }),
        systems.end());
}

// A handle is read in the current context: one from another context's
// system reads as finished.
TweenSystem* TweenSystem::resolve(TweenSystem* system, uint64_t serial) {
    // Only compares the address and never follows it, since the handle may have outlived its
    // system.
    for (const LiveSystem& s : liveSystems(EngineContext::current()).list)
        if (s.system == system && s.serial == serial) return system;
    return nullptr;
}

TweenSystem::Record* TweenSystem::recordOf(const Tween& handle) {
    if (handle._slot >= _records.size()) return nullptr;
    Record& r = _records[handle._slot];
    // A reused slot has a higher generation than its old handles, so they cannot reach the new
    // tween.
    return r.live && r.generation == handle._generation ? &r : nullptr;
}

Tween TweenSystem::begin(Property property, float seconds, Record*& out) {
    uint32_t slot;
    if (_free.empty()) {
        slot = static_cast<uint32_t>(_records.size());
        _records.emplace_back();
    } else {
        slot = _free.back();
        _free.pop_back();
    }
    // The generation is deliberately not reset, and the targets and the completion were already
    // emptied by retire. The caller still has to set the target and end value.
    Record& r = _records[slot];
    r.live = true;
    r.started = false;
    r.property = property;
    r.ease = Ease::Linear;
    r.delay = 0.0f;
    // A negative length counts as zero; such a tween ends in its first step past the delay.
    r.duration = std::max(seconds, 0.0f);
    r.elapsed = 0.0f;
    _playing.push_back(slot);
    out = &r;
    return Tween(*this, _serial, slot, r.generation);
}

Tween TweenSystem::scale(Transform& target, Vec3 to, float seconds) {
    Record* r = nullptr;
    Tween handle = begin(Property::Scale, seconds, r);
    r->object = &target.gameObject();
    r->toVec = to;
    return handle;
}

Tween TweenSystem::moveLocalY(Transform& target, float to, float seconds) {
    Record* r = nullptr;
    Tween handle = begin(Property::LocalY, seconds, r);
    r->object = &target.gameObject();
    r->toVec = {0.0f, to, 0.0f};
    return handle;
}

Tween TweenSystem::fade(const TintTarget& target, float toAlpha, float seconds) {
    if (!target) return {};
    Record* r = nullptr;
    Tween handle = begin(Property::Alpha, seconds, r);
    r->tint = target;
    // Only the alpha of this colour is read for a fade; the white is filler.
    r->toColor = eng::Color::white().withAlpha(toAlpha);
    return handle;
}

Tween TweenSystem::color(const TintTarget& target, eng::Color to, float seconds) {
    if (!target) return {};
    Record* r = nullptr;
    Tween handle = begin(Property::Color, seconds, r);
    r->tint = target;
    r->toColor = to;
    return handle;
}

void TweenSystem::animate(float dt) {
    // Tweens started by completions during this pass wait for the next frame.
    size_t count = _playing.size();
    for (size_t i = 0; i < count; ++i) {
        uint32_t slot = _playing[i];
        // Checked at the slot's turn, because a completion earlier in this pass may have killed
        // the tween.
        if (_records[slot].live) step(slot, dt);
    }
    // Sweep: retired slots leave the playing list exactly once, so a slot
    // is never pooled twice or reused while still listed.
    size_t kept = 0;
    // Compacts in place and keeps creation order: from slots 4, 7, 9 with 7 retired, the list
    // becomes 4, 9 and 7 goes to the free list.
    for (uint32_t slot : _playing) {
        if (_records[slot].live)
            _playing[kept++] = slot;
        else
            _free.push_back(slot);
    }
    _playing.resize(kept);
}

void TweenSystem::step(uint32_t slot, float dt) {
    Record& r = _records[slot];
    // Comes before any access to the target. Retiring directly, not through end, drops the
    // completion unrun.
    if (!targetAlive(r)) {
        retire(r);
        return;
    }
    if (!r.started) {
        if (r.delay > 0.0f) {
            r.delay -= dt;
            if (r.delay > 0.0f) return;
            // With 0.010 s of delay left and a frame of 0.016 s, the delay is now -0.006, so 0.006
            // s goes into the motion.
            dt = -r.delay; // the part of this frame after the wait
            r.delay = 0.0f;
        }
        readStart(r);
        r.started = true;
    }
    r.elapsed += dt;
    // Also catches a zero duration, so the division below has a positive divisor and its result
    // stays under 1.
    if (r.elapsed >= r.duration - kEndSlack) {
        end(slot, true);
        return;
    }
    write(r, applyEase(r.ease, r.elapsed / r.duration));
}

void TweenSystem::end(uint32_t slot, bool complete) {
    Record& r = _records[slot];
    if (!r.live) return;
    // Asked before retire, which clears the target.
    bool finishes = complete && targetAlive(r);
    if (finishes) writeEnd(r);
    std::function<void()> action = std::move(r.onComplete);
    // The tween is already over when its action runs, so killing its own handle there does nothing
    // and cannot run the action again.
    retire(r);
    // Last: the action may start or kill tweens (the deque keeps `r` valid,
    // but nothing here reads it any more).
    if (finishes && action) action();
}

void TweenSystem::retire(Record& r) {
    r.live = false;
    ++r.generation;
    r.object = nullptr;
    r.tint = {};
    // Frees what the callback captured now, not when the slot is reused; after a move its content
    // would be unspecified.
    r.onComplete = nullptr;
}

bool TweenSystem::targetAlive(const Record& r) {
    switch (r.property) {
    case Property::Scale:
    case Property::LocalY:
        return static_cast<bool>(r.object);
    case Property::Color:
    case Property::Alpha:
        return static_cast<bool>(r.tint);
    }
    return false;
}

void TweenSystem::readStart(Record& r) {
    switch (r.property) {
    case Property::Scale:
        r.fromVec = r.object->transform().localScale();
        break;
    case Property::LocalY:
        // Only y is stored, as the other axes are never blended.
        r.fromVec.y = r.object->transform().localPosition().y;
        break;
    case Property::Color:
    case Property::Alpha:
        r.fromColor = r.tint.get();
        break;
    }
}

void TweenSystem::write(Record& r, float progress) {
    switch (r.property) {
    case Property::Scale:
        r.object->transform().setLocalScale(lerp(r.fromVec, r.toVec, progress));
        break;
    case Property::LocalY: {
        Transform& t = r.object->transform();
        // Read afresh each frame, so that x and z changes made elsewhere during the tween survive.
        Vec3 p = t.localPosition();
        p.y = lerp(r.fromVec.y, r.toVec.y, progress);
        t.setLocalPosition(p);
        break;
    }
    case Property::Color:
        r.tint.set(eng::Color::lerp(r.fromColor, r.toColor, progress));
        break;
    case Property::Alpha:
        // Takes red, green and blue from the current colour, not from the start colour, so a fade
        // can overlap a colour tween and override only its alpha.
        r.tint.set(r.tint.get().withAlpha(lerp(r.fromColor.a, r.toColor.a, progress)));
        break;
    }
}

// Assigns the end values directly, because a + (b - a) * 1 can miss b by a rounding error.
void TweenSystem::writeEnd(Record& r) {
    switch (r.property) {
    case Property::Scale:
        r.object->transform().setLocalScale(r.toVec);
        break;
    case Property::LocalY: {
        Transform& t = r.object->transform();
        Vec3 p = t.localPosition();
        p.y = r.toVec.y;
        t.setLocalPosition(p);
        break;
    }
    case Property::Color:
        r.tint.set(r.toColor);
        break;
    case Property::Alpha:
        r.tint.set(r.tint.get().withAlpha(r.toColor.a));
        break;
    }
}

// The matchers capture nothing, so they pass as plain function pointers and the id travels beside
// them.
void TweenSystem::killMatching(bool (*matches)(const Record&, ObjectId), ObjectId target, bool complete) {
    // Completions may start new tweens (appended past `count`): those live on.
    size_t count = _playing.size();
    for (size_t i = 0; i < count; ++i) {
        uint32_t slot = _playing[i];
        // Ended tweens stay listed until the next animate, so they have to be skipped here.
        if (_records[slot].live && matches(_records[slot], target)) end(slot, complete);
    }
}

void TweenSystem::killTweensOf(const Transform& target, bool complete) {
    killMatching(
        [](const Record& r, ObjectId id) {
            // The property is tested first because a record has both an object and a tint, and
            // only the one for its property is set.
            return (r.property == Property::Scale || r.property == Property::LocalY) && r.object.id() == id;
        },
        target.gameObject().id(), complete);
}

void TweenSystem::killTweensOf(const TintTarget& target, bool complete) {
    killMatching(
        [](const Record& r, ObjectId id) {
            return (r.property == Property::Color || r.property == Property::Alpha) && r.tint.id() == id;
        },
        target.id(), complete);
}

size_t TweenSystem::playingCount() const {
    // The list's size would also count retired slots that await the sweep.
    return static_cast<size_t>(
        std::count_if(_playing.begin(), _playing.end(), [this](uint32_t slot) { return _records[slot].live; }));
}

// ---- handle ----

Tween& Tween::ease(Ease ease) {
    // Allowed in mid-motion too: the next step applies the new curve to the time already elapsed,
    // so the value may jump.
    if (TweenSystem* system = TweenSystem::resolve(_system, _systemSerial))
        if (auto* r = system->recordOf(*this)) r->ease = ease;
    return *this;
}

Tween& Tween::delay(float seconds) {
    // Sets the remaining wait anew and does not add to an earlier delay.
    if (TweenSystem* system = TweenSystem::resolve(_system, _systemSerial))
        if (auto* r = system->recordOf(*this); r && !r->started) r->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> action) {
    // Replaces an earlier action; if the tween has ended, the new one is dropped unrun.
    if (TweenSystem* system = TweenSystem::resolve(_system, _systemSerial))
        if (auto* r = system->recordOf(*this)) r->onComplete = std::move(action);
    return *this;
}

void Tween::kill(bool complete) {
    if (TweenSystem* system = TweenSystem::resolve(_system, _systemSerial))
        if (system->recordOf(*this)) system->end(_slot, complete);
}

bool Tween::isPlaying() const {
    TweenSystem* system = TweenSystem::resolve(_system, _systemSerial);
    // Already false inside the tween's own completion, since the record is retired first.
    return system && system->recordOf(*this) != nullptr;
}

} // namespace eng
