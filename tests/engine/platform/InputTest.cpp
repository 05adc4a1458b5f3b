/*
 * Checks how mouse, touch, key and focus events become per-frame input state. Each test injects
 * events into Input, calls beginFrame to apply them, and then reads the pointer, key and focus
 * queries. Input's state is static, so the fixture resets it before and after each test. The last
 * test feeds the same stream from an InputScript, which has to be advanced before beginFrame for
 * its events to count in that frame.
 */
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

namespace {

using eng::Input;
using eng::Vec2;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::reset(); }
    void TearDown() override { Input::reset(); }

    // Holds the three pointer flags as one value, so a single comparison also catches a flag that
    // is set when it should not be. A press frame is both down and held; a release frame is up and
    // no longer held.
    struct Pointer {
        bool down, held, up;
        bool operator==(const Pointer&) const = default;
    };
    static Pointer pointer() { return {Input::pointerDown(), Input::pointerHeld(), Input::pointerUp()}; }
};

TEST_F(InputTest, MousePressHoldAndReleaseAcrossFrames) {
    Input::mouseMove({10, 20});
    Input::beginFrame();
    EXPECT_EQ(pointer(), (Pointer{false, false, false}));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{10, 20})); // hovering moves the pointer

    Input::mouseButton(true, {12, 20});
    Input::beginFrame();
    EXPECT_EQ(pointer(), (Pointer{true, true, false}));
    EXPECT_EQ(Input::pointerSource(), eng::PointerSource::Mouse);

    Input::mouseMove({30, 40});
    Input::beginFrame();
    EXPECT_EQ(pointer(), (Pointer{false, true, false}));
    // The delta is measured from the press position of the frame before: 30 - 12 = 18 and 40 - 20
    // = 20.
    EXPECT_EQ(Input::pointerDelta(), (Vec2{18, 20}));

    // A release carries its own position, so the pointer ends at (31, 41) without a separate move
    // event.
    Input::mouseButton(false, {31, 41});
    Input::beginFrame();
    EXPECT_EQ(pointer(), (Pointer{false, false, true}));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{31, 41}));

    // Down and up last one frame: a frame with no new events clears them.
    Input::beginFrame();
    EXPECT_EQ(pointer(), (Pointer{false, false, false}));
}

TEST_F(InputTest, TheFirstTouchIsThePointerAndOtherFingersAreIgnored) {
    Input::touchDown(1, {100, 100});
    Input::touchDown(2, {300, 300});
    Input::beginFrame();
    EXPECT_EQ(pointer(), (Pointer{true, true, false}));
    EXPECT_EQ(Input::pointerSource(), eng::PointerSource::Touch);
    EXPECT_EQ(Input::pointerPosition(), (Vec2{100, 100}));

    Input::touchMove(2, {310, 310});
    Input::touchUp(2, {310, 310});
    Input::touchMove(1, {120, 90});
    Input::mouseButton(true, {0, 0}); // the mouse cannot take a held pointer
    Input::beginFrame();
    EXPECT_EQ(pointer(), (Pointer{false, true, false}));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{120, 90}));

    // Neither finger 2 nor the mouse press refused above takes over in this frame; it is a plain
    // release.
    Input::touchUp(1, {125, 90});
    Input::beginFrame();
    EXPECT_EQ(pointer(), (Pointer{false, false, true}));

    // Once the first finger is up, the next finger down takes over.
    Input::touchDown(2, {50, 60});
    Input::beginFrame();
    EXPECT_EQ(pointer(), (Pointer{true, true, false}));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{50, 60}));
}

TEST_F(InputTest, AReleaseInThePressFrameWaitsForTheNextFrame) {
    Input::mouseButton(true, {5, 5});
    Input::mouseButton(false, {5, 5});
    Input::keyEvent("space", true);
    Input::keyEvent("space", false);
    // The four events take three frames and keep their order: the press, then the release with the
    // key press behind it, then the key release. Applying them all at once would hide a quick tap
    // from code that polls once a frame.
    Input::beginFrame();
    EXPECT_EQ(pointer(), (Pointer{true, true, false}));
    Input::beginFrame();
    EXPECT_EQ(pointer(), (Pointer{false, false, true}));
    EXPECT_TRUE(Input::keyDown("space")); // queued behind the pointer release, so one frame later
    Input::beginFrame();
    EXPECT_TRUE(Input::keyUp("space"));
    EXPECT_FALSE(Input::key("space"));
}

TEST_F(InputTest, KeysByNameAndFocusLossReleasesThem) {
    Input::keyEvent("w", true);
    Input::keyEvent("left", true);
    Input::beginFrame();
    EXPECT_TRUE(Input::keyDown("w"));
    EXPECT_TRUE(Input::key("w"));
    EXPECT_TRUE(Input::key("left"));
    EXPECT_FALSE(Input::key("a"));

    Input::keyEvent("w", false);
    Input::beginFrame();
    EXPECT_TRUE(Input::keyUp("w"));
    EXPECT_FALSE(Input::key("w"));
    EXPECT_TRUE(Input::key("left"));
    EXPECT_FALSE(Input::keyDown("left"));

    Input::touchDown(3, {1, 1});
    Input::beginFrame();
    // No release events are sent for "left" or finger 3 here; losing focus must let go of both by
    // itself.
    Input::focusEvent(false);
    Input::beginFrame();
    EXPECT_TRUE(Input::focusLost());
    EXPECT_FALSE(Input::hasFocus());
    EXPECT_TRUE(Input::keyUp("left"));
    EXPECT_FALSE(Input::anyKey());
    EXPECT_TRUE(Input::pointerUp());

    Input::focusEvent(true);
    Input::beginFrame();
    EXPECT_TRUE(Input::focusGained());
    EXPECT_TRUE(Input::hasFocus());
    Input::beginFrame();
    EXPECT_FALSE(Input::focusGained());
}

TEST_F(InputTest, ScriptedTapsDragsAndKeysFeedTheSameStream) {
    // Queued actions run one after another. At 0.05 s a step, the tap takes two steps, the 0.1 s
    // drag three and the key two.
    eng::InputScript script;
    script.tap({40, 50});
    script.drag({0, 0}, {100, 0}, 0.1f);
    script.key("escape");
    auto step = [&] {
        script.advance(0.05f);
        Input::beginFrame();
    };
    step();
    EXPECT_EQ(pointer(), (Pointer{true, true, false}));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{40, 50}));
    step();
    EXPECT_EQ(pointer(), (Pointer{false, false, true}));

    step(); // drag starts
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{0, 0}));
    step();
    EXPECT_TRUE(Input::pointerHeld());
    // One step into the drag is 0.05 of 0.1 s, half of the way from 0 to 100.
    EXPECT_NEAR(Input::pointerPosition().x, 50.0f, 1e-4f);
    step();
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_NEAR(Input::pointerPosition().x, 100.0f, 1e-4f);

    step();
    EXPECT_TRUE(Input::keyDown("escape"));
    step();
    EXPECT_TRUE(Input::keyUp("escape"));
    EXPECT_FALSE(script.busy());
}

} // namespace
