// Destroy and teardown paths of the scene: hooks balanced whatever hook
// destroys, trees that change while they are being destroyed, and objects
// made while the scene itself goes away.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts the hooks each labelled component gets; `when` runs an action from
// a chosen hook once.
struct Tally {
    std::map<std::string, std::map<std::string, int>> counts;
    std::vector<std::string> order;
    // Missing entries are created as zero, so asking about a hook that never ran gives 0.
    int& at(const std::string& label, const std::string& hook) { return counts[label][hook]; }
};

class Counter : public eng::Component {
public:
    Counter(Tally& tally, std::string label) : _tally(tally), _label(std::move(label)) {}
    std::string actOn;
    std::function<void(Counter&)> action;

    void awake() override { hit("awake"); }
    void onEnable() override { hit("enable"); }
    void start() override { hit("start"); }
    void update(float) override { hit("update"); }
    void lateUpdate(float) override { hit("late"); }
    void onDisable() override { hit("disable"); }
    void onDestroy() override { hit("destroy"); }

private:
    // Counts the hook before running the action, so a hook that destroys its own object is already
    // in the tally.
    void hit(const std::string& hook) {
        ++_tally.at(_label, hook);
        _tally.order.push_back(_label + ":" + hook);
        if (hook == actOn && action) {
            // The action is moved to a local and the member cleared before the call. Hooks set off
            // by the action then cannot run it again, and the callable stays alive even if the
            // action destroys this component. Nothing after the call may touch members.
            auto once = std::move(action);
            action = nullptr;
            once(*this);
        }
    }
    Tally& _tally;
    std::string _label;
};

// Every awoken component is destroyed once, every enable is paired with one
// disable, and start and awake never run twice.
void expectBalanced(Tally& tally, const std::string& label) {
    SCOPED_TRACE(label);
    // A label that was never used reads as all zeros and passes, so tests that need the component
    // to have lived check its awake count as well.
    auto& c = tally.counts[label];
    EXPECT_LE(c["awake"], 1);
    EXPECT_LE(c["start"], 1);
    EXPECT_EQ(c["destroy"], c["awake"]);
    EXPECT_EQ(c["disable"], c["enable"]);
}

TEST(SceneDestroy, ASelfDestroyFromAnyHookKeepsEveryHookBalanced) {
    for (const char* hook : {"awake", "enable", "start", "update", "late", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        // Outlives the scene, whose teardown may still run hooks that write here.
        Tally tally;
        {
            eng::Scene scene;
            // Built inactive so that the action is armed before awake.
            eng::GameObject* object = scene.createObject("victim");
            object->setActive(false);
            eng::GameObject* child = scene.createObject("child", &object->transform());
            child->addComponent<Counter>(tally, "child");
            auto* actor = object->addComponent<Counter>(tally, "actor");
            object->addComponent<Counter>(tally, "other");
            actor->actOn = hook;
            // destroy only marks the object and its subtree; they are removed during a later tick,
            // so the remaining hooks of the current pass still find them in memory.
            actor->action = [](Counter& self) { self.scene().destroy(&self.gameObject()); };
            object->setActive(true);
            for (int i = 0; i < 3; ++i) scene.tick(kFrame);
            // Hooks that only come at the end need the object deactivated or
            // destroyed from outside first.
            if (std::string(hook) == "disable") object->setActive(false);
            // The actor's onDestroy then asks to destroy an object that is already being
            // destroyed, which must not run the hooks a second time.
            if (std::string(hook) == "destroy") scene.destroy(object);
            for (int i = 0; i < 3; ++i) scene.tick(kFrame);
            EXPECT_EQ(scene.objectCount(), 0u);
        }
        for (const char* label : {"actor", "other", "child"}) expectBalanced(tally, label);
    }
}

TEST(SceneDestroy, DestroyImmediateOfAChildFromTheParentsOnDestroyRunsItsHooksOnce) {
    Tally tally;
    eng::Scene scene;
    eng::GameObject* parent = scene.createObject("parent");
    eng::GameObject* child = scene.createObject("child", &parent->transform());
    auto* parentHooks = parent->addComponent<Counter>(tally, "parent");
    child->addComponent<Counter>(tally, "child");
    parentHooks->actOn = "destroy";
    // The child is already going down with its parent, so it is reached by two destroy paths at
    // once; its hooks must run for only one of them.
    parentHooks->action = [child](Counter& self) { self.scene().destroyImmediate(child); };
    scene.tick(kFrame);
    scene.destroy(parent);
    scene.tick(kFrame);
    EXPECT_EQ(scene.objectCount(), 0u);
    expectBalanced(tally, "parent");
    expectBalanced(tally, "child");
}

TEST(SceneDestroy, ObjectsMadeUnderADyingParentDieWithIt) {
    Tally tally;
    eng::Scene scene;
    eng::GameObject* parent = scene.createObject("parent");
    auto* hooks = parent->addComponent<Counter>(tally, "parent");
    // A Ref turns false once its target is gone, whereas a raw pointer would dangle and could not
    // be tested.
    eng::Ref<eng::GameObject> spawned;
    hooks->actOn = "destroy";
    hooks->action = [&](Counter& self) {
        // An effect parented to the dying object, as a death puff might be.
        eng::GameObject* puff = self.scene().createObject("puff", &self.transform());
        puff->addComponent<Counter>(tally, "puff");
        spawned = puff;
    };
    scene.tick(kFrame);
    scene.destroy(parent);
    scene.tick(kFrame);
    EXPECT_FALSE(spawned);
    EXPECT_EQ(scene.objectCount(), 0u);
    // Shows that the puff really came alive; without this the balance check would also pass on an
    // object that got no hooks.
    EXPECT_EQ(tally.at("puff", "awake"), 1);
    expectBalanced(tally, "puff");
}

TEST(SceneDestroy, AChildMovedToAnotherParentDuringDestructionLeavesNoDanglingChild) {
    Tally tally;
    eng::Scene scene;
    eng::GameObject* keeper = scene.createObject("keeper");
    eng::GameObject* parent = scene.createObject("parent");
    eng::GameObject* child = scene.createObject("child", &parent->transform());
    child->addComponent<Counter>(tally, "child");
    auto* hooks = parent->addComponent<Counter>(tally, "parent");
    hooks->actOn = "destroy";
    // Moves the child while the parent's removal is under way, so whoever frees it must unlink it
    // from its current parent, not the one it started under.
    hooks->action = [&](Counter&) { child->transform().setParent(&keeper->transform()); };
    scene.tick(kFrame);
    scene.destroy(parent);
    scene.tick(kFrame);
    // The child's hooks had run; it dies and its new parent forgets it.
    EXPECT_EQ(keeper->transform().childCount(), 0u);
    // Only keeper is left.
    EXPECT_EQ(scene.objectCount(), 1u);
    expectBalanced(tally, "child");
    // One more frame with keeper alive, which would trip over a child pointer left behind in its
    // list.
    scene.tick(kFrame);
}

TEST(SceneDestroy, AChildTakenOutOfADestroyedParentBeforeTheFrameEndsSurvives) {
    Tally tally;
    eng::Scene scene;
    eng::GameObject* parent = scene.createObject("parent");
    eng::GameObject* child = scene.createObject("child", &parent->transform());
    child->addComponent<Counter>(tally, "child");
    eng::Ref<eng::GameObject> childRef(child);
    scene.tick(kFrame);

    scene.destroy(parent);
    // The mark reaches children as soon as destroy is called, before any tick.
    EXPECT_TRUE(child->destroying());
    // Leaving the marked tree clears the mark, because the child was doomed only through its
    // parent.
    child->transform().setParent(nullptr);
    EXPECT_FALSE(child->destroying());
    scene.tick(kFrame);
    ASSERT_TRUE(childRef);
    EXPECT_EQ(tally.at("child", "destroy"), 0);

    // It is an ordinary object again: deactivating, reactivating and
    // destroying it work.
    child->setActive(false);
    child->setActive(true);
    // One enable from when the component was added and one from the reactivation; being marked and
    // then spared added none.
    EXPECT_EQ(tally.at("child", "enable"), 2);
    scene.destroy(child);
    scene.tick(kFrame);
    EXPECT_FALSE(childRef);
    expectBalanced(tally, "child");
}

TEST(SceneDestroy, AnObjectPutUnderADestroyedParentDiesWithIt) {
    eng::Scene scene;
    eng::GameObject* parent = scene.createObject("parent");
    eng::GameObject* stray = scene.createObject("stray");
    eng::Ref<eng::GameObject> strayRef(stray);
    scene.destroy(parent);
    // The opposite of being taken out: joining a marked tree passes the mark on, although destroy
    // was never called on stray itself.
    stray->transform().setParent(&parent->transform());
    EXPECT_TRUE(stray->destroying());
    scene.tick(kFrame);
    EXPECT_FALSE(strayRef);
}

TEST(SceneDestroy, DestroyImmediateDuringAnUpdateLeavesTheOtherUpdatesOfTheFrameAlone) {
    Tally tally;
    eng::Scene scene;
    auto* first = scene.createObject("first")->addComponent<Counter>(tally, "first");
    eng::GameObject* second = scene.createObject("second");
    second->addComponent<Counter>(tally, "second");
    scene.createObject("third")->addComponent<Counter>(tally, "third");
    scene.tick(kFrame);
    // Armed after the first tick, so the action fires in the second one, after first's update and
    // before second has had its turn.
    first->actOn = "update";
    first->action = [second](Counter& self) { self.scene().destroyImmediate(second); };
    scene.tick(kFrame);
    // One update for each tick. Removing an entry in the middle of the pass must not make the loop
    // skip the one behind it.
    EXPECT_EQ(tally.at("third", "update"), 2);
    EXPECT_EQ(tally.at("third", "late"), 2);
    EXPECT_EQ(tally.at("first", "update"), 2);
    expectBalanced(tally, "second");
    EXPECT_EQ(scene.objectCount(), 2u);
}

TEST(SceneDestroy, ObjectsMadeByOnDestroyDuringTeardownAreTornDownToo) {
    Tally tally;
    {
        eng::Scene scene;
        auto* hooks = scene.createObject("manager")->addComponent<Counter>(tally, "manager");
        hooks->actOn = "destroy";
        // Sets up a chain of three: manager's onDestroy makes note, and note's makes echo.
        // Teardown therefore has to repeat until no objects are left, since one pass over those
        // present at the start would miss the later ones. Echo has no action, so the chain ends
        // there.
        hooks->action = [&tally](Counter& self) {
            // A manager that leaves a note object behind when it goes.
            auto* note = self.scene().createObject("note")->addComponent<Counter>(tally, "note");
            note->actOn = "destroy";
            note->action = [&tally](Counter& n) {
                n.scene().createObject("echo")->addComponent<Counter>(tally, "echo");
            };
        };
        scene.tick(kFrame);
    }
    for (const char* label : {"manager", "note", "echo"}) {
        // Proves that each link was really made, as an object that never existed would count as
        // balanced.
        EXPECT_EQ(tally.at(label, "awake"), 1) << label;
        expectBalanced(tally, label);
    }
}

} // namespace
