/*
 * Exercises the global event bus, the bus each Entity carries, and the payloads that travel on
 * them. Listeners pair a target with a method and write a line to a journal when they are called,
 * so most tests register, trigger and then compare the whole journal, which checks order and count
 * at once. The fixture gives each test its own engine context, so registrations and counters do
 * not carry over. The last test covers payloads read as the wrong kind, which end the process.
 */
#include "core/EventManager.h"
#include "core/Entity.h"
#include "core/Helper.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cf {
namespace {

// A plain (non-scene) listener owner, like the profile's managers.
struct Recorder {
    // Points at the fixture's journal, which several recorders share, so the order of the lines is
    // the order of the calls across listeners.
    std::vector<std::string>* journal = nullptr;
    std::string name;
    void onA(const Payload&) { journal->push_back(name + ".a"); }
    void onB(const Payload&) { journal->push_back(name + ".b"); }
};

// A scene listener owner: skipped once destroyed.
class SceneRecorder : public eng::Component {
public:
    // addComponent creates the object, so the test sets this afterwards. It must be set before the
    // first event, because the handler dereferences it.
    std::vector<std::string>* journal = nullptr;
    void onA(const Payload&) { journal->push_back("scene.a"); }
};

class EventManagerTest : public ::testing::Test {
protected:
    // A member, so it is set up before the test body runs and stays until after the body's local
    // listeners are gone.
    eng::ScopedEngineContext context; // an empty bus
    EventManager& bus() { return EventManager::Instance(); }
    std::vector<std::string> journal;
};

// The first recorder is registered twice with another in between, which shows that a repeat is
// neither merged with the earlier entry nor moved next to it.
TEST_F(EventManagerTest, DeliversInRegistrationOrderAndDuplicatesRunTwice) {
    Recorder first{&journal, "first"};
    Recorder second{&journal, "second"};
    bus().Register(GameEvent::KillMonster, Listener::of<&Recorder::onA>(&first));
    bus().Register(GameEvent::KillMonster, Listener::of<&Recorder::onA>(&second));
    bus().Register(GameEvent::KillMonster, Listener::of<&Recorder::onA>(&first));
    bus().TriggerEvent(GameEvent::KillMonster, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first.a", "second.a", "first.a"}));
}

TEST_F(EventManagerTest, RemovalWithAFreshListenerRemovesEveryEqualRegistrationOnly) {
    Recorder r{&journal, "r"};
    bus().Register(GameEvent::GetExp, Listener::of<&Recorder::onA>(&r));
    bus().Register(GameEvent::GetExp, Listener::of<&Recorder::onB>(&r)); // same target, other method
    bus().Register(GameEvent::GetExp, Listener::of<&Recorder::onA>(&r));
    // This Listener is a new object, yet it equals the two registered ones because target and
    // method match. One call takes both away, while onB stays although its target is the same.
    bus().RemoveListering(GameEvent::GetExp, Listener::of<&Recorder::onA>(&r));
    bus().TriggerEvent(GameEvent::GetExp, 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.b"}));
}

TEST_F(EventManagerTest, EmptiedEntriesStayAndTheCountersCountOnlyFoundEvents) {
    Recorder r{&journal, "r"};
    bus().RemoveListering(GameEvent::GetGold, Listener::of<&Recorder::onA>(&r)); // never registered
    EXPECT_EQ(bus().RemoveListeringTimes, 0);
    bus().Register(GameEvent::GetGold, Listener::of<&Recorder::onA>(&r));
    bus().Register(GameEvent::GetGold, Listener::of<&Recorder::onA>(&r));
    // Removes both registrations but counts as one removal, since the counter follows calls and
    // not removed listeners.
    bus().RemoveListering(GameEvent::GetGold, Listener::of<&Recorder::onA>(&r));
    bus().RemoveListering(GameEvent::GetGold, Listener::of<&Recorder::onB>(&r)); // harmless, counted
    bus().TriggerEvent(GameEvent::GetGold, 20);
    bus().TriggerEvent(GameEvent::GameOver); // never registered: nothing happens
    EXPECT_TRUE(journal.empty());
    // The entry for the event outlives its last listener. The check also guards the at() below,
    // which throws on a missing key.
    ASSERT_EQ(bus().eventDictionary().count(GameEvent::GetGold), 1u);
    EXPECT_TRUE(bus().eventDictionary().at(GameEvent::GetGold).empty());
    EXPECT_EQ(bus().RegisterTimes, 2);
    // Three removals were called. The first came before GetGold had an entry and is not counted;
    // the other two found one, even though the last had nothing left to remove.
    EXPECT_EQ(bus().RemoveListeringTimes, 2);
    EXPECT_EQ(bus().reduceTimes, 0);
}

TEST_F(EventManagerTest, DestroyedTargetsAreSkippedAndLaterListenersStillRun) {
    eng::Scene scene;
    auto* doomed = scene.createObject("doomed")->addComponent<SceneRecorder>();
    doomed->journal = &journal;
    Recorder after{&journal, "after"};
    bus().Register(GameEvent::AddWeapon, Listener::of<&SceneRecorder::onA>(doomed));
    bus().Register(GameEvent::AddWeapon, Listener::of<&Recorder::onA>(&after));
    bus().TriggerEvent(GameEvent::AddWeapon);
    // The listener is not taken off the bus first, so the next trigger meets a registration whose
    // target no longer exists.
    scene.destroyImmediate(&doomed->gameObject());
    bus().TriggerEvent(GameEvent::AddWeapon);
    // The first trigger gives "scene.a" and "after.a", the second just "after.a": a dead target is
    // passed over without ending the delivery.
    EXPECT_EQ(journal, (std::vector<std::string>{"scene.a", "after.a", "after.a"}));
}

// Registers and removes during a delivery, and raises a nested event.
struct Meddler {
    std::vector<std::string>* journal = nullptr;
    Recorder* late = nullptr;
    // Adds late's onA and removes its onB while StartGame is still being delivered. The two
    // journal lines bracket the nested event, so anything it causes before it returns shows up
    // between them.
    void onStart(const Payload&) {
        journal->push_back("meddler.start");
        EventManager::Instance().Register(GameEvent::StartGame, Listener::of<&Recorder::onA>(late));
        EventManager::Instance().RemoveListering(GameEvent::StartGame, Listener::of<&Recorder::onB>(late));
        EventManager::Instance().TriggerEvent(GameEvent::GamePause);
        journal->push_back("meddler.end");
    }
};

TEST_F(EventManagerTest, ChangesDuringADeliveryCountFromTheNextOneAndNestedEventsGoDepthFirst) {
    Recorder late{&journal, "late"};
    Recorder pause{&journal, "pause"};
    Meddler meddler{&journal, &late};
    bus().Register(GameEvent::StartGame, Listener::of<&Meddler::onStart>(&meddler));
    bus().Register(GameEvent::StartGame, Listener::of<&Recorder::onB>(&late));
    bus().Register(GameEvent::GamePause, Listener::of<&Recorder::onA>(&pause));
    bus().TriggerEvent(GameEvent::StartGame);
    // The delivery works with the listeners present when it began: the removed onB still runs and
    // the added onA does not. "pause.a" stands between start and end because the nested trigger
    // finishes before the outer one goes on.
    EXPECT_EQ(journal, (std::vector<std::string>{"meddler.start", "pause.a", "meddler.end", "late.b"}));
    journal.clear();
    // Without this the meddler would run again and add its own lines. What remains is the onA it
    // registered during the first delivery.
    bus().RemoveListering(GameEvent::StartGame, Listener::of<&Meddler::onStart>(&meddler));
    bus().TriggerEvent(GameEvent::StartGame);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.a"}));
}

// Reads through ObjectToFloat and not asFloat, because asFloat stops the program on an integer
// payload and this event is raised with both kinds.
struct ExpBar {
    std::vector<float> seen;
    void updateBar(const Payload& p) { seen.push_back(Helper::ObjectToFloat(p)); }
};

TEST_F(EventManagerTest, NumericPayloadsOfEitherTypeReadAsFloats) {
    ExpBar bar;
    bus().Register(GameEvent::UpdateExp, Listener::of<&ExpBar::updateBar>(&bar));
    // A plain 0 makes an integer payload, so this is the integer case and not a float zero.
    bus().TriggerEvent(GameEvent::UpdateExp, 0);
    bus().TriggerEvent(GameEvent::UpdateExp, 0.35f);
    bus().TriggerEvent(GameEvent::UpdateExp); // no payload: not a number
    EXPECT_EQ(bar.seen, (std::vector<float>{0.0f, 0.35f, 0.0f}));
}

// An Entity that listens on its own bus. The number in the journal line shows which trigger
// reached it.
class Body : public Entity {
public:
    std::vector<std::string>* journal = nullptr;
    void onHit(const Payload& p) { journal->push_back("hit " + std::to_string(p.asInt())); }
};

TEST_F(EventManagerTest, EntityBusIsPerObjectAndClearedOnDestroy) {
    eng::Scene scene;
    auto* a = scene.createObject("a")->addComponent<Body>();
    auto* b = scene.createObject("b")->addComponent<Body>();
    a->journal = b->journal = &journal;
    a->Register(GameEvent::EntityTest, Listener::of<&Body::onHit>(a));
    // Same event, other object: if the two shared a bus, "hit 3" would appear in the journal.
    b->TriggerEvent(GameEvent::EntityTest, 3); // b's bus is empty
    a->TriggerEvent(GameEvent::EntityTest, 4);
    EXPECT_EQ(journal, (std::vector<std::string>{"hit 4"}));
    // Clearing is called directly and drops the entries themselves, unlike RemoveListering on the
    // global bus, which leaves an empty entry behind.
    a->removeAllListering();
    EXPECT_TRUE(a->eventDictionary().empty());
    EXPECT_EQ(bus().RegisterTimes, 0); // the per-object bus never counts
}

} // namespace
} // namespace cf

namespace cf {
namespace {

// A listener that reads its payload as the wrong kind has a programming
// error: it stops with a message instead of reading garbage.
TEST(PayloadContract, ReadingAPayloadAsTheWrongKindStops) {
    // In this style the child process runs the test binary afresh up to the death statement
    // instead of simply forking, which is more dependable when threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // EXPECT_DEATH matches the text against what the dying process writes to its error output, so
    // the message is checked along with the stop.
    EXPECT_DEATH((void)Payload(0.5f).asInt(), "payload is not an integer");
    EXPECT_DEATH((void)Payload(3).asFloat(), "payload is not a float");
    EXPECT_DEATH((void)Payload(3).asEnum<GameEvent>(), "payload is not that enumeration");
    // The rule goes one way: an enum payload may be read as an integer, but an integer payload may
    // not be read as an enum, as the line above shows.
    EXPECT_EQ(Payload(GameEvent::GetExp).asInt(), static_cast<int32_t>(GameEvent::GetExp))
        << "an enum reads as its int";
}

} // namespace
} // namespace cf
