// The engine context: each scene keeps its own clock, Time shows the active
// scene's, and a test's fresh context hides (and then gives back) everything
// the previous one held.
#include "engine/core/EngineContext.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Waiter : public eng::Component {};

// The coroutine frame stores done as a reference, so the caller's int must outlive the routine;
// seconds is copied into the frame.
eng::Routine waitThenCount(int& done, float seconds) {
    co_await eng::wait(seconds);
    ++done;
}

TEST(EngineContext, EachSceneKeepsItsOwnClockAndTimeShowsTheActiveOnes) {
    // Declared before the scenes, so it is destroyed after them and they never outlive the context
    // they were made in.
    eng::ScopedEngineContext fresh;
    eng::Scene world;
    eng::Scene menu; // made last: active
    for (int i = 0; i < 3; ++i) world.tick(kFrame);
    EXPECT_EQ(world.clock().frameCount, 3u);
    EXPECT_EQ(menu.clock().frameCount, 0u) << "ticking one scene leaves another's clock alone";
    EXPECT_EQ(eng::Scene::active(), &world) << "a tick makes its scene active";
    EXPECT_EQ(eng::Time::frameCount(), 3u);
    EXPECT_FLOAT_EQ(eng::Time::time(), 3 * kFrame);
    menu.tick(kFrame);
    EXPECT_EQ(eng::Time::frameCount(), 1u);
    EXPECT_FLOAT_EQ(eng::Time::deltaTime(), kFrame);
}

// Started while another scene is active, a wait and a delayed call still
// count on the clock of the scene that runs them.
TEST(EngineContext, WaitsAndDelayedCallsCountOnTheirOwnScenesClock) {
    eng::ScopedEngineContext fresh;
    eng::Scene world;
    for (int i = 0; i < 60; ++i) world.tick(kFrame); // world is a second ahead
    eng::Scene menu;
    auto* waiter = menu.createObject("w")->addComponent<Waiter>();
    // Puts the clock that is a second ahead in view of Time when the wait and the call are armed.
    // A deadline taken from it would be about 1.5 s, which menu's 32 frames (0.53 s) would not
    // reach.
    world.makeActive();
    int waited = 0, called = 0;
    waiter->startRoutine(waitThenCount(waited, 0.5f));
    waiter->invoke("call", 0.5f, [&] { ++called; });
    // 20 frames are 0.33 s on menu's clock, short of the 0.5 s delay; the 12 further ones below
    // bring it to 0.53 s, just past it.
    for (int i = 0; i < 20; ++i) menu.tick(kFrame);
    EXPECT_EQ(waited, 0);
    EXPECT_EQ(called, 0);
    for (int i = 0; i < 12; ++i) menu.tick(kFrame);
    EXPECT_EQ(waited, 1);
    EXPECT_EQ(called, 1);
}

TEST(EngineContext, AFreshContextStartsEmptyAndTheOldOneComesBack) {
    // Registered in the context around this test, which outlives it, hence the remove at the end.
    eng::Resources::add("Test/contextual", [](eng::Scene& s) { return s.createObject("made"); });
    eng::Scene outer;
    {
        eng::ScopedEngineContext fresh;
        EXPECT_EQ(eng::Scene::active(), nullptr);
        EXPECT_EQ(eng::Time::frameCount(), 0u) << "no scene: no time";
        EXPECT_FALSE(eng::Resources::has("Test/contextual"));
        eng::Resources::add("Test/inner", [](eng::Scene& s) { return s.createObject("inner"); });
        eng::Scene inner;
        EXPECT_EQ(eng::Scene::active(), &inner);
        // A scene belongs to the context that was current when it was constructed.
        EXPECT_EQ(&inner.context(), &fresh.context());
    }
    EXPECT_EQ(eng::Scene::active(), &outer);
    EXPECT_TRUE(eng::Resources::has("Test/contextual"));
    EXPECT_FALSE(eng::Resources::has("Test/inner"));
    eng::Resources::remove("Test/contextual");
}

// The counts are static so that they can still be read once the service itself is gone.
struct Counter {
    static inline int made = 0;
    static inline int destroyed = 0;
    Counter() { ++made; }
    ~Counter() { ++destroyed; }
};

TEST(EngineContext, AServiceIsMadeOnceAndDiesWithItsContext) {
    // Statics keep their values if the test is repeated in one process, so they start from zero
    // here.
    Counter::made = Counter::destroyed = 0;
    {
        eng::ScopedEngineContext fresh;
        Counter& first = fresh.context().service<Counter>();
        EXPECT_EQ(&fresh.context().service<Counter>(), &first);
        EXPECT_EQ(Counter::made, 1);
        // findService only looks: it returns null where service would make the object. Here it
        // also shows that the scoped context is the current one.
        EXPECT_EQ(eng::EngineContext::current().findService<Counter>(), &first);
    }
    EXPECT_EQ(Counter::destroyed, 1);
    EXPECT_EQ(eng::EngineContext::current().findService<Counter>(), nullptr) << "the default context never made one";
}

} // namespace
