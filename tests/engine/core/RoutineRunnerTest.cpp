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
    int& freed;
    ~FrameGuard() { ++freed; }
};

// Takes one step when started and one more on each resume. It never returns, so its frame is freed
// only when something stops it.
eng::Routine forever(int& steps, int& freed) {
    // Lives in the coroutine frame, so it is destroyed with that frame even if the routine is
    // suspended and never finishes.
    FrameGuard guard{freed};
    for (;;) {
        ++steps;
        co_await eng::nextFrame();
    }
}

// self is a reference because the handle is known only once startRoutine returns, and by then the
// body has already run to its first wait. It is read after that wait, when the caller has filled
// it in.
eng::Routine stopsItself(Host& host, eng::RoutineHandle& self, int& steps, int& freed) {
    FrameGuard guard{freed};
    ++steps;
    co_await eng::nextFrame();
    ++steps;
    // A coroutine may be destroyed only while suspended, so its frame has to survive this call;
    // the body goes on to the next co_await and is not resumed from there.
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
    // The spawner starts a child at once and on the first two ticks, then ends on the third, so
    // four ticks leave three children running and one frame freed.
    for (int i = 0; i < 4; ++i) scene.tick(kFrame);
    ASSERT_EQ(started.size(), 3u);
    for (eng::RoutineHandle h : started) EXPECT_TRUE(scene.routines().running(h));
    EXPECT_EQ(freed, 1); // the spawner finished
    host->gameObject().setActive(false);
    // Checked without another tick: deactivating frees the three child frames on the spot, added
    // to the spawner's one.
    EXPECT_EQ(freed, 4);
    EXPECT_EQ(scene.routines().size(), 0u);
}

TEST(RoutineRunner, ARoutineThatDeactivatesItsOwnObjectEndsThere) {
    eng::Scene scene;
    auto* host = scene.createObject("h")->addComponent<Host>();
    int steps = 0;
    int freed = 0;
    // The state comes in as parameters, which are kept in the coroutine frame. Captures would stay
    // in the lambda object and be tied to its lifetime.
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
    eng::RoutineHandle handle = host->startRoutine(forever(steps, freed));
    for (int i = 0; i < 3; ++i) scene.tick(kFrame);
    // Zero is the handle of no routine; stopRoutine accepts it and does nothing.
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
    // Sized once and never grown, because each routine holds a reference to its element and a
    // reallocation would leave them dangling.
    std::vector<int> steps(5, 0);
    int freed = 0;
    std::vector<eng::RoutineHandle> handles;
    for (int& s : steps) handles.push_back(host->startRoutine(forever(s, freed)));
    host->stopRoutine(handles[2]);
    host->stopRoutine(handles[2]); // twice is harmless
    host->stopRoutine(0);
    scene.tick(kFrame);
    // Each routine steps once on starting and once in the tick; the one at index 2 was stopped
    // between the two and stays at 1.
    EXPECT_EQ(steps, (std::vector<int>{2, 2, 1, 2, 2}));
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(scene.routines().size(), 4u);
}

} // namespace
