#pragma once
#include "engine/anim/Skeleton.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Component.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SkeletonData;
struct AnimationClip;

// Plays named clips of a SkeletonData on the parts below its object, on
// numbered tracks. Each frame (the scene's animate phase, on game time, so
// it keeps running while a run is paused) every track advances by
// dt × timeScale and the tracks are applied in ascending order: a higher
// track overrides the values it keys (track 1 "attack" over track 0 "walk").
// Values no clip keys keep what they hold, which is why callers reset with
// setToSetupPose when they switch looks. Inactive objects do not advance.
//
// A non-looping entry holds its last frame after it ends and stays current
// (currentName keeps its name) until something replaces or clears it.
// Completion: at the end of the clip, once for a non-looping entry and at
// the end of every loop for a looping one; first the entry's own callback,
// then the component's onComplete(track, name). Events keyed in the clip
// go to onEvent(track, name) when play passes their time (every loop).
// Notices are delivered after the frame's pose is worked out, so callbacks
// may set, queue and clear animations freely.
// While no callback is set (neither of the two above nor an entry's),
// notices would reach nobody and are not gathered.
//
// Posing is lazy: time, events and completions advance every frame, but
// the parts' transforms, colours and pictures are written only when
// somebody needs them: the frame is drawn (the SkeletonSystem's render hook
// with a backend attached), skeleton() is asked for, the object goes
// inactive, or a reader calls pose(). What the parts then hold is exactly
// what posing every frame would have left: a frame's pose is dropped only
// when the next one plays the same clips (so it writes every value the
// dropped one wrote), otherwise it is written first. Clips that swap
// pictures, and skeletons with user-interface parts (screen dumps and
// pointer hits read those rectangles undrawn), are posed every frame. Code that reads a part's placement
// directly (by finding the part object) calls pose() first.
//
// Coasting: while nobody listens, no clip is queued or waiting, no clip
// swaps pictures and the skeleton has no user-interface parts, a frame only
// moves the tracks' times on, which nobody reads until the pose is written
// or the clips change. Such an animation is not visited each frame: the
// SkeletonSystem keeps the frames' dt, and the animation replays them with
// the very same advance, frame by frame, before anything reads or changes
// it (pose, skeleton(), every play, clear and setter below, an entry's
// callback, going inactive), and at least every few seconds. So what it
// holds is exactly what advancing every frame leaves. That is why the
// library, the speed and the callbacks are set through setters.
//
// The parts are bound on first use (the first play, setToSetupPose or
// frame), after the template has built them, and their setup pose recorded
// then. Unknown animation names and track numbers log one line and change
// nothing.
class SkeletonAnimation : public Component {
public:
    static constexpr int kMaxTracks = 8;

    using CompleteListener = std::function<void(int track, const std::string& animation)>;
    using EventListener = std::function<void(int track, const std::string& event)>;

    // The clip library (must outlive this component), set by the template.
    const SkeletonData* skeletonData() const { return _skeletonData; }
    void setSkeletonData(const SkeletonData* data);
    // Speed of every track; 0 freezes the pose, negative counts as 0.
    float timeScale() const { return _timeScale; }
    void setTimeScale(float scale);
    // Completions and events (see above); empty: nobody listens.
    void setOnComplete(CompleteListener listener);
    void setOnEvent(EventListener listener);

    // Plays the clip on the track from its start at once, dropping what the
    // track played and had queued.
    TrackEntry setAnimation(int track, std::string_view name, bool loop);
    // Queues the clip after the track's last entry: when a non-looping one
    // ends (at once if it already has), or at the end of the loop a looping
    // one is in; `delay` seconds later still when positive. On an empty
    // track it starts at once (after `delay`).
    TrackEntry addAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    void setToSetupPose();
    void clearTrack(int track);
    void clearTracks();
    // The clip name of the track's current entry; empty when there is none.
    const std::string& currentName(int track) const;

    // Writes the pose still owed to the parts (see above); the parts are
    // posed when it returns. Cheap when nothing is owed.
    void pose();
    // Poses first: whoever asks for the parts sees them placed.
    Skeleton& skeleton();

    // Advances and notifies, posing when it has to; the SkeletonSystem calls
    // it each frame (and for the frames a coasting animation replays).
    void advance(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    friend class TrackEntry;     // TrackEntry is itself the handle: it reads the entry its slot and generation name
    friend class SkeletonSystem; // the system's list keeps _systemSlot, written on every compaction

    struct Entry {
        const AnimationClip* clip = nullptr;
        bool loop = false;
        bool live = false;
        bool fresh = true;  // not advanced yet (events at time 0 still due)
        float wait = 0.0f;  // seconds before it starts moving (queued on an empty track)
        float start = 0.0f; // queued: the previous entry's time at which this one takes over
        float time = 0.0f;  // seconds played
        int next = -1;
        uint32_t generation = 0;
        std::function<void()> onComplete;
    };
    struct Notice {
        bool complete; // else an event
        int track;
        int entry;
        uint32_t generation;
        const std::string* name;
    };

    bool ensureBound();
    // Whether the next frames may be replayed later (see Coasting above).
    bool mayCoast() const;
    // Replays the frames it coasted through, if it coasts.
    void catchUp();
    // What advance does for each of these frames (their dt, in order) while
    // mayCoast() holds: the tracks' times move on, nothing else.
    void coastThrough(const float* frameDts, size_t frames);
    const AnimationClip* clipFor(int track, std::string_view name);
    int newEntry(const AnimationClip& clip, bool loop);
    void freeChain(int first);
    // `listened`: somebody hears notices (see heard()); else none are gathered.
    void advanceTrack(int track, float dt, bool listened);
    void noteProgress(int track, int entry, float from, float to);
    void keepLoopTimeSmall(Entry& entry);
    // One track's share of a pose: `clip` at `time` seconds into it.
    struct PoseStep {
        const AnimationClip* clip;
        float time;
    };
    struct Pose {
        std::array<PoseStep, kMaxTracks> steps{};
        int count = 0;
        bool swapsSprites = false;
    };
    Pose currentPose() const;
    // Before the clips change outside advance: the owed pose is the one of
    // the clips playing until then, so it is kept as it stands.
    void keepOwedPose();
    bool mayHandOver() const;
    bool swapsSprites() const; // of the clips playing now
    // Whether any callback would hear a notice: without one, notices change
    // nothing and are not gathered.
    bool heard() const;
    static bool sameClips(const Pose& a, const Pose& b);
    void deliverNotices();
    Entry* entryOf(int slot, uint32_t generation);

    const SkeletonData* _skeletonData = nullptr;
    float _timeScale = 1.0f;
    CompleteListener _onComplete;
    EventListener _onEvent;
    Skeleton _skeleton;
    const SkeletonData* _boundData = nullptr;
    std::vector<int> _tracks; // current entry per track, -1 when empty
    std::vector<Entry> _entries;
    std::vector<int> _freeEntries;
    std::vector<int> _retired; // replaced during a frame; freed after the notices
    std::vector<Notice> _notices;
    // When _poseOwed, the parts lack the last advance's pose: the clips
    // playing now at their times, unless something changed the clips since
    // (then _owedKept and _owed holds it).
    Pose _owed;
    bool _poseOwed = false;
    bool _owedKept = false;
    size_t _systemSlot = SIZE_MAX;
    // While coasting: the SkeletonSystem's number of the first frame not
    // applied yet.
    bool _coasting = false;
    uint64_t _coastFrom = 0;
};

} // namespace eng
