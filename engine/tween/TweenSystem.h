#pragma once
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Vec3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TintTarget.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace eng {

class EngineContext;

class Scene;
class Transform;

// Runs a scene's tweens in its animate phase, after update and the delayed
// calls, on game time: the run's pause flag belongs to the game, so tweens
// keep running while a run is paused (that is how paused screens animate),
// and also while their target's object is inactive. A tween whose target is
// destroyed stops silently (no end value, no onComplete).
//
// Tweens of the same property of the same target do not cancel each other:
// each writes its value every frame in creation order, so the newest wins
// while they overlap. killTweensOf stops them when that is wanted.
//
// Records are pooled: once the pool has grown to the busiest moment, making,
// running and ending tweens allocates nothing (an onComplete whose capture
// does not fit std::function's small buffer allocates when it is set).
// Most code uses the tween:: functions (Tweens.h), which find this system
// through the target's scene.
class TweenSystem : public SceneSystem {
public:
    explicit TweenSystem(Scene& scene);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void animate(float dt) override;

    // Local scale to `to` (all three axes).
    Tween scale(Transform& target, Vec3 to, float seconds);
    // Local y position to `to`; x and z are left alone.
    Tween moveLocalY(Transform& target, float to, float seconds);
    // Alpha only; red, green and blue are left as they are each frame.
    Tween fade(const TintTarget& target, float toAlpha, float seconds);
    // All four channels.
    Tween color(const TintTarget& target, Color to, float seconds);

    // Stops every tween of the target's transform (scale, local y), or of
    // its colour, as Tween::kill does. Tweens that the completions start
    // meanwhile keep running.
    void killTweensOf(const Transform& target, bool complete = false);
    void killTweensOf(const TintTarget& target, bool complete = false);

    size_t playingCount() const;
    // Records ever made (live and pooled): stays flat when tweens are reused.
    size_t poolSize() const { return _records.size(); }

private:
    friend class Tween; // the handle resolves itself to its record (slot and generation)

    enum class Property : uint8_t { Scale, LocalY, Color, Alpha };

    struct Record {
        uint32_t generation = 0;
        bool live = false;
        bool started = false; // the start value has been read
        Property property = Property::Scale;
        Ease ease = Ease::Linear;
        float delay = 0.0f;
        float duration = 0.0f;
        float elapsed = 0.0f;
        Ref<GameObject> object; // transform tweens
        TintTarget tint;        // colour tweens
        Vec3 fromVec, toVec;    // scale; local y in .y
        eng::Color fromColor, toColor;
        std::function<void()> onComplete;
    };

    // The system behind a handle, or null when that system is gone.
    static TweenSystem* resolve(TweenSystem* system, uint64_t serial);
    Record* recordOf(const Tween& handle);

    Tween begin(Property property, float seconds, Record*& out);
    void step(uint32_t slot, float dt);
    // Ends a live tween; with complete, writes the end value and runs
    // onComplete (unless the target is gone).
    void end(uint32_t slot, bool complete);
    void retire(Record& record);
    void killMatching(bool (*matches)(const Record&, ObjectId), ObjectId target, bool complete);
    static bool targetAlive(const Record& record);
    static void readStart(Record& record);
    static void write(Record& record, float progress);
    static void writeEnd(Record& record);

    EngineContext& _context; // the context this system is registered in
    uint64_t _serial;
    std::deque<Record> _records;    // a deque keeps records in place while completions add more
    std::vector<uint32_t> _free;    // slots of retired records, ready for reuse
    std::vector<uint32_t> _playing; // live slots in creation order (retired ones until the next sweep)
};

} // namespace eng
