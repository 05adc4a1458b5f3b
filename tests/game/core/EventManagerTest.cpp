/*
 * Exercises the event bus with small listeners that write to a shared journal, so one comparison
 * of strings shows both who ran and in what order. The fixture holds an engine context, which
 * gives each test its own bus. The tests go from plain registration and removal, through destroyed
 * scene components and Subscriptions that end with their owner, to changes made in the middle of a
 * delivery. The last ones check how a payload is read as a number and that reading it as the wrong
 * kind ends the process.
 */
#include "core/EventManager.h"
#include "core/Helper.h"
#include "core/Subscriptions.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace cf {
namespace {

// A plain (non-scene) listener owner, like the profile's managers.
struct Recorder {
    // Not owned: it points at the fixture's journal and must be set before an event reaches this
    // listener.
    std::vector<std::string>* journal = nullptr;
    std::string name;
    void onA(const Payload&) { journal->push_back(name + ".a"); }
    void onB(const Payload&) { journal->push_back(name + ".b"); }
};

// A scene listener owner: skipped once destroyed.
class SceneRecorder : public eng::Component {
public:
    std::vector<std::string>* journal = nullptr;
    void onA(const Payload&) { journal->push_back("scene.a"); }
};

class EventManagerTest : public ::testing::Test {
protected:
    eng::ScopedEngineContext context; // an empty bus
    // Asks for the instance on each call and keeps no reference, since the bus belongs to the
    // current engine context and changes with it.
    EventManager& bus() { return EventManager::instance(); }
    std::vector<std::string> journal;
};

TEST_F(EventManagerTest, DeliversInRegistrationOrderAndDuplicatesRunTwice) {
    Recorder first{&journal, "first"};
    Recorder second{&journal, "second"};
    bus().addListener(GameEvent::KillMonster, Listener::of<&Recorder::onA>(&first));
    bus().addListener(GameEvent::KillMonster, Listener::of<&Recorder::onA>(&second));
    // The same target and method registered again is a separate entry with its own place, so
    // "first.a" appears both before and after "second.a".
    bus().addListener(GameEvent::KillMonster, Listener::of<&Recorder::onA>(&first));
    bus().triggerEvent(GameEvent::KillMonster, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first.a", "second.a", "first.a"}));
}

TEST_F(EventManagerTest, RemovalWithAFreshListenerRemovesEveryEqualRegistrationOnly) {
    Recorder r{&journal, "r"};
    bus().addListener(GameEvent::GetExp, Listener::of<&Recorder::onA>(&r));
    bus().addListener(GameEvent::GetExp, Listener::of<&Recorder::onB>(&r)); // same target, other method
    bus().addListener(GameEvent::GetExp, Listener::of<&Recorder::onA>(&r));
    // The listener passed here is a new object, so it can match only by target and method. Both
    // onA entries go, and onB on the same target stays.
    bus().removeListener(GameEvent::GetExp, Listener::of<&Recorder::onA>(&r));
    bus().triggerEvent(GameEvent::GetExp, 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.b"}));
}

TEST_F(EventManagerTest, EmptiedEntriesStayAndUnknownEventsDoNothing) {
    Recorder r{&journal, "r"};
    // Removing from an event that has no entry yet must be harmless, so owners may unsubscribe
    // without knowing whether they ever subscribed.
    bus().removeListener(GameEvent::GetGold, Listener::of<&Recorder::onA>(&r)); // never registered
    bus().addListener(GameEvent::GetGold, Listener::of<&Recorder::onA>(&r));
    bus().addListener(GameEvent::GetGold, Listener::of<&Recorder::onA>(&r));
    bus().removeListener(GameEvent::GetGold, Listener::of<&Recorder::onA>(&r));
    bus().removeListener(GameEvent::GetGold, Listener::of<&Recorder::onB>(&r)); // harmless
    bus().triggerEvent(GameEvent::GetGold, 20);
    bus().triggerEvent(GameEvent::GameOver); // never registered: nothing happens
    EXPECT_TRUE(journal.empty());
    // The key stays in the dictionary after its last listener is removed, and its list is empty.
    // Code that walks the dictionary must expect empty lists.
    ASSERT_EQ(bus().eventDictionary().count(GameEvent::GetGold), 1u);
    EXPECT_TRUE(bus().eventDictionary().at(GameEvent::GetGold).empty());
}

TEST_F(EventManagerTest, DestroyedTargetsAreSkippedAndLaterListenersStillRun) {
    eng::Scene scene;
    auto* doomed = scene.createObject("doomed")->addComponent<SceneRecorder>();
    doomed->journal = &journal;
    Recorder after{&journal, "after"};
    bus().addListener(GameEvent::AddWeapon, Listener::of<&SceneRecorder::onA>(doomed));
    bus().addListener(GameEvent::AddWeapon, Listener::of<&Recorder::onA>(&after));
    bus().triggerEvent(GameEvent::AddWeapon);
    // The component is destroyed without being removed from the bus by hand. The next trigger must
    // skip it and still reach the plain listener registered after it.
    scene.destroyImmediate(&doomed->gameObject());
    bus().triggerEvent(GameEvent::AddWeapon);
    // The first trigger gives "scene.a" and "after.a"; the second, after the destruction, gives
    // only "after.a".
    EXPECT_EQ(journal, (std::vector<std::string>{"scene.a", "after.a", "after.a"}));
    EXPECT_EQ(bus().eventDictionary().at(GameEvent::AddWeapon).size(), 1u) << "the dead listener was dropped";
}

// A screen-like owner: subscribes when it wakes and never unsubscribes by hand.
class Subscriber : public eng::Component {
public:
    std::vector<std::string>* journal = nullptr;
    void awake() override {
        _subscriptions.add<&Subscriber::onOpen>(GameEvent::OpenHeroUI, this);
        _subscriptions.add<&Subscriber::onClose>(GameEvent::CloseHeroUI, this);
    }
    void onOpen(const Payload&) { journal->push_back("subscriber.open"); }
    void onClose(const Payload&) { journal->push_back("subscriber.close"); }
    Subscriptions& subscriptions() { return _subscriptions; }

private:
    // Being a member, it is destroyed together with the component, and that is what ends both
    // registrations. No handler for the owner's destruction is needed.
    Subscriptions _subscriptions;
};

TEST_F(EventManagerTest, SubscriptionsKeepTheirPlaceInTheOrderAndEndWithTheirOwner) {
    eng::Scene scene;
    Recorder before{&journal, "before"};
    Recorder after{&journal, "after"};
    bus().addListener(GameEvent::OpenHeroUI, Listener::of<&Recorder::onA>(&before));
    eng::GameObject* screen = scene.createObject("screen");
    // awake() subscribes while the component is being added, which places it between "before" and
    // "after". The journal is set only on the next line, so no event may be raised between the
    // two.
    auto* subscriber = screen->addComponent<Subscriber>();
    subscriber->journal = &journal;
    bus().addListener(GameEvent::OpenHeroUI, Listener::of<&Recorder::onA>(&after));
    bus().triggerEvent(GameEvent::OpenHeroUI);
    bus().triggerEvent(GameEvent::CloseHeroUI);
    EXPECT_EQ(journal, (std::vector<std::string>{"before.a", "subscriber.open", "after.a", "subscriber.close"}));

    scene.destroyImmediate(screen);
    // Two of the three listeners remain, while the event that only the subscriber listened to
    // keeps its key with an empty list.
    EXPECT_EQ(bus().eventDictionary().at(GameEvent::OpenHeroUI).size(), 2u);
    EXPECT_TRUE(bus().eventDictionary().at(GameEvent::CloseHeroUI).empty());
    journal.clear();
    bus().triggerEvent(GameEvent::OpenHeroUI);
    EXPECT_EQ(journal, (std::vector<std::string>{"before.a", "after.a"}));
}

TEST_F(EventManagerTest, ClearedOrDestroyedSubscriptionsLeaveOtherListenersOfTheSameEventAlone) {
    Recorder kept{&journal, "kept"};
    Recorder gone{&journal, "gone"};
    bus().addListener(GameEvent::GetGold, Listener::of<&Recorder::onA>(&kept));
    {
        // The inner scope ends the holder's life before the last trigger, so both ways of
        // unsubscribing are tested: clear() and the destructor.
        Subscriptions held;
        held.add<&Recorder::onB>(GameEvent::GetGold, &gone);
        held.add<&Recorder::onA>(GameEvent::GetGold, &gone);
        bus().triggerEvent(GameEvent::GetGold, 1);
        // Ends both of the holder's registrations at once. The listener "kept" was added directly
        // on the bus, so it is not the holder's to remove.
        held.clear();
        EXPECT_TRUE(held.empty());
        bus().triggerEvent(GameEvent::GetGold, 2);
        held.add<&Recorder::onB>(GameEvent::GetGold, &gone); // usable again after a clear
    }
    bus().triggerEvent(GameEvent::GetGold, 3);
    // Trigger 1 reaches all three listeners, trigger 2 comes after the clear and trigger 3 after
    // the scope. A destructor that left the second registration behind would add a final "gone.b".
    EXPECT_EQ(journal, (std::vector<std::string>{"kept.a", "gone.b", "gone.a", "kept.a", "kept.a"}));
}

TEST(SubscriptionsTeardown, AHolderOutlivingItsBusEndsQuietly) {
    Recorder r;
    // Held by pointer so that the test can choose the moment of destruction, after the context and
    // its bus are gone.
    auto held = std::make_unique<Subscriptions>();
    {
        eng::ScopedEngineContext context;
        held->add<&Recorder::onA>(GameEvent::GetExp, &r);
        // Releases the bus while the holder still has a live registration on it, the reverse of
        // the usual order of destruction.
        eng::EngineContext::current().releaseService<EventManager>();
    }
    held.reset(); // the bus is gone: nothing to remove from, no crash
    SUCCEED();
}

// Registers and removes during a delivery, and raises a nested event.
struct Meddler {
    std::vector<std::string>* journal = nullptr;
    Recorder* late = nullptr;
    void onStart(const Payload&) {
        journal->push_back("meddler.start");
        // Adds a listener to the event being delivered. It must not run in this pass, or "late.a"
        // would appear in the first journal.
        EventManager::instance().addListener(GameEvent::StartGame, Listener::of<&Recorder::onA>(late));
        // Removes a listener that has not had its turn yet. The pass under way still calls it, so
        // "late.b" is journalled once more; an owner must therefore expect one last call after
        // removing itself mid-delivery.
        EventManager::instance().removeListener(GameEvent::StartGame, Listener::of<&Recorder::onB>(late));
        // A nested trigger runs to its end before this call returns, which puts "pause.a" between
        // the start and end marks.
        EventManager::instance().triggerEvent(GameEvent::GamePause);
        journal->push_back("meddler.end");
    }
};

TEST_F(EventManagerTest, ChangesDuringADeliveryCountFromTheNextOneAndNestedEventsGoDepthFirst) {
    Recorder late{&journal, "late"};
    Recorder pause{&journal, "pause"};
    Meddler meddler{&journal, &late};
    bus().addListener(GameEvent::StartGame, Listener::of<&Meddler::onStart>(&meddler));
    bus().addListener(GameEvent::StartGame, Listener::of<&Recorder::onB>(&late));
    bus().addListener(GameEvent::GamePause, Listener::of<&Recorder::onA>(&pause));
    bus().triggerEvent(GameEvent::StartGame);
    // The order is: meddler starts, the nested event runs in full, meddler ends, and then the
    // outer pass goes on to its second listener.
    EXPECT_EQ(journal, (std::vector<std::string>{"meddler.start", "pause.a", "meddler.end", "late.b"}));
    journal.clear();
    // Without this the meddler would run again, journal its own marks and add another
    // registration. With it gone, the second pass shows just the effect of the changes made during
    // the first.
    bus().removeListener(GameEvent::StartGame, Listener::of<&Meddler::onStart>(&meddler));
    bus().triggerEvent(GameEvent::StartGame);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.a"}));
}

struct ExpBar {
    std::vector<float> seen;
    // Goes through the helper because a payload may hold an int or a float, and asFloat() stops
    // the process on an int.
    void updateBar(const Payload& p) { seen.push_back(Helper::objectToFloat(p)); }
};

TEST_F(EventManagerTest, NumericPayloadsOfEitherTypeReadAsFloats) {
    ExpBar bar;
    bus().addListener(GameEvent::UpdateExp, Listener::of<&ExpBar::updateBar>(&bar));
    bus().triggerEvent(GameEvent::UpdateExp, 0);
    bus().triggerEvent(GameEvent::UpdateExp, 0.35f);
    bus().triggerEvent(GameEvent::UpdateExp); // no payload: not a number
    // The int 0 and the float 0.35 are both read as floats, and a missing payload reads as 0, so a
    // handler cannot tell it from a real zero.
    EXPECT_EQ(bar.seen, (std::vector<float>{0.0f, 0.35f, 0.0f}));
}

} // namespace
} // namespace cf

namespace cf {
namespace {

// A listener that reads its payload as the wrong kind has a programming
// error: it stops with a message instead of reading garbage.
TEST(PayloadContract, ReadingAPayloadAsTheWrongKindStops) {
    // In this style the child process starts the test binary afresh and runs up to the death
    // statement, instead of continuing from a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH((void)Payload(0.5f).asInt(), "payload is not an integer");
    EXPECT_DEATH((void)Payload(3).asFloat(), "payload is not a float");
    // The conversion works one way only: an enum payload can be read as its int, as checked below,
    // but a plain int cannot be read as an enum.
    EXPECT_DEATH((void)Payload(3).asEnum<GameEvent>(), "payload is not that enumeration");
    EXPECT_EQ(Payload(GameEvent::GetExp).asInt(), static_cast<int32_t>(GameEvent::GetExp))
        << "an enum reads as its int";
}

} // namespace
} // namespace cf
