// The world keeps each body's and collider's physics state in its own
// records and the components hold generation-checked ids. A freed record's
// slot is reused, and an id kept from before must not name the newcomer (a
// call with it stops with a message: see the engine's contract table).
#include "PhysicsTestKit.h"

#include <gtest/gtest.h>

namespace {

using physics_test::box;
using physics_test::PhysicsScene;
using physics_test::rb;

TEST(PhysicsId, AFreedSlotIsReusedUnderANewGeneration) {
    PhysicsScene s;
    eng::GameObject* a = s.wall("a", {0, 0});
    eng::ColliderId first = box(a).colliderId();
    ASSERT_TRUE(first);
    box(a).setEnabled(false);
    EXPECT_FALSE(box(a).colliderId()) << "a collider out of the world holds no id";

    eng::GameObject* b = s.wall("b", {5, 0});
    eng::ColliderId second = box(b).colliderId();
    EXPECT_EQ(second.index, first.index) << "the free slot is taken again";
    EXPECT_NE(second.generation, first.generation);

    box(a).setEnabled(true);
    EXPECT_NE(box(a).colliderId().index, second.index);
    EXPECT_EQ(s.physics().colliderCount(), 2u);
}

} // namespace
