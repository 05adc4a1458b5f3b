/*
 * Breaks engine rules one at a time and checks that each breach ends the process with the right
 * message. Each table row pairs a misuse with the text expected from it, and a single
 * parameterised test runs whichever row it is given. The misuses build their own scenes inside the
 * lambda, so nothing is shared between rows and a new rule needs only a new row.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsTestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Breaking an engine contract stops the program with a message naming the
// broken rule, in the test build as in a debug one (the switch is not NDEBUG).
// Each case runs in a child process that must die with that message.
struct ContractCase {
    // Also becomes the suffix of the generated test name, so it must be unique in the table and a
    // valid GoogleTest name, without spaces or punctuation.
    const char* name;
    std::function<void()> breakIt;
    // EXPECT_DEATH searches the child's stderr for this as a regular expression, so part of the
    // real message is enough, and a dot, as in "0..31", matches any character.
    const char* message;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter; a
// struct holding a std::function has no readable default form.
void PrintTo(const ContractCase& c, std::ostream* os) { *os << c.name; }

class Contract : public ::testing::TestWithParam<ContractCase> {};

TEST_P(Contract, BreakingItStopsWithItsMessage) {
    // The threadsafe style starts the test program afresh for the child rather than only forking,
    // so threads already running in the parent cannot leave it with a held lock.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(GetParam().breakIt(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, Contract,
    ::testing::Values(ContractCase{"DeadRefDereferenced",
                                   [] {
                                       eng::Scene scene;
                                       eng::Ref<eng::GameObject> ref = scene.createObject("gone");
                                       scene.destroyImmediate(ref.get());
                                       (void)ref->name();
                                   },
                                   "Ref dereferenced while null or after its target was destroyed"},
                      ContractCase{"NullRefDereferenced",
                                   [] {
                                       eng::Ref<eng::GameObject> ref;
                                       (void)(*ref).name();
                                   },
                                   "Ref dereferenced while null"},
                      ContractCase{"ComponentUsedBeforeItIsAttached",
                                   [] {
                                       eng::Component loose;
                                       (void)loose.transform();
                                   },
                                   "component used before it was added to a game object"},
                      ContractCase{"LayerOutOfRange",
                                   [] {
                                       eng::Scene scene;
                                       // 32 is the first value past the top of the range, so an
                                       // off-by-one in the upper bound shows here.
                                       scene.createObject("a")->setLayer(32);
                                   },
                                   "physics layers are 0..31"},
                      ContractCase{"AnOldPhysicsIdAfterItsSlotWasReused",
                                   [] {
                                       physics_test::PhysicsScene s;
                                       eng::GameObject* a = s.wall("a", {0, 0});
                                       // The id is kept by value while its collider is disabled
                                       // and wall b takes the slot. Looking it up must then fail
                                       // as stale instead of quietly answering for b's collider.
                                       eng::ColliderId kept = physics_test::box(a).colliderId();
                                       physics_test::box(a).setEnabled(false);
                                       s.wall("b", {5, 0}); // takes the slot
                                       (void)s.physics().attachedBody(kept);
                                   },
                                   "a physics call on a body or collider that has left the world"},
                      ContractCase{"APhysicsCallOnAColliderWithNoId",
                                   [] {
                                       physics_test::PhysicsScene s;
                                       (void)s.physics().attachedBody(eng::ColliderId{});
                                   },
                                   "a physics call on a body or collider that is not in this world"},
                      ContractCase{"ABodyOfAnotherScenesPhysicsWorld",
                                   [] {
                                       physics_test::PhysicsScene here, there;
                                       // Both worlds are alive and the id is valid in the one that
                                       // made it; only the world receiving the call is wrong.
                                       eng::GameObject* a = there.body("a", {0, 0});
                                       here.physics().queueMove(physics_test::rb(a).bodyId(), {1, 1});
                                   },
                                   "a physics call on a body or collider that is not in this world"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
