// Delayed calls by name when their actions change the schedule: cancelling
// or adding calls from inside a call, and the owner dying meanwhile.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Caller : public eng::Component {
public:
    // Must point at a log before say is called; InvokeScene::make sees to that.
    std::vector<std::string>* log = nullptr;
    void say(const std::string& what) { log->push_back(what); }
};

// The log is declared before the scene and so destroyed after it, which keeps every Caller's log
// pointer valid through the scene's teardown.
struct InvokeScene {
    std::vector<std::string> log;
    eng::Scene scene;
    Caller* make(const char* name) {
        auto* caller = scene.createObject(name)->addComponent<Caller>();
        caller->log = &log;
        return caller;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.tick(kFrame);
    }
};

TEST(Invoker, ACallCanCancelALaterCallDueInTheSameFrame) {
    InvokeScene s;
    Caller* a = s.make("a");
    Caller* b = s.make("b");
    // Both calls are due at 0.05 s, and equal due times run in order of making, so "first" runs
    // while "second" is due but still pending.
    a->invoke("first", 0.05f, [&] {
        a->say("first");
        b->cancelInvoke("second");
        EXPECT_FALSE(b->isInvoking("second"));
    });
    b->invoke("second", 0.05f, [&] { b->say("second"); });
    s.frames(10);
    EXPECT_EQ(s.log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(s.scene.invoker().size(), 0u);
}

TEST(Invoker, CallsAddedByACallWaitForALaterFrameAndARestartReplacesTheOldCall) {
    InvokeScene s;
    Caller* a = s.make("a");
    uint64_t firstFrame = 0;
    uint64_t echoFrame = 0;
    a->invoke("first", 0.0f, [&] {
        firstFrame = eng::Time::frameCount();
        // Already due when it is made, since its delay is zero, yet it must wait for the next
        // frame. Otherwise a call that re-arms itself with no delay could keep one frame running
        // forever.
        a->invoke("echo", 0.0f, [&] { echoFrame = eng::Time::frameCount(); });
        // A restart: cancel the pending call and arm it again.
        a->invoke("timeout", 1.0f, [&] { a->say("stale timeout"); });
        a->cancelInvoke("timeout");
        a->invoke("timeout", 0.1f, [&] { a->say("timeout"); });
    });
    s.frames(20);
    EXPECT_EQ(echoFrame, firstFrame + 1);
    EXPECT_EQ(s.log, (std::vector<std::string>{"timeout"}));
    // The total is now 100 frames, about 1.67 s, well past the 1 s at which the cancelled timeout
    // would have spoken.
    s.frames(80);
    EXPECT_EQ(s.log, (std::vector<std::string>{"timeout"}));
}

TEST(Invoker, CallsRunByDueTimeThenByOrderOfMakingAndIsInvokingFollowsThem) {
    InvokeScene s;
    Caller* a = s.make("a");
    // Several due within one long frame.
    a->invoke("c", 0.03f, [&] { a->say("c"); });
    // Made in the order c, a1, b, a2 with delays 0.03, 0.01, 0.02, 0.01. Sorting by due time puts
    // a1 and a2 first, and their tie falls to a1 as the earlier made.
    a->invoke("a1", 0.01f, [&] { a->say("a1"); });
    a->invoke("b", 0.02f, [&] { a->say("b"); });
    a->invoke("a2", 0.01f, [&] { a->say("a2"); });
    EXPECT_TRUE(a->isInvoking("a1"));
    s.scene.tick(0.1f);
    EXPECT_EQ(s.log, (std::vector<std::string>{"a1", "a2", "b", "c"}));
    EXPECT_FALSE(a->isInvoking("a1"));
    a->invoke("x", 5.0f, [] {});
    a->invoke("y", 5.0f, [] {});
    a->cancelAllInvokes();
    EXPECT_FALSE(a->isInvoking("x"));
    EXPECT_EQ(s.scene.invoker().size(), 0u);
}

TEST(Invoker, ACallWhoseOwnerDiesEarlierInTheSameRunIsDropped) {
    InvokeScene s;
    Caller* killer = s.make("killer");
    Caller* victim = s.make("victim");
    killer->invoke("kill", 0.05f, [&] { s.scene.destroyImmediate(&victim->gameObject()); });
    // Writes to the log directly instead of through victim, so a call wrongly run after the
    // destroy would show up as a failed check rather than touch a dead component.
    victim->invoke("speak", 0.05f, [&] { s.log.push_back("dead speaks"); });
    s.frames(10);
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.scene.invoker().size(), 0u);
}

TEST(Invoker, ManyCancelledCallsDoNotPileUp) {
    InvokeScene s;
    Caller* a = s.make("a");
    // A timer restarted every frame, as a "still touching" timeout is.
    for (int i = 0; i < 600; ++i) {
        a->cancelInvoke("timeout");
        a->invoke("timeout", 5.0f, [&] { a->say("timeout"); });
        s.scene.tick(kFrame);
        // The 600 frames last 10 s, twice the delay, so a call that escaped its cancel would also
        // fire and fill the log. ASSERT stops at the first bad frame instead of reporting
        // hundreds.
        ASSERT_EQ(s.scene.invoker().size(), 1u);
    }
    EXPECT_TRUE(s.log.empty());
}

} // namespace
