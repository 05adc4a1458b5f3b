// Routines that change the set of running routines: stopping themselves,
// starting others, deactivating their object; and when their frames go.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/time/Routine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Host : public eng::Component {};

// Counts, on destruction, the frames it lived in.
struct FrameGuard {
    // A reference, since the guard dies with its coroutine frame and the test reads the count
    // afterwards.
    int& freed;
    ~FrameGuard() { ++freed; }
};

eng::Routine forever(int& steps, int& freed) {
    // The loop below has no way out, so this local is destroyed only when the suspended frame
    // itself is destroyed.
    FrameGuard guard{freed};
    for (;;) {
        ++steps;
        co_await eng::nextFrame();
    }
}

// self must be a reference: startRoutine runs the body to its first wait before it returns the
// handle, so a copy taken at the call would still be 0. By the second step the caller has stored
// the real one.
eng::Routine stopsItself(Host& host, eng::RoutineHandle& self, int& steps, int& freed) {
    FrameGuard guard{freed};
    ++steps;
    co_await eng::nextFrame();
    ++steps;
    // The call returns and the body runs on to its next wait; a coroutine frame cannot be
    // destroyed while its code is running.
    host.stopRoutine(self);
    co_await eng::nextFrame();
    ++steps; // never reached
}

eng::Routine spawner(Host& host, int& childSteps, int& freed, std::vector<eng::RoutineHandle>& started) {
    FrameGuard guard{freed};
    for (int i = 0; i < 3; ++i) {
        started.push_back(host.startRoutine(forever(childSteps, freed)));
        co_await eng::nextFrame();
    }
}

TEST(RoutineRunner, ARoutineThatStopsItselfIsNotResumedAndItsFrameIsFreed) {
    eng::Scene scene;
    auto* host = scene.createObject("h")->addComponent<Host>();
    int steps = 0;
    int freed = 0;
    eng::RoutineHandle handle = 0;
    handle = host->startRoutine(stopsItself(*host, handle, steps, freed));
    for (int i = 0; i < 5; ++i) scene.tick(kFrame);
    // One step at the start and one in the first tick; the other four ticks must add none.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(freed, 1);
    EXPECT_FALSE(scene.routines().running(handle));
    EXPECT_EQ(scene.routines().size(), 0u);
}

TEST(RoutineRunner, RoutinesStartedByARoutineRunAtOnceAndAllStopWithTheirObject) {
    eng::Scene scene;
    auto* host = scene.createObject("h")->addComponent<Host>();
    int childSteps = 0;
    int freed = 0;
    std::vector<eng::RoutineHandle> started;
    host->startRoutine(spawner(*host, childSteps, freed, started));
    EXPECT_EQ(childSteps, 1); // the first child ran to its first wait inside the parent
    // The second and third child start in ticks one and two, and the spawner's loop ends in tick
    // three.
    for (int i = 0; i < 4; ++i) scene.tick(kFrame);
    ASSERT_EQ(started.size(), 3u);
    for (eng::RoutineHandle h : started) EXPECT_TRUE(scene.routines().running(h));
    EXPECT_EQ(freed, 1); // the spawner finished
    host->gameObject().setActive(false);
    // The spawner's frame and those of its three children, the latter freed inside setActive
    // without another tick.
    EXPECT_EQ(freed, 4);
    EXPECT_EQ(scene.routines().size(), 0u);
}

TEST(RoutineRunner, ARoutineThatDeactivatesItsOwnObjectEndsThere) {
    eng::Scene scene;
    auto* host = scene.createObject("h")->addComponent<Host>();
    int steps = 0;
    int freed = 0;
    // What the body uses comes in as parameters: those are kept in the coroutine frame, while
    // captures would live in the lambda object.
    auto hide = [](Host& h, int& s, int& f) -> eng::Routine {
        FrameGuard guard{f};
        ++s;
        co_await eng::nextFrame();
        ++s;
        h.gameObject().setActive(false);
        co_await eng::nextFrame();
        ++s;
    };
    host->startRoutine(hide(*host, steps, freed));
    for (int i = 0; i < 4; ++i) scene.tick(kFrame);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(freed, 1);
}

TEST(RoutineRunner, ARoutineIsNotStartedOnAnInactiveObject) {
    eng::LogCapture capture;
    eng::Scene scene;
    auto* host = scene.createObject("h")->addComponent<Host>();
    host->gameObject().setActive(false);
    int steps = 0;
    int freed = 0;
    // Calling forever only makes the routine; its body waits for startRoutine to run it, so a
    // refused start leaves both counters at 0.
    eng::RoutineHandle handle = host->startRoutine(forever(steps, freed));
    for (int i = 0; i < 3; ++i) scene.tick(kFrame);
    EXPECT_EQ(handle, 0u);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(freed, 0); // its body never began
    host->gameObject().setActive(true);
    EXPECT_EQ(steps, 0); // and activation does not start it late
    EXPECT_EQ(scene.routines().size(), 0u);
    EXPECT_TRUE(capture.contains("inactive"));
}

TEST(RoutineRunner, StoppingOneOfManyLeavesTheOthersRunning) {
    eng::Scene scene;
    auto* host = scene.createObject("h")->addComponent<Host>();
    // Sized once up front, because each routine keeps a reference to its element.
    std::vector<int> steps(5, 0);
    int freed = 0;
    std::vector<eng::RoutineHandle> handles;
    for (int& s : steps) handles.push_back(host->startRoutine(forever(s, freed)));
    host->stopRoutine(handles[2]);
    host->stopRoutine(handles[2]); // twice is harmless
    host->stopRoutine(0);
    scene.tick(kFrame);
    // One step at the start and one in the tick, except for the third routine, stopped before the
    // tick.
    EXPECT_EQ(steps, (std::vector<int>{2, 2, 1, 2, 2}));
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(scene.routines().size(), 4u);
}

} // namespace

namespace {

// Records the frame at which each of `waits` waits of `seconds` ended.
eng::Routine beat(float seconds, int waits, const uint64_t& frame, std::vector<uint64_t>& ends) {
    // frame is a reference to a number the test sets before each tick, so what is recorded is the
    // tick in which the wait ended.
    for (int i = 0; i < waits; ++i) {
        co_await eng::wait(seconds);
        ends.push_back(frame);
    }
}

TEST(RoutineWaits, WaitsOfWholeFramesTakeExactlyThoseFramesAtAnyClockTime) {
    struct Case {
        const char* why;
        float seconds;
        float frame;
        uint64_t frames; // frames each wait takes
    } cases[] = {
        {"a burst's 0.1 s at 60 Hz: 6 frames", 0.1f, 1.0f / 60.0f, 6},
        {"a series' 0.3 s at 60 Hz: 18 frames", 0.3f, 1.0f / 60.0f, 18},
        {"0.5 s at 60 Hz", 0.5f, 1.0f / 60.0f, 30},
        {"0.1 s at 30 Hz: 3 frames", 0.1f, 1.0f / 30.0f, 3},
        {"0.1 s at 120 Hz: 12 frames", 0.1f, 1.0f / 120.0f, 12},
    };
    for (const Case& c : cases) {
        // Neither 0.1 nor 1/60 is exact in binary, and the rounding of a summed clock grows
        // coarser as it rises, so a wait that is right at 0 could slip by a frame later on.
        for (int warmUp : {0, 7, 6000}) { // the clock at 0, a few frames and minutes in
            eng::Scene scene;
            auto* host = scene.createObject("h")->addComponent<Host>();
            for (int i = 0; i < warmUp; ++i) scene.tick(c.frame);
            uint64_t frame = 0;
            std::vector<uint64_t> ends;
            host->startRoutine(beat(c.seconds, 40, frame, ends));
            // With 6-frame waits this makes 245 ticks for 240 frames of waiting; the spare five
            // let a late last wait still be recorded and compared below.
            for (uint64_t f = 1; f <= 40 * c.frames + 5; ++f) {
                frame = f;
                scene.tick(c.frame);
            }
            ASSERT_EQ(ends.size(), 40u) << c.why << ", after " << warmUp << " frames";
            for (size_t i = 0; i < ends.size(); ++i)
                EXPECT_EQ(ends[i], (i + 1) * c.frames) << c.why << ", wait " << i << ", after " << warmUp << " frames";
        }
    }
}

TEST(RoutineWaits, AWaitShorterThanTheTimeThatPassedStillEndsOnlyAtItsFrame) {
    // 0.11 s at 60 Hz is 6.6 frames: it ends at the 7th, not the 6th.
    eng::Scene scene;
    auto* host = scene.createObject("h")->addComponent<Host>();
    uint64_t frame = 0;
    std::vector<uint64_t> ends;
    host->startRoutine(beat(0.11f, 3, frame, ends));
    for (uint64_t f = 1; f <= 30; ++f) {
        frame = f;
        scene.tick(kFrame);
    }
    // Each wait counts from the frame where the one before it ended. Counted from the start, the
    // third would be due after 0.33 s, or 19.8 frames, and end at 20.
    EXPECT_EQ(ends, (std::vector<uint64_t>{7, 14, 21}));
}

} // namespace
