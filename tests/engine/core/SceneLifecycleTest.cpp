/*
 * Drives small scenes tick by tick and checks which hooks components receive and in what order,
 * what component lookups and references answer as objects come and go, and when delayed calls and
 * routines run or stop. The hook tests mostly share one path: components write into a journal or
 * counters, the test ticks the scene or switches objects, and the result is compared with an exact
 * expectation. Templates are registered by name outside any scene, so a test that adds one removes
 * it again at its end.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/time/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Frame length for the tests that do not count fixed steps; those that do tick by 1/50 s instead.
constexpr float kFrame = 1.0f / 60.0f;

// Records every hook it receives into a shared journal.
class Probe : public eng::Component {
public:
    // The label tells several probes in one journal apart. The journal is held by reference, so
    // tests declare it before the scene: it then outlives the probes and any hook they get while
    // the scene is torn down.
    explicit Probe(std::vector<std::string>& journal, std::string label = "p")
        : _journal(journal), _label(std::move(label)) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update(float) override { note("update"); }
    void lateUpdate(float) override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    int configured = 0;

private:
    // Entries read label, colon, hook, as in "p:awake", and the tests compare these strings
    // literally.
    void note(const char* what) { _journal.push_back(_label + ":" + what); }
    std::vector<std::string>& _journal;
    std::string _label;
};

// Matches anywhere in the entry, so the same filter selects by hook ("destroy") or by label
// ("first"), keeping the journal's order.
std::vector<std::string> only(const std::vector<std::string>& journal, const std::string& what) {
    std::vector<std::string> out;
    for (const auto& line : journal)
        if (line.find(what) != std::string::npos) out.push_back(line);
    return out;
}

TEST(SceneLifecycle, StartRunsBeforeTheFirstUpdateAndHooksKeepTheirOrder) {
    std::vector<std::string> journal;
    eng::Scene scene;
    auto* object = scene.createObject("a");
    object->addComponent<Probe>(journal);
    // Both hooks have run inside addComponent, before any tick; start is still owed.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:awake", "p:enable"}));
    scene.tick(kFrame);
    scene.tick(kFrame);
    // start appears once, in the first tick and ahead of that tick's update; the second tick
    // brings only update and late.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p:awake", "p:enable", "p:start", "p:update", "p:late", "p:update", "p:late"}));
}

// Lookups by type are remembered per class; the answers must stay those of
// dynamic_cast for every object of every class, asked in any order: an
// interface that sits past the start of the object (a second base), a class
// that is not the one asked for, a derived class of it, and the same class
// on many objects.
struct Named {
    // A virtual member makes Named polymorphic, which dynamic_cast needs in order to search from
    // it or to it.
    virtual ~Named() = default;
    virtual const char* label() const = 0;
    int padding[3] = {};
};
// Added first to each object in the lookup test, so the component sought there is not simply the
// first one in the list.
class Plain : public eng::Component {};
// With Component as the first base, the Named part lies at another address than the Component
// part. A lookup that returned the component's own address as a Named would call through the wrong
// table.
class Tagged : public eng::Component, public Named {
public:
    const char* label() const override { return "tagged"; }
};
// Must be found when Tagged is asked for, yet a plain Tagged must not be found when MoreTagged is.
class MoreTagged : public Tagged {
public:
    const char* label() const override { return "more"; }
    double extra = 0;
};

TEST(ComponentLookup, FindsByClassAndByInterfaceAsDynamicCastDoes) {
    eng::Scene scene;
    std::vector<eng::GameObject*> objects;
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* o = scene.createObject("o" + std::to_string(i));
        o->addComponent<Plain>();
        // Objects 1 and 3 get the derived class, 0 and 2 the base. Neighbours thus differ in
        // class, and an answer remembered for one class shows up as wrong on the next object if it
        // is applied there.
        if (i % 2)
            o->addComponent<MoreTagged>();
        else
            o->addComponent<Tagged>();
        objects.push_back(o);
    }
    for (int round = 0; round < 2; ++round) { // the second round reads what the first remembered
        for (eng::GameObject* o : objects) {
            const auto& parts = o->components();
            // Index 1 is the tagged component, since Plain was added before it.
            EXPECT_EQ(o->getComponent<Named>(), dynamic_cast<Named*>(parts[1].get())) << o->name();
            // Compared as void pointers, because a typed comparison would look at the objects and
            // not at the raw addresses.
            EXPECT_NE(static_cast<void*>(o->getComponent<Named>()), static_cast<void*>(parts[1].get()))
                << "the interface sits past the start of the object";
            EXPECT_EQ(o->getComponent<Tagged>(), parts[1].get());
            // Null for objects 0 and 2, so a lookup that finds nothing is compared as well,
            // including when it is repeated in the second round.
            EXPECT_EQ(o->getComponent<MoreTagged>(), dynamic_cast<MoreTagged*>(parts[1].get())) << o->name();
            EXPECT_EQ(o->getComponent<Plain>(), parts[0].get());
            EXPECT_STREQ(o->getComponent<Named>()->label(), o->name() == "o1" || o->name() == "o3" ? "more" : "tagged");
        }
    }
}

// A kept lookup answers what a fresh one does after every change of the
// components, whichever classes are asked for in turn (an interface past
// the start of the object among them).
TEST(ComponentLookup, AKeptLookupAnswersAsAFreshOneAfterEveryChange) {
    eng::Scene scene;
    eng::GameObject* o = scene.createObject("o");
    // Compares kept with fresh lookups in the order Tagged, Named, Tagged, Plain. Coming back to
    // Tagged after Named shows that an answer kept for one class is not handed out for another.
    auto expectSame = [o](const char* after) {
        SCOPED_TRACE(after);
        for (int ask = 0; ask < 2; ++ask) { // kept, then read again
            EXPECT_EQ(o->getComponentKept<Tagged>(), o->getComponent<Tagged>());
            EXPECT_EQ(o->getComponentKept<Named>(), o->getComponent<Named>());
            EXPECT_EQ(o->getComponentKept<Tagged>(), o->getComponent<Tagged>());
            EXPECT_EQ(o->getComponentKept<Plain>(), o->getComponent<Plain>());
        }
    };
    // Asked while the object is still empty, so that a kept null has to be given up once a
    // component is added.
    expectSame("none yet");
    EXPECT_EQ(o->getComponentKept<Tagged>(), nullptr);
    o->addComponent<Plain>();
    expectSame("a plain one");
    auto* more = o->addComponent<MoreTagged>();
    expectSame("a derived one");
    // The derived component answers for its base class, and the null kept earlier for Tagged is
    // gone.
    EXPECT_EQ(o->getComponentKept<Tagged>(), more);
    auto* tagged = o->addComponent<Tagged>();
    expectSame("a second one behind it");
    scene.destroy(more);
    // Destruction is carried out by the tick, so the lookup is compared after it. From here on the
    // kept answer has to move to the second component, as the first no longer exists.
    scene.tick(kFrame);
    expectSame("the first one destroyed");
    EXPECT_EQ(o->getComponentKept<Tagged>(), tagged);
    scene.destroy(tagged);
    scene.tick(kFrame);
    expectSame("both destroyed");
    EXPECT_EQ(o->getComponentKept<Named>(), nullptr);
}

TEST(SceneLifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndTakesTheChildren) {
    std::vector<std::string> journal;
    eng::Scene scene;
    auto* parent = scene.createObject("parent");
    auto* child = scene.createObject("child", &parent->transform());
    parent->addComponent<Probe>(journal, "parent");
    child->addComponent<Probe>(journal, "child");
    // Watches the child without being told of its end: only the parent is destroyed below, yet
    // this must read null afterwards.
    eng::Ref<eng::GameObject> childRef(child);
    scene.tick(kFrame);

    // Destroyed from inside an update: still usable for the rest of the frame.
    class Killer : public eng::Component {
    public:
        // A Ref and not a plain pointer, so it reads null once the object is gone and later
        // updates can tell.
        eng::Ref<eng::GameObject> victim;
        bool sawAlive = false;
        void update(float) override {
            // In the tick after the kill the victim is null, so update leaves here and sawAlive
            // keeps the value from the kill itself.
            if (!victim) return;
            scene().destroy(victim.get());
            // Read straight after the request: destroy only marks the object, and the reference
            // must still hold at this point.
            sawAlive = static_cast<bool>(victim);
        }
    };
    auto* killer = scene.createObject("killer")->addComponent<Killer>();
    killer->victim = parent;
    scene.tick(kFrame); // killer starts
    scene.tick(kFrame);
    EXPECT_TRUE(killer->sawAlive);
    EXPECT_FALSE(childRef);
    // The parent hears it before the child, and each of them once.
    EXPECT_EQ(only(journal, "destroy"), (std::vector<std::string>{"parent:destroy", "child:destroy"}));
    // Only the killer is left.
    EXPECT_EQ(scene.objectCount(), 1u);
}

TEST(SceneLifecycle, DeactivationDisablesTheSubtreeAndDefersAwakeOfInactiveObjects) {
    std::vector<std::string> journal;
    eng::Scene scene;
    auto* parent = scene.createObject("parent");
    auto* child = scene.createObject("child", &parent->transform());
    parent->setActive(false);
    // The child itself is switched on; it is the parent above it that is off, and that is enough
    // to hold awake back.
    child->addComponent<Probe>(journal);
    EXPECT_TRUE(journal.empty()); // awake waits for activation
    EXPECT_FALSE(child->activeInHierarchy());
    parent->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:awake", "p:enable"}));
    scene.tick(kFrame);
    parent->setActive(false);
    scene.tick(kFrame);
    // The one update comes from the single tick between the two switches; the tick after the
    // deactivation adds none.
    EXPECT_EQ(only(journal, "update").size(), 1u);
    EXPECT_EQ(journal.back(), "p:disable");
}

class Reader : public eng::Component {
public:
    // Tells three outcomes apart: -1 means awake did not run, 0 that it ran before the field was
    // set, and another number is the value awake found.
    int seenAtAwake = -1;
    int value = 0;
    void awake() override { seenAtAwake = value; }
};

TEST(SceneLifecycle, TemplatesSetTheirFieldsBeforeAwake) {
    // The value is set after addComponent has returned. On an active object outside a template
    // awake would already have run by then, so instantiate has to hold it back until the builder
    // function is done.
    eng::Resources::add("Test/probe", [](eng::Scene& s) {
        auto* root = s.createObject("probe");
        root->addComponent<Reader>()->value = 7;
        return root;
    });
    eng::Scene scene;
    auto* parent = scene.createObject("content");
    auto* instance = scene.instantiate(eng::Resources::load("Test/probe"), eng::Vec3{2, 3, 0}, &parent->transform());
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->transform().parent(), &parent->transform());
    EXPECT_EQ(instance->transform().position(), (eng::Vec3{2, 3, 0}));
    EXPECT_EQ(instance->getComponent<Reader>()->seenAtAwake, 7);
    eng::Resources::remove("Test/probe");
}

TEST(Ref, ReadsNullOnceTheTargetIsDestroyedEvenWhenItsSlotIsReused) {
    eng::Scene scene;
    auto* first = scene.createObject("first");
    eng::Ref<eng::GameObject> ref(first);
    // Takes effect at once, without waiting for the end of a tick as destroy does.
    scene.destroyImmediate(first);
    EXPECT_FALSE(ref);
    auto* second = scene.createObject("second"); // likely reuses the slot
    // If the second object took over the first one's memory, an address alone could not tell them
    // apart; the reference must recognise that the occupant has changed.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(eng::Ref<eng::GameObject>(second));
}

// Adds its partner in awake and relies on it in onEnable, as a component
// that builds its own parts does.
class Builder : public eng::Component {
public:
    Reader* part = nullptr;
    bool partReadyAtEnable = false;
    int enables = 0;
    // Adds to the same object while this component is still being woken. The nested call must not
    // enable the builder, because part is assigned only after it returns.
    void awake() override { part = gameObject().addComponent<Reader>(); }
    void onEnable() override {
        ++enables;
        // False if onEnable came while awake was still inside addComponent.
        partReadyAtEnable = part != nullptr;
    }
};

TEST(SceneLifecycle, OnEnableWaitsForItsOwnAwakeEvenWhenAwakeAddsComponents) {
    eng::Scene scene;
    auto* builder = scene.createObject("a")->addComponent<Builder>();
    EXPECT_TRUE(builder->partReadyAtEnable);
    // Once, so the nested addComponent did not cause a second enable either.
    EXPECT_EQ(builder->enables, 1);
}

TEST(SceneLifecycle, AComponentThatDeactivatesItsObjectInOnEnableDefersTheOthersAwake) {
    std::vector<std::string> journal;
    eng::Scene scene;
    auto* object = scene.createObject("a");
    // Switched off before the components are added, so both are still waiting for their awake when
    // the object is switched on and are then woken in turn.
    object->setActive(false);
    class Hider : public eng::Component {
    public:
        bool once = true;
        void onEnable() override {
            // exchange hands back the old value and clears the flag, so only the first enable
            // switches the object off and the second activation goes through.
            if (std::exchange(once, false)) gameObject().setActive(false);
        }
    };
    object->addComponent<Hider>();
    object->addComponent<Probe>(journal);
    // The hider is first in line and turns the object off before the probe's turn, so waking has
    // to stop there.
    object->setActive(true);
    EXPECT_TRUE(journal.empty()); // nothing runs on an object that is off
    object->setActive(true);
    // One awake and one enable: the broken-off activation left nothing half done.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:awake", "p:enable"}));
}

TEST(SceneLifecycle, ReactivatingFromOnDisableLeavesEveryComponentEnabled) {
    std::vector<std::string> journal;
    eng::Scene scene;
    auto* object = scene.createObject("a");
    class Stubborn : public eng::Component {
    public:
        bool once = true;
        void onDisable() override {
            // Switches the object back on while its components are still being disabled. The flag
            // limits this to the first time, so the later deactivation holds.
            if (std::exchange(once, false)) gameObject().setActive(true);
        }
    };
    object->addComponent<Stubborn>();
    object->addComponent<Probe>(journal, "first");
    object->addComponent<Probe>(journal, "second");
    // Drops the entries from adding the probes, so what follows comes from the switches alone.
    journal.clear();
    object->setActive(false);
    EXPECT_TRUE(object->activeInHierarchy());
    // Whatever ran in between, each probe ends enabled.
    for (const char* label : {"first", "second"}) {
        auto hooks = only(journal, label);
        // Empty is fine: a probe that was not disabled before the object came back on stays
        // enabled and needs no hook.
        EXPECT_TRUE(hooks.empty() || hooks.back() == std::string(label) + ":enable") << label;
    }
    journal.clear();
    object->setActive(false);
    // With the flag spent, this is an ordinary deactivation. One disable for each probe shows that
    // the reversal before it did not leave a probe enabled twice or off.
    EXPECT_EQ(journal, (std::vector<std::string>{"first:disable", "second:disable"}));
}

TEST(SceneLifecycle, ReparentingUnderInactiveParentsSwitchesHooksOncePerChange) {
    std::vector<std::string> journal;
    eng::Scene scene;
    auto* live = scene.createObject("live");
    auto* off = scene.createObject("off");
    off->setActive(false);
    // Made under an inactive parent: nothing runs until it is moved out.
    auto* mover = scene.createObject("mover", &off->transform());
    auto* grandchild = scene.createObject("grandchild", &mover->transform());
    mover->addComponent<Probe>(journal, "mover");
    grandchild->addComponent<Probe>(journal, "grand");
    EXPECT_TRUE(journal.empty());
    // Leaving the inactive parent counts as activation: the mover gets awake and enable before its
    // child gets either.
    mover->transform().setParent(&live->transform());
    EXPECT_EQ(journal, (std::vector<std::string>{"mover:awake", "mover:enable", "grand:awake", "grand:enable"}));
    journal.clear();
    mover->transform().setParent(&off->transform());
    // A move under an inactive parent disables but does not destroy.
    EXPECT_EQ(journal, (std::vector<std::string>{"mover:disable", "grand:disable"}));
    journal.clear();
    // An inactive-self object moved between parents stays silent.
    mover->setActive(false);
    // Both new places are active, an active parent and then the scene's root, but the object's own
    // switch is off and decides.
    mover->transform().setParent(&live->transform());
    mover->transform().setParent(nullptr);
    EXPECT_TRUE(journal.empty());
    mover->setActive(true);
    // Enable without awake: these components were woken at the first move, and that happens once.
    EXPECT_EQ(journal, (std::vector<std::string>{"mover:enable", "grand:enable"}));
}

TEST(SceneLifecycle, TemplatesThatInstantiateTemplatesWakeEverythingOnceAfterAllFieldsAreSet) {
    eng::Resources::add("Test/inner", [](eng::Scene& s) {
        auto* root = s.createObject("inner");
        root->addComponent<Reader>()->value = 2;
        return root;
    });
    eng::Resources::add("Test/outer", [](eng::Scene& s) {
        auto* root = s.createObject("outer");
        auto* reader = root->addComponent<Reader>();
        // Runs while the outer template is still building, so the inner tree's awake must wait for
        // the outer one to finish and not just for this call to return.
        s.instantiate(eng::Resources::load("Test/inner"), eng::Vec3{1, 0, 0}, &root->transform());
        reader->value = 1; // set after the inner tree was built: awake must still see it
        return root;
    });
    eng::Scene scene;
    auto* outer = scene.instantiate(eng::Resources::load("Test/outer"), eng::Vec3{5, 0, 0});
    ASSERT_NE(outer, nullptr);
    eng::Transform* inner = outer->transform().find("inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(outer->getComponent<Reader>()->seenAtAwake, 1);
    EXPECT_EQ(inner->gameObject().getComponent<Reader>()->seenAtAwake, 2);
    // The inner root moves with the outer one: 5 + 1 on x.
    EXPECT_EQ(inner->position(), (eng::Vec3{6, 0, 0}));
    eng::Resources::remove("Test/outer");
    eng::Resources::remove("Test/inner");
}

TEST(SceneLifecycle, AComponentATemplateAddsToAnExistingObjectIsWoken) {
    eng::Scene scene;
    auto* registry = scene.createObject("registry");
    Reader* added = nullptr;
    // Captures a local by reference, so the template must be gone from the registry before this
    // test returns.
    eng::Resources::add("Test/registering", [registry, &added](eng::Scene& s) {
        // The registry object was there before and is not part of the tree returned below; waking
        // only that tree would leave this component asleep.
        added = registry->addComponent<Reader>();
        added->value = 4;
        return s.createObject("item");
    });
    scene.instantiate(eng::Resources::load("Test/registering"));
    // Shows that the template function ran at all before its component is read.
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->seenAtAwake, 4);
    eng::Resources::remove("Test/registering");
}

// The scene only walks components whose class has the hook; however the
// override is written, it must be called.
class CountsInBase : public eng::Component {
public:
    int updates = 0;
    int lates = 0;
    int fixeds = 0;

protected:
    // Protected: code outside the class cannot name it, yet the virtual call through Component
    // must still reach it.
    void update(float) override { ++updates; }
};
// Declares no update of its own, so looking only at the class itself would miss the inherited
// override.
class InheritsUpdate : public CountsInBase {};
class PrivateLate : public CountsInBase {
    // Private through the class's default access, with a second hook in a class that inherits the
    // first: both have to be called.
    void lateUpdate(float) override { ++lates; }
};
class OverloadedFixed : public CountsInBase {
public:
    void fixedUpdate(float) override { ++fixeds; }
    // Not a hook, but it gives the name a second meaning, so plainly naming fixedUpdate in this
    // class no longer picks out one function.
    void fixedUpdate(int steps) { fixeds += steps; }
};

TEST(SceneLifecycle, EveryWayOfOverridingAFrameHookGetsCalled) {
    eng::Scene scene;
    auto* inherited = scene.createObject("a")->addComponent<InheritsUpdate>();
    auto* privateLate = scene.createObject("b")->addComponent<PrivateLate>();
    auto* overloaded = scene.createObject("c")->addComponent<OverloadedFixed>();
    for (int i = 0; i < 4; ++i) scene.tick(1.0f / 50.0f); // one fixed step per frame
    EXPECT_EQ(inherited->updates, 4);
    EXPECT_EQ(privateLate->updates, 4);
    EXPECT_EQ(privateLate->lates, 4);
    EXPECT_EQ(overloaded->fixeds, 4);
}

// Every frame hook reaches exactly the components that are active and
// enabled, whatever order the switches came in: each of a parent's and its
// child's components and objects switched off and on in a long seeded
// order, one switch a frame, pooled-object style.
TEST(SceneLifecycle, FrameHooksReachExactlyTheActiveAndEnabledComponentsAfterAnyOrderOfSwitches) {
    class Counter : public eng::Component {
    public:
        int updates = 0, lates = 0, fixeds = 0;
        void update(float) override { ++updates; }
        void lateUpdate(float) override { ++lates; }
        void fixedUpdate(float) override { ++fixeds; }
    };
    eng::Scene scene;
    eng::GameObject* parent = scene.createObject("parent");
    eng::GameObject* child = scene.createObject("child", &parent->transform());
    // Two on each object, so a component's own switch, its object's and the parent's can all
    // disagree.
    Counter* counters[] = {parent->addComponent<Counter>(), parent->addComponent<Counter>(),
                           child->addComponent<Counter>(), child->addComponent<Counter>()};
    // A fixed seed gives the same switches on every run, so a failure at some frame can be
    // repeated.
    uint32_t state = 12345;
    auto next = [&state](uint32_t n) {
        // A linear congruential generator that relies on unsigned overflow wrapping at 32 bits.
        // The upper half is used because the low bits of such a sequence repeat after very few
        // steps.
        state = state * 1664525u + 1013904223u;
        return (state >> 16) % n;
    };
    for (int frame = 0; frame < 400; ++frame) {
        // A quarter of the frames switch the parent, a quarter the child, and the other half one
        // of the four components.
        switch (next(4)) {
        case 0:
            parent->setActive(!parent->activeSelf());
            break;
        case 1:
            child->setActive(!child->activeSelf());
            break;
        default: {
            Counter* c = counters[next(4)];
            c->setEnabled(!c->enabled());
        }
        }
        // First index the component, second the hook: update, late, fixed. Comparing differences
        // judges each frame alone, so one miss is not reported again in all later frames.
        int before[4][3];
        for (int i = 0; i < 4; ++i)
            before[i][0] = counters[i]->updates, before[i][1] = counters[i]->lates, before[i][2] = counters[i]->fixeds;
        scene.tick(1.0f / 50.0f); // one fixed step per frame
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("frame " + std::to_string(frame) + ", component " + std::to_string(i));
            // May be read after the tick, since no hook here switches anything: the state is the
            // one the tick ran with.
            const int expected = counters[i]->isActiveAndEnabled() ? 1 : 0;
            EXPECT_EQ(counters[i]->updates - before[i][0], expected);
            EXPECT_EQ(counters[i]->lates - before[i][1], expected);
            EXPECT_EQ(counters[i]->fixeds - before[i][2], expected);
        }
    }
}

// A pool of objects, most of them idle: every frame hook reaches exactly
// the active ones, in the pool's order, wherever they sit among the idle
// (runs of idle ones are passed over several at a time), and one a hook
// switches off later in the same walk is not reached.
TEST(SceneLifecycle, FrameHooksReachThePoolsActiveObjectsInOrderWhereverTheySit) {
    class Pooled : public eng::Component {
    public:
        int index = 0;
        std::vector<int>* journal = nullptr;
        Pooled* switchesOff = nullptr; // switched off by this one's update
        void update(float) override {
            // Recorded before the switch below, so the switching component's own update is in the
            // journal.
            journal->push_back(index);
            if (switchesOff) switchesOff->gameObject().setActive(false);
        }
        // The offsets tell the hooks apart in one journal: with 37 objects the plain, 1000 and
        // 2000 ranges cannot overlap.
        void lateUpdate(float) override { journal->push_back(1000 + index); }
        void fixedUpdate(float) override { journal->push_back(2000 + index); }
    };
    // Four groups of eight and a rest of five, so the walk's tail is covered too.
    constexpr int kPool = 37; // not a whole number of eight
    struct Case {
        const char* name;
        std::vector<int> active;
        // -1 stands for no switch; it matches no index, so the filters on the expected list then
        // drop nothing.
        int switcher = -1, switchedOff = -1; // the one whose update switches off the other
    };
    const Case cases[] = {
        {"all idle", {}},
        {"only the first", {0}},
        {"only the last", {kPool - 1}},
        {"around the eights", {7, 8, 15, 16, 23}},
        {"a long idle run, then the tail", {2, 32, 33, 34, 35, 36}},
        {"every other one", {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36}},
        {"all active", {}},
        {"one switches off a later one in the same word", {1, 3, 5}, 1, 5},
        {"one switches off a far one", {4, 9, 30}, 4, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Scene scene;
        std::vector<int> journal;
        std::vector<Pooled*> pool;
        for (int i = 0; i < kPool; ++i) {
            auto* p = scene.createObject("pooled " + std::to_string(i))->addComponent<Pooled>();
            p->index = i;
            p->journal = &journal;
            pool.push_back(p);
        }
        // The cases "all idle" and "all active" both carry an empty list; the name decides which
        // one gets filled here.
        std::vector<int> active = c.active;
        if (std::string(c.name) == "all active")
            for (int i = 0; i < kPool; ++i) active.push_back(i);
        scene.tick(1.0f / 50.0f); // every one started
        // All are switched off first and then the chosen ones on, so each case starts from the
        // same idle pool whatever its list.
        for (Pooled* p : pool) p->gameObject().setActive(false);
        for (int i : active) pool[static_cast<size_t>(i)]->gameObject().setActive(true);
        // Set only after the first tick, or the switch would already have happened in that tick's
        // update.
        if (c.switcher >= 0)
            pool[static_cast<size_t>(c.switcher)]->switchesOff = pool[static_cast<size_t>(c.switchedOff)];
        journal.clear();
        scene.tick(1.0f / 50.0f); // one fixed step
        // Fixed steps come first, then updates, then lates, each in pool order. The one switched
        // off still gets its fixed step, as the switch happens in an update. With 1, 3 and 5
        // active and 1 switching off 5: 2001, 2003, 2005, 1, 3, 1001, 1003.
        std::vector<int> expected;
        for (int i : active) expected.push_back(2000 + i);
        for (int i : active)
            if (i != c.switchedOff) expected.push_back(i);
        for (int i : active)
            if (i != c.switchedOff) expected.push_back(1000 + i);
        EXPECT_EQ(journal, expected);
    }
}

TEST(Ref, ToAComponentOfADestroyedObjectReadsNullAndKeepsItsIdentityWhenConverted) {
    eng::Scene scene;
    auto* a = scene.createObject("a")->addComponent<Reader>();
    auto* b = scene.createObject("b")->addComponent<Reader>();
    eng::Ref<Reader> refA(a);
    eng::Ref<Reader> refB(b);
    // One target goes at the end of the tick and the other at once, so both ways of dying are
    // covered.
    scene.destroy(&a->gameObject());
    EXPECT_TRUE(refA); // until the end of the frame
    scene.tick(kFrame);
    EXPECT_FALSE(refA);
    scene.destroyImmediate(&b->gameObject());
    // Converted after the target is dead. A conversion that went through the pointer would get
    // null for both references and make them equal.
    eng::Ref<eng::Component> baseA = refA;
    eng::Ref<eng::Component> baseB = refB;
    EXPECT_FALSE(baseA);
    EXPECT_EQ(baseA, eng::Ref<eng::Component>(refA));
    EXPECT_NE(baseA, baseB); // two dead targets are still two targets
}

class Invoking : public eng::Component {
public:
    int calls = 0;
    std::vector<std::string> order;
};

TEST(Invoker, RunsByNameAfterTheDelayAndDiesWithItsComponent) {
    eng::Scene scene;
    auto* owner = scene.createObject("o")->addComponent<Invoking>();
    // Scheduled first but due later, so the order of the results must come from the delays and not
    // from the calls.
    owner->invoke("second", 0.2f, [owner] { owner->order.push_back("second"); });
    owner->invoke("first", 0.1f, [owner] { owner->order.push_back("first"); });
    owner->invoke("cancelled", 0.1f, [owner] { owner->order.push_back("cancelled"); });
    owner->cancelInvoke("cancelled");
    EXPECT_TRUE(owner->isInvoking("first"));
    EXPECT_FALSE(owner->isInvoking("cancelled"));
    // Five frames are 0.083 s, short of the first delay; the 20 after them bring the total to
    // 0.417 s, past both.
    for (int i = 0; i < 5; ++i) scene.tick(kFrame);
    EXPECT_TRUE(owner->order.empty());
    for (int i = 0; i < 20; ++i) scene.tick(kFrame);
    EXPECT_EQ(owner->order, (std::vector<std::string>{"first", "second"}));

    auto* doomed = scene.createObject("d")->addComponent<Invoking>();
    int fired = 0;
    // Due after about three frames, while the owner is gone at the end of the first; the ten
    // frames below leave ample time for a call that was wrongly kept.
    doomed->invoke("later", 0.05f, [&fired] { ++fired; });
    scene.destroy(&doomed->gameObject());
    for (int i = 0; i < 10; ++i) scene.tick(kFrame);
    EXPECT_EQ(fired, 0);
}

eng::Routine countEvery(int& counter, float seconds) {
    for (;;) {
        // Counts before waiting, so the counter is one ahead of the waits that have ended.
        ++counter;
        co_await eng::wait(seconds);
    }
}

eng::Routine twoFrames(std::vector<uint64_t>& frames) {
    // The frame count is not tied to this test's scene, so the test compares differences and not
    // absolute numbers.
    frames.push_back(eng::Time::frameCount());
    co_await eng::nextFrame();
    frames.push_back(eng::Time::frameCount());
    co_await eng::nextFrame();
    frames.push_back(eng::Time::frameCount());
}

TEST(Routine, WaitsGameSecondsAndStopsWhenItsObjectIsDeactivated) {
    eng::Scene scene;
    auto* owner = scene.createObject("o")->addComponent<Invoking>();
    int counter = 0;
    owner->startRoutine(countEvery(counter, 0.1f));
    EXPECT_EQ(counter, 1);                           // runs to its first wait at once
    for (int i = 0; i < 30; ++i) scene.tick(kFrame); // 0.5 s
    // One count at the start and one for each 0.1 s. The fifth wait ends right at 0.5 s, and
    // rounding may push it past the last tick, so 5 and 6 both pass.
    EXPECT_GE(counter, 5);
    EXPECT_LE(counter, 6);
    owner->gameObject().setActive(false);
    int frozen = counter;
    // Switching the object on again must not revive the routine: the 30 ticks below would add
    // about five counts.
    owner->gameObject().setActive(true);
    for (int i = 0; i < 30; ++i) scene.tick(kFrame);
    EXPECT_EQ(counter, frozen);
    EXPECT_EQ(scene.routines().size(), 0u);
}

TEST(Routine, NextFrameResumesOncePerFrameAndFinishes) {
    eng::Scene scene;
    auto* owner = scene.createObject("o")->addComponent<Invoking>();
    std::vector<uint64_t> frames;
    owner->startRoutine(twoFrames(frames));
    // Two ticks are enough to finish; the other two show that the finished routine is not resumed.
    for (int i = 0; i < 4; ++i) scene.tick(kFrame);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[2], frames[1] + 1);
    EXPECT_EQ(scene.routines().size(), 0u);
}

TEST(Routine, StoppedWhenItsComponentIsDestroyed) {
    eng::Scene scene;
    auto* owner = scene.createObject("o")->addComponent<Invoking>();
    int counter = 0;
    // A wait of zero seconds lets the routine go on counting from tick to tick, so one still alive
    // after the destroy would show soon.
    owner->startRoutine(countEvery(counter, 0.0f));
    scene.tick(kFrame);
    scene.destroy(&owner->gameObject());
    scene.tick(kFrame);
    // Read after the tick that carries out the destruction, since the routine may still have
    // counted during it.
    int after = counter;
    scene.tick(kFrame);
    EXPECT_EQ(counter, after);
    EXPECT_EQ(scene.routines().size(), 0u);
}

} // namespace
