/*
 * Runs small scenes through fixed physics steps and compares the trigger notices they produce with
 * the expected ones. A journal entry "a+b" means a was told that it started touching b, and "a-b"
 * that it stopped; takeSorted() hands the entries over in text order and leaves the journal empty
 * for the next phase. Tests change positions, masks, layers, scales or switches between steps, and
 * the effect is looked for after the next step. Destruction instead takes effect at the end of a
 * frame, which is where the survivor hears its exit. Three parameterised suites run one body of
 * checks over tables of masks, ways to switch a collider off, and scale changes.
 */
#include "PhysicsTestKit.h"

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace physics_test;
using eng::LayerMask;
using eng::Vec2;

namespace {

TEST(PhysicsTriggers, TwoBodiesPlacedByMovePositionMeetAndPart) {
    // Box2D alone makes no contacts between two kinematic bodies; this is
    // the case the bridge exists for.
    PhysicsScene s;
    auto* a = s.body("a", {0, 0});
    auto* b = s.body("b", {3, 0});
    s.step();
    EXPECT_TRUE(s.takeSorted().empty());

    // The centres end 0.8 apart, less than one box width, so the boxes overlap after a single
    // step.
    rb(a).movePosition({1.0f, 0});
    rb(b).movePosition({1.8f, 0});
    s.step();
    // Both sides are told, in an order the test leaves open, hence the sorted comparison. The
    // parentheses around Journal{...} are needed: without them the macro would split its arguments
    // at the comma inside the braces.
    EXPECT_EQ(s.takeSorted(), (Journal{"a+b", "b+a"}));
    s.steps(3);
    EXPECT_TRUE(s.takeSorted().empty()) << "a lasting overlap is told once";

    rb(a).movePosition({-1.0f, 0});
    rb(b).movePosition({3.0f, 0});
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"a-b", "b-a"}));
}

// Notes where its own object stands when the notice arrives.
class PositionAtNotice : public eng::Component {
public:
    // Lists rather than single values, so that a notice told twice shows up as a size of 2.
    std::vector<float> enterX, exitX;
    void onTriggerEnter(eng::Collider2D&) override { enterX.push_back(transform().position().x); }
    void onTriggerExit(eng::Collider2D&) override { exitX.push_back(transform().position().x); }
};

TEST(PhysicsTriggers, AVelocityCarriesABulletThroughAWallAndTheNoticesComeWithTheTransformInPlace) {
    PhysicsScene s;
    s.wall("target", {0, 0});
    auto* bullet = s.body("bullet", {-2.0f, 0}, {0.2f, 0.2f});
    auto* probe = bullet->addComponent<PositionAtNotice>();
    rb(bullet).setVelocity({10.0f, 0}); // 0.2 units per fixed step
    // 30 steps of 0.2 carry the bullet from -2 to 4, well past the wall. It gets to -0.6 in step 7
    // and to 0.8 in step 14, and the steps are short against the wall's width of 1, so it cannot
    // jump over it.
    for (int i = 0; i < 30; ++i) s.step();

    // In text order '+' sorts before '-', so this comparison shows which notices came but not
    // when. The probe's positions below settle the timing.
    EXPECT_EQ(s.takeSorted(), (Journal{"bullet+target", "bullet-target", "target+bullet", "target-bullet"}));
    // The boxes (half sizes 0.1 and 0.5) first overlap when the bullet is at
    // -0.6 and last overlap at 0.6; each notice comes in the step that gets
    // there, with the transform already moved.
    ASSERT_EQ(probe->enterX.size(), 1u);
    // ASSERT rather than EXPECT, because the lines below index element 0 and must not run on an
    // empty vector.
    ASSERT_EQ(probe->exitX.size(), 1u);
    EXPECT_NEAR(probe->enterX[0], -0.6f, 1e-4f);
    // At 0.6 the edges still meet, so the exit belongs to the following step, where the bullet
    // stands at 0.8.
    EXPECT_NEAR(probe->exitX[0], 0.8f, 1e-4f);
}

TEST(PhysicsTriggers, EveryComponentOfBothObjectsHearsTheContact) {
    PhysicsScene s;
    auto* a = s.body("a", {0, 0});
    // A second log on the same object, writing to the same journal under its own label, so its
    // notices can be told apart from those of "a".
    a->addComponent<ContactLog>(s.journal, "a2");
    auto* child = s.scene.createObject("child", &a->transform()); // a child hears nothing of its parent's contacts
    child->addComponent<ContactLog>(s.journal, "child");
    s.wall("w", {0.5f, 0});
    s.step();
    // The wall hears of a once, although a carries two listeners: notices are counted by the
    // components that hear them, not by those of the partner.
    EXPECT_EQ(s.takeSorted(), (Journal{"a+w", "a2+w", "w+a"}));
}

// One row of the mask table. Two overlapping colliders are expected to notify when A's mask holds
// B's layer, B's mask holds A's layer, and at least one of the two is a trigger.
struct MaskCase {
    // Also used as the gtest parameter name, so it must be unique within the table and hold no
    // spaces or punctuation.
    const char* name;
    // A layer is a bit position in the other side's 32-bit mask, so it runs from 0 to 31.
    int layerA;
    uint32_t maskA;
    int layerB;
    uint32_t maskB;
    bool triggerA;
    bool triggerB;
    bool touch;
};

// gtest finds this through argument-dependent lookup and prints the name in failure messages in
// place of the struct's raw bytes. It has to stay in the same namespace as the struct.
void PrintTo(const MaskCase& c, std::ostream* out) { *out << c.name; }

class PhysicsLayerMasks : public ::testing::TestWithParam<MaskCase> {};

TEST_P(PhysicsLayerMasks, DecideWhetherTwoOverlappingCollidersTouch) {
    const MaskCase& c = GetParam();
    PhysicsScene s;
    auto* a = s.body("a", {0, 0}, {1, 1}, c.layerA);
    auto* b = s.body("b", {0.5f, 0}, {1, 1}, c.layerB);
    // Masks and trigger flags are set before the first step, so no notice can come from the values
    // the colliders started with.
    box(a).setCollisionMask(c.maskA);
    box(b).setCollisionMask(c.maskB);
    box(a).setIsTrigger(c.triggerA);
    box(b).setIsTrigger(c.triggerB);
    s.step();
    EXPECT_EQ(s.takeSorted(), c.touch ? (Journal{"a+b", "b+a"}) : Journal{});
}

// Refusal by one side is enough. In FirstIgnoresSecond, A on layer 3 takes only layer 4 while B is
// on layer 9, so nothing is told although B's mask takes every layer. The Ignores rows test this
// from either side.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsLayerMasks,
    ::testing::Values(MaskCase{"SameLayerAllMasks", 0, LayerMask::all, 0, LayerMask::all, true, true, true},
                      MaskCase{"EachSeesTheOther", 3, LayerMask::of(9), 9, LayerMask::of(3), true, true, true},
                      MaskCase{"FirstIgnoresSecond", 3, LayerMask::of(4), 9, LayerMask::all, true, true, false},
                      MaskCase{"SecondIgnoresFirst", 3, LayerMask::all, 9, LayerMask::of(1, 2), true, true, false},
                      // Box2D's own filter has 16 bits; the upper layers must still work.
                      MaskCase{"HighLayersTouch", 31, LayerMask::of(20), 20, LayerMask::of(31), true, true, true},
                      MaskCase{"HighLayerIgnored", 31, LayerMask::of(20), 20, LayerMask::of(30), true, true, false},
                      MaskCase{"EmptyMask", 0, LayerMask::none, 0, LayerMask::all, true, true, false},
                      MaskCase{"OneSolidOneTrigger", 0, LayerMask::all, 0, LayerMask::all, false, true, true},
                      MaskCase{"TwoSolidsNeverNotify", 0, LayerMask::all, 0, LayerMask::all, false, false, false}),
    [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

TEST(PhysicsTriggers, ChangingAMaskOrALayerWhileOverlappingEndsOrStartsTheContact) {
    PhysicsScene s;
    auto* a = s.body("a", {0, 0}, {1, 1}, 1);
    s.wall("w", {0.5f, 0}, {1, 1}, 2);
    // The wall is on layer 2, so this narrow mask still takes it.
    box(a).setCollisionMask(LayerMask::of(2));
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"a+w", "w+a"}));

    // Layer 2 is no longer in the mask. Nothing has moved, so the exit comes from the filter
    // alone.
    box(a).setCollisionMask(LayerMask::of(5));
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"a-w", "w-a"}));
    box(a).setCollisionMask(LayerMask::of(2));
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"a+w", "w+a"}));

    // The layer is read from the object at each step.
    box(a).setCollisionMask(LayerMask::all);
    s.scene.find("w")->setLayer(7);
    s.step();
    EXPECT_TRUE(s.takeSorted().empty()) << "both masks still take the other's layer";
    // The wall now takes only layer 7 while a is still on layer 1, so the contact ends from the
    // wall's side even though a's mask takes everything.
    box(s.scene.find("w")).setCollisionMask(LayerMask::of(7));
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"a-w", "w-a"}));
    // Moving a to layer 7 satisfies the wall's mask again, and a layer change alone starts the
    // contact.
    a->setLayer(7);
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"a+w", "w+a"}));
}

// Ways to take a body's collider out of the world and to bring it back.
struct SwitchCase {
    const char* name;
    // Called with on == false to take a's collider out and with true to undo exactly that. A case
    // acts on either a or its parent holder and ignores the other.
    std::function<void(eng::GameObject* holder, eng::GameObject* a, bool on)> apply;
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class PhysicsSwitchingOff : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(PhysicsSwitchingOff, EndsContactsAtTheNextStepAndSwitchingBackOnEntersAfresh) {
    const SwitchCase& c = GetParam();
    PhysicsScene s;
    auto* holder = s.scene.createObject("holder");
    // Parented to holder so that the DeactivateParent case can switch a off from above.
    auto* a = s.body("a", {0, 0}, {1, 1}, 0, &holder->transform());
    s.wall("w", {0.5f, 0});
    s.step();
    ASSERT_EQ(s.takeSorted(), (Journal{"a+w", "w+a"}));

    c.apply(holder, a, false);
    EXPECT_TRUE(s.journal.empty()) << "nothing is told from inside the switch";
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"a-w", "w-a"})) << "both sides, the switched one included";
    s.steps(2);
    EXPECT_TRUE(s.takeSorted().empty());
    // The cast runs along y = 0 from the left. a's box would be met first, at x = -0.5, and the
    // wall only at x = 0, so a hit on something other than a shows that a has left the queries as
    // well.
    auto hit = s.physics().lineCast({-2, 0}, {2, 0}, LayerMask::all);
    ASSERT_TRUE(hit);
    EXPECT_NE(hit->object, a) << "queries no longer see it";

    c.apply(holder, a, true);
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"a+w", "w+a"}));

    // Off and on again between two steps: the contact still ends and begins.
    c.apply(holder, a, false);
    c.apply(holder, a, true);
    s.step();
    // Reads the raw journal, since takeSorted() would mix enters with exits and lose the order
    // under test. The size must be asserted first, because the slices below take two entries from
    // each half.
    ASSERT_EQ(s.journal.size(), 4u);
    Journal exits(s.journal.begin(), s.journal.begin() + 2), enters(s.journal.begin() + 2, s.journal.end());
    // Within each half the order of the two sides is left open, so the halves are sorted
    // separately.
    std::sort(exits.begin(), exits.end());
    std::sort(enters.begin(), enters.end());
    EXPECT_EQ(exits, (Journal{"a-w", "w-a"})) << "the exits come first";
    EXPECT_EQ(enters, (Journal{"a+w", "w+a"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PhysicsSwitchingOff,
    ::testing::Values(
        SwitchCase{"DisableCollider", [](eng::GameObject*, eng::GameObject* a, bool on) { box(a).setEnabled(on); }},
        SwitchCase{"DeactivateObject", [](eng::GameObject*, eng::GameObject* a, bool on) { a->setActive(on); }},
        SwitchCase{"DeactivateParent",
                   [](eng::GameObject* holder, eng::GameObject*, bool on) { holder->setActive(on); }},
        SwitchCase{"StopSimulating", [](eng::GameObject*, eng::GameObject* a, bool on) { rb(a).setSimulated(on); }},
        SwitchCase{"DisableBody", [](eng::GameObject*, eng::GameObject* a, bool on) { rb(a).setEnabled(on); }}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

// A pooled bullet: goes back to its pool on its first hit.
class ReturnsToPoolOnHit : public eng::Component {
public:
    void onTriggerEnter(eng::Collider2D&) override {
        // Switching off from inside the notice takes the collider out while the step's notices are
        // still being told. The check skips the switch if the object is already inactive.
        if (gameObject().activeSelf()) gameObject().setActive(false);
    }
};

TEST(PhysicsTriggers, AHandlerThatSwitchesItsOwnColliderOffGetsTheExitWithTheNextStep) {
    PhysicsScene s;
    auto* bullet = s.body("bullet", {-2, 0}, {0.2f, 0.2f});
    bullet->addComponent<ReturnsToPoolOnHit>();
    s.wall("monster", {0, 0});
    // One step puts the bullet right on the monster's centre, so enter and switch-off fall in the
    // same step.
    rb(bullet).movePosition({0, 0});
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"bullet+monster", "monster+bullet"})) << "the other side still hears the enter";
    EXPECT_FALSE(bullet->activeSelf());
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"bullet-monster", "monster-bullet"}));

    // Reused from the pool where it already overlaps: a fresh hit.
    bullet->setActive(true);
    // The handler fires again here and puts the bullet back to inactive, just as on the first hit.
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"bullet+monster", "monster+bullet"}));
}

// Keeps a Ref to what it last touched, as game code must.
class RemembersOther : public eng::Component {
public:
    // A raw pointer would dangle once the collider is destroyed; the Ref reads null instead, which
    // the test below checks.
    eng::Ref<eng::Collider2D> lastExit;
    std::string lastExitName;
    void onTriggerExit(eng::Collider2D& other) override {
        lastExit = &other;
        // Copied as a string, because the name can no longer be asked for after the destruction.
        lastExitName = other.gameObject().name(); // the collider is alive while it is being told
    }
};

TEST(PhysicsTriggers, DestroyingAnObjectInContactTellsTheSurvivorDuringTheDestruction) {
    PhysicsScene s;
    auto* a = s.body("a", {0, 0});
    auto* w = s.wall("w", {0.5f, 0});
    auto* memory = w->addComponent<RemembersOther>();
    s.step();
    // Called only to empty the journal of the enters, so that later checks see nothing but the
    // exit.
    s.takeSorted();

    s.scene.destroy(a);
    EXPECT_TRUE(s.journal.empty()) << "destroy waits for the end of the frame";
    s.frame();
    EXPECT_EQ(s.takeSorted(), (Journal{"w-a"})) << "the destroyed side hears nothing";
    EXPECT_EQ(memory->lastExitName, "a");
    EXPECT_FALSE(memory->lastExit) << "and the Ref to it reads null afterwards";
    s.steps(3);
    EXPECT_TRUE(s.takeSorted().empty());
    // Only the wall's collider is left, so the destroyed one is gone from the physics world too.
    EXPECT_EQ(s.physics().colliderCount(), 1u);
}

TEST(PhysicsTriggers, AnExitStillWaitingWhenItsColliderIsDestroyedIsDeliveredOnce) {
    PhysicsScene s;
    auto* a = s.body("a", {0, 0});
    s.wall("w", {0.5f, 0});
    s.step();
    s.takeSorted();

    // The coming frame has to end without a fixed step. If a step ran first, the queued exit would
    // reach both sides and "a-w" would be in the journal as well.
    s.alignToFrameWithoutStep();
    a->setActive(false); // exit queued for the next step...
    s.scene.destroy(a);  // ...but a is gone at the end of this frame, before that step
    s.frame();
    s.steps(2);
    // Two paths could report this exit, the queue and the destruction. Exactly one "w-a" shows
    // that the survivor hears it once and the destroyed side not at all.
    EXPECT_EQ(s.takeSorted(), (Journal{"w-a"}));
}

TEST(PhysicsTriggers, PartnersDestroyedTogetherHearNothingAndTeardownIsSilent) {
    // Declared outside the inner block because the logs on c and d write into it while the scene
    // is torn down, when the scene's own journal can no longer be read.
    Journal outlives; // written by c and d, which still touch when the scene goes away
    {
        PhysicsScene s;
        auto* a = s.body("a", {0, 0});
        auto* b = s.body("b", {0.5f, 0});
        // c and d stand around x = 5, far from a and b, so the two pairs never touch each other.
        s.body("c", {5, 0})->addComponent<ContactLog>(outlives, "c");
        s.wall("d", {5.5f, 0})->addComponent<ContactLog>(outlives, "d");
        s.step();
        s.takeSorted();
        std::sort(outlives.begin(), outlives.end());
        ASSERT_EQ(outlives, (Journal{"c+d", "d+c"}));
        // Emptied while c and d still touch, so anything found after the block was written later,
        // up to and including the teardown.
        outlives.clear();

        // Both go in the same frame, so neither is a survivor that should be told of the other's
        // end.
        s.scene.destroy(a);
        s.scene.destroy(b);
        s.frame();
        EXPECT_TRUE(s.takeSorted().empty());
    }
    EXPECT_TRUE(outlives.empty()) << "objects torn down with the scene are told nothing";
}

TEST(PhysicsTriggers, DestroyingTheOtherSideFromAHandlerIsSafe) {
    class EatsWhatItTouches : public eng::Component {
    public:
        // The destruction waits for the end of the frame, so the gem passed in stays alive while
        // the remaining notices of this step are told.
        void onTriggerEnter(eng::Collider2D& other) override { scene().destroy(&other.gameObject()); }
    };
    PhysicsScene s;
    auto* collector = s.body("collector", {0, 0});
    collector->addComponent<EatsWhatItTouches>();
    // The gem's near edge is at 0.45, inside the collector's 0.5. The gems are 1.1 apart, so they
    // do not touch each other.
    s.body("gem1", {0.55f, 0}, {0.2f, 0.2f});
    s.body("gem2", {-0.55f, 0}, {0.2f, 0.2f});
    s.step();
    Journal seen = s.takeSorted();
    // One step() already holds the enters and the exits, so it covers the end of the frame where
    // the gems are destroyed. The gems hear their enter but no exit, since they are the destroyed
    // side.
    EXPECT_EQ(seen, (Journal{"collector+gem1", "collector+gem2", "collector-gem1", "collector-gem2", "gem1+collector",
                             "gem2+collector"}));
    EXPECT_EQ(s.scene.find("gem1"), nullptr);
    EXPECT_EQ(s.scene.find("gem2"), nullptr);
}

TEST(PhysicsTriggers, AColliderOnAChildRidesItsParentsBodyAndGrowsWithoutChurn) {
    PhysicsScene s;
    auto* hero = s.body("hero", {0, 0});
    auto* collector = s.scene.createObject("collector", &hero->transform());
    // The collider gets no body of its own and so attaches to the hero's. Its notices go to its
    // own object: the journal names "collector", not "hero".
    collector->addComponent<eng::BoxCollider2D>();
    collector->addComponent<ContactLog>(s.journal, "collector");
    s.wall("gem", {2.0f, 0}, {0.2f, 0.2f});
    EXPECT_EQ(box(collector).attachedRigidbody(), &rb(hero));

    rb(hero).movePosition({0.5f, 0});
    s.step();
    EXPECT_TRUE(s.takeSorted().empty()) << "the hero's own box and its collector never touch (one body)";

    collector->transform().setLocalScale({3, 3, 1}); // reaches x = 2.0, the gem starts at 1.9
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"collector+gem", "gem+collector"}));
    // The reach grows from 2.0 to 0.5 + 1.75 = 2.25. The overlap never stops, so a resize must not
    // surface as an exit and a new enter.
    collector->transform().setLocalScale({3.5f, 3.5f, 1});
    s.step();
    EXPECT_TRUE(s.takeSorted().empty()) << "growing keeps the contact";

    // The collector now reaches only -1.0 + 1.75 = 0.75, short of the gem at 1.9.
    rb(hero).movePosition({-1.0f, 0});
    s.step();
    EXPECT_EQ(s.takeSorted(), (Journal{"collector-gem", "gem-collector"}));
}

// A body's box scales with its object. "a" (a 1 x 1 box at the origin)
// reaches the wall beyond 0.7 (its left side at 0.7 + 0.02 of skin) only at
// a scale of about 1.4 or more.
struct ScaleCase {
    const char* name;
    // May run steps of its own, but must leave the journal empty: the test compares everything
    // found there after its final step.
    std::function<void(PhysicsScene& s, eng::GameObject* a)> before; // what happens before the step
    bool touches;
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

class PhysicsBodyScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(PhysicsBodyScale, TheBoxFollowsItsObjectsScaleAtTheNextStep) {
    const ScaleCase& c = GetParam();
    PhysicsScene s;
    auto* holder = s.scene.createObject("holder");
    // The parent lets a case scale a indirectly, by finding "holder" by name.
    auto* a = s.body("a", {0, 0}, {1, 1}, 0, &holder->transform());
    s.wall("w", {1.2f, 0});
    s.step();
    // At scale 1 the box reaches 0.5 and the wall starts at 0.7, so the cases begin without a
    // contact.
    ASSERT_TRUE(s.takeSorted().empty());

    c.before(s, a);
    s.step();
    EXPECT_EQ(s.takeSorted(), c.touches ? (Journal{"a+w", "w+a"}) : Journal{});
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsBodyScale,
                         ::testing::Values(ScaleCase{"Grown",
                                                     [](PhysicsScene&, eng::GameObject* a) {
                                                         // The box now reaches 2 * 0.5 = 1.0, past the wall's
                                                         // side at 0.7.
                                                         a->transform().setLocalScale({2, 2, 1});
                                                     },
                                                     true},
                                           ScaleCase{"GrownThroughItsParent",
                                                     [](PhysicsScene& s, eng::GameObject*) {
                                                         // a's local scale stays 1 here; the growth is
                                                         // visible only in the scale it gets through its
                                                         // parent.
                                                         s.scene.find("holder")->transform().setLocalScale({2, 2, 1});
                                                     },
                                                     true},
                                           ScaleCase{"GrownAndBackBeforeTheStep",
                                                     [](PhysicsScene&, eng::GameObject* a) {
                                                         a->transform().setLocalScale({2, 2, 1});
                                                         // Only the scale standing at the step counts, so the
                                                         // brief growth leaves no enter and exit behind.
                                                         a->transform().setLocalScale({1, 1, 1});
                                                     },
                                                     false},
                                           // The size is set while grown: the shape is made at that scale at
                                           // once, and must be made again when the scale goes back.
                                           ScaleCase{"ResizedWhileGrownThenBack",
                                                     [](PhysicsScene&, eng::GameObject* a) {
                                                         a->transform().setLocalScale({2, 2, 1});
                                                         box(a).setSize({1, 1});
                                                         a->transform().setLocalScale({1, 1, 1});
                                                     },
                                                     false},
                                           ScaleCase{"ResizedWhileGrown",
                                                     [](PhysicsScene&, eng::GameObject* a) {
                                                         a->transform().setLocalScale({2, 2, 1});
                                                         // Size and scale multiply: 1.1 * 2 / 2 gives a reach
                                                         // of 1.1.
                                                         box(a).setSize({1.1f, 1.1f});
                                                     },
                                                     true},
                                           // Grown while its body was off: the shape waits for the body.
                                           ScaleCase{"GrownWhileSwitchedOff",
                                                     [](PhysicsScene& s, eng::GameObject* a) {
                                                         rb(a).setSimulated(false);
                                                         s.step();
                                                         a->transform().setLocalScale({2, 2, 1});
                                                         // The body is still off, so this step tells nothing
                                                         // although the grown box would overlap. The enter
                                                         // comes in the test's own step, after the body is
                                                         // back on.
                                                         s.step();
                                                         rb(a).setSimulated(true);
                                                     },
                                                     true},
                                           ScaleCase{"GrownAndShrunkWhileSwitchedOff",
                                                     [](PhysicsScene& s, eng::GameObject* a) {
                                                         a->transform().setLocalScale({2, 2, 1});
                                                         s.step();
                                                         s.takeSorted(); // the enter of the grown box
                                                         rb(a).setSimulated(false);
                                                         s.step();
                                                         s.takeSorted(); // its exit
                                                         a->transform().setLocalScale({1, 1, 1});
                                                         // The scale went back while the body was off. A box
                                                         // kept from before would still reach 1.0 and touch;
                                                         // one made at the present scale reaches 0.5 and does
                                                         // not.
                                                         rb(a).setSimulated(true);
                                                     },
                                                     false}),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

} // namespace
