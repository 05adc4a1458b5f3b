/*
 * Checks tweens, which move a transform or a colour towards an end value as the scene is ticked. A
 * test starts a tween, steps the scene by hand with fixed time steps and compares the value, the
 * handle's state and the number of completion calls. No real clock is involved, and steps such as
 * 0.25 s are exact in binary, so many results can be compared for equality. The tests cover easing
 * and delays, killing, destroyed targets, tweens that share a target, and the reuse of tween
 * records.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tintable.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using eng::Color;
using eng::Ease;
using eng::Vec3;

// One frame at 60 per second, for tests that do not need round fractions.
constexpr float kFrame = 1.0f / 60.0f;

// A user-interface-like graphic: colour reached only through Tintable.
class Swatch : public eng::Component, public eng::Tintable {
public:
    Color tint() const override { return _color; }
    void setTint(Color color) override { _color = color; }

private:
    Color _color = Color::white();
};

// Members are initialised in the order they are declared, so the scene has to stay first: the
// others are made from it. They point into the scene and own nothing.
struct TweenFixture : ::testing::Test {
    eng::Scene scene;
    eng::GameObject* object = scene.createObject("target");
    eng::Transform& transform = object->transform();
    Swatch* swatch = object->addComponent<Swatch>();

    // Ticks until the given time is covered. The small margin stops a sum that ends a hair below
    // the target from adding one more tick; run(0.5f, 0.25f) ticks twice.
    void run(float seconds, float step = kFrame) {
        for (float t = 0.0f; t < seconds - 1e-6f; t += step) scene.tick(step);
    }
    // Counts ticks instead of adding up time, for tests that depend on the exact number of frames.
    void frames(int count, float step = kFrame) {
        for (int i = 0; i < count; ++i) scene.tick(step);
    }
};

// ---- eases and timing ----

TEST_F(TweenFixture, EachEaseShapesTheProgressAndEndsExactly) {
    struct Case {
        Ease ease;
        float atQuarter, atHalf, atThreeQuarters;
    };
    // Progress at a quarter, half and three quarters of the time. InCubic is t cubed, so 0.25
    // gives 0.015625; InOutQuad is 2 * t * t up to the middle, so 0.25 gives 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
        {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
        {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f}, // overshoots past 1 before settling
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // Puts y back to 0 for each case. With an end of 1 and a duration of 1 s, y then equals
        // the eased progress itself. The odd x and z show whether moveLocalY touches them.
        transform.setLocalPosition({3.0f, 0.0f, 2.0f});
        eng::tween::moveLocalY(transform, 1.0f, 1.0f).ease(c.ease);
        const float expected[] = {c.atQuarter, c.atHalf, c.atThreeQuarters, 1.0f};
        for (float value : expected) {
            scene.tick(0.25f);
            EXPECT_NEAR(transform.localPosition().y, value, 1e-5f);
        }
        EXPECT_EQ(transform.localPosition(), (Vec3{3.0f, 1.0f, 2.0f})); // x and z untouched, end exact
    }
}

TEST_F(TweenFixture, EveryPropertyPassesItsMidpointAndLandsExactlyOnItsEndWithOneCompletion) {
    auto* renderer = scene.createObject("sprite")->addComponent<eng::SpriteRenderer>();
    auto* faded = scene.createObject("faded")->addComponent<Swatch>();
    faded->setTint({0.2f, 0.4f, 0.6f, 1.0f});
    transform.setLocalScale({0.0f, 0.0f, 0.0f});
    renderer->color = Color::clear();
    int completions[4] = {};

    // Four tweens run side by side, covering a transform, a sprite renderer and two Tintable
    // components, each with its own completion counter.
    eng::tween::scale(transform, {0.7f, 1.3f, 0.1f}, 0.3f).onComplete([&] { ++completions[0]; });
    eng::tween::color(*renderer, {0.3f, 0.9f, 0.1f, 0.7f}, 0.3f).onComplete([&] { ++completions[1]; });
    eng::tween::fade(*faded, 0.1f, 0.3f).onComplete([&] { ++completions[2]; });
    eng::tween::color(*swatch, {0.1f, 0.2f, 0.3f, 0.4f}, 0.3f).onComplete([&] { ++completions[3]; });

    frames(9); // 0.15 s: half way
    // Each value is the mean of start and end: the scale goes from 0 to 0.7, so 0.35, and the
    // faded alpha from 1 to 0.1, so 0.55.
    EXPECT_NEAR(transform.localScale().x, 0.35f, 1e-4f);
    EXPECT_NEAR(transform.localScale().y, 0.65f, 1e-4f);
    EXPECT_NEAR(renderer->color.g, 0.45f, 1e-4f);
    EXPECT_NEAR(faded->tint().a, 0.55f, 1e-4f);
    EXPECT_NEAR(swatch->tint().r, 0.55f, 1e-4f); // from white

    frames(9); // 18 frames of 1/60 s: the tweens are done
    // Eighteen float steps of 1/60 need not add up to exactly 0.3, yet the tweens must be finished
    // here and hold the end values bit for bit.
    EXPECT_EQ(transform.localScale(), (Vec3{0.7f, 1.3f, 0.1f}));
    EXPECT_EQ(renderer->color, (Color{0.3f, 0.9f, 0.1f, 0.7f}));
    EXPECT_EQ(faded->tint(), (Color{0.2f, 0.4f, 0.6f, 0.1f})); // a fade leaves the colour itself alone
    EXPECT_EQ(swatch->tint(), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    for (int count : completions) EXPECT_EQ(count, 1);

    // Runs well past the end to show that a completion is not called again.
    frames(30);
    for (int count : completions) EXPECT_EQ(count, 1);
    EXPECT_EQ(scene.system<eng::TweenSystem>().playingCount(), 0u);
}

TEST_F(TweenFixture, ADelayWaitsThenReadsTheStartValueAndCountsTheRestOfTheFrame) {
    auto handle = eng::tween::moveLocalY(transform, 10.0f, 1.0f).delay(0.375f);
    scene.tick(0.25f);
    EXPECT_EQ(transform.localPosition().y, 0.0f);
    EXPECT_TRUE(handle.isPlaying());
    transform.setLocalPosition({0.0f, 2.0f, 0.0f}); // moved during the wait: this is where it starts
    scene.tick(0.25f);                              // 0.125 s of this frame is past the wait
    // The wait ends at 0.375 s and two ticks make 0.5 s, so 0.125 s counts as movement: 2 + (10 -
    // 2) * 0.125 = 3.
    EXPECT_NEAR(transform.localPosition().y, 3.0f, 1e-5f);
    handle.delay(5.0f); // too late: it is already moving
    // The remaining 0.875 s in three parts. Had the late delay been accepted, the tween would not
    // be at its end after them.
    scene.tick(0.875f / 3.0f);
    scene.tick(0.875f / 3.0f);
    scene.tick(0.875f / 3.0f);
    EXPECT_EQ(transform.localPosition().y, 10.0f);
    EXPECT_FALSE(handle.isPlaying());
}

TEST_F(TweenFixture, AZeroDurationTweenFinishesOnTheNextFrame) {
    int done = 0;
    eng::tween::scale(transform, {2.0f, 2.0f, 2.0f}, 0.0f).onComplete([&] { ++done; });
    // Starting a tween writes nothing, even with no duration; the value changes on the next tick.
    EXPECT_EQ(transform.localScale(), Vec3::one());
    scene.tick(kFrame);
    EXPECT_EQ(transform.localScale(), (Vec3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(done, 1);
}

// ---- ending early ----

TEST_F(TweenFixture, KillLeavesTheValueOrCompletesIt) {
    struct Case {
        bool complete;
        float expectedY;
        int expectedCompletions;
    };
    // After 0.25 s the value is 8 * 0.25 = 2. A plain kill leaves it there without a completion
    // call, a completing one jumps to 8 and calls it once.
    const Case cases[] = {{false, 2.0f, 0}, {true, 8.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete);
        transform.setLocalPosition({});
        int completions = 0;
        auto handle = eng::tween::moveLocalY(transform, 8.0f, 1.0f).onComplete([&] { ++completions; });
        scene.tick(0.25f);
        handle.kill(c.complete);
        EXPECT_FALSE(handle.isPlaying());
        EXPECT_EQ(transform.localPosition().y, c.expectedY);
        EXPECT_EQ(completions, c.expectedCompletions);
        handle.kill(true); // a second kill does nothing
        // Ticks past the full duration of 1 s, so a tween that was still alive would change the
        // value or the count.
        run(1.5f, 0.25f);
        EXPECT_EQ(transform.localPosition().y, c.expectedY);
        EXPECT_EQ(completions, c.expectedCompletions);
    }
}

TEST_F(TweenFixture, CompletingAWaitingTweenJumpsToTheEnd) {
    int completions = 0;
    auto handle = eng::tween::fade(*swatch, 0.0f, 1.0f).delay(2.0f).onComplete([&] { ++completions; });
    scene.tick(0.25f);
    // The tween is still in its delay and has not begun to move. Completing it must still set the
    // alpha to 0, leave the white alone and call the completion.
    handle.kill(true);
    EXPECT_EQ(swatch->tint(), Color::white().withAlpha(0.0f));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, ADestroyedTargetStopsItsTweensSilently) {
    auto* other = scene.createObject("other");
    auto* otherSwatch = other->addComponent<Swatch>();
    int completions = 0;
    // One tween targets the transform and one a component, as both kinds have to notice that their
    // object is gone.
    auto moving = eng::tween::scale(other->transform(), {5, 5, 5}, 1.0f).onComplete([&] { ++completions; });
    auto tinting = eng::tween::color(*otherSwatch, Color::black(), 1.0f).onComplete([&] { ++completions; });
    auto survivor = eng::tween::scale(transform, {2, 2, 2}, 1.0f);
    scene.tick(0.25f);
    scene.destroy(other);
    scene.tick(0.25f); // destroyed at the end of this frame
    // The first tick after the object is gone: its tweens must end without writing to it or
    // calling their completions.
    scene.tick(0.25f);
    EXPECT_FALSE(moving.isPlaying());
    EXPECT_FALSE(tinting.isPlaying());
    moving.kill(true); // nothing to complete any more
    tinting.kill(true);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(survivor.isPlaying());
    // The survivor is 0.75 s into its 1 s, so it is the one still counted.
    EXPECT_EQ(scene.system<eng::TweenSystem>().playingCount(), 1u);
}

TEST_F(TweenFixture, AnEmptyColourTargetGivesAHandleThatIsNotPlaying) {
    // An empty target can still be passed in. The handle that comes back takes the usual chained
    // calls without effect.
    auto handle = eng::tween::fade(eng::TintTarget{}, 0.0f, 1.0f);
    EXPECT_FALSE(handle.isPlaying());
    handle.ease(Ease::OutBack).delay(1.0f).kill(true); // all harmless
}

// ---- several tweens of one target ----

TEST_F(TweenFixture, ANewTweenOfTheSamePropertyOverridesWhileBothRunAndCancelsNothing) {
    int firstDone = 0;
    eng::tween::moveLocalY(transform, 10.0f, 1.0f).onComplete([&] { ++firstDone; });
    scene.tick(0.25f); // y = 2.5
    // The newer tween reads its start on its first frame, after the older
    // one has moved to 5, and writes last.
    auto second = eng::tween::moveLocalY(transform, 0.0f, 0.5f);
    scene.tick(0.25f);
    EXPECT_NEAR(transform.localPosition().y, 2.5f, 1e-5f);
    // Both still run: the first writes 7.5, then the second writes 0 over it and ends. The order
    // of creation decides which value stays.
    scene.tick(0.25f);
    EXPECT_EQ(transform.localPosition().y, 0.0f);
    EXPECT_FALSE(second.isPlaying());
    // The first tween kept its own start of 0 and its own clock, so y jumps from 0 to 10 as it
    // ends.
    scene.tick(0.25f); // the first one alone again: 1.0 s in, done
    EXPECT_EQ(transform.localPosition().y, 10.0f);
    EXPECT_EQ(firstDone, 1);
}

TEST_F(TweenFixture, KillTweensOfStopsOnlyThatTargetsTweens) {
    int completions = 0;
    auto grow = eng::tween::scale(transform, {2, 2, 2}, 1.0f).onComplete([&] { ++completions; });
    auto rise = eng::tween::moveLocalY(transform, 4.0f, 1.0f).onComplete([&] { ++completions; });
    auto tint = eng::tween::color(*swatch, Color::black(), 1.0f).onComplete([&] { ++completions; });
    auto* other = scene.createObject("other");
    auto elsewhere = eng::tween::scale(other->transform(), {3, 3, 3}, 1.0f);
    scene.tick(0.25f);

    // Completes both transform tweens, whichever property they drive, so scale and y jump to their
    // ends and two completions are counted.
    eng::tween::killTweensOf(transform, true);
    EXPECT_FALSE(grow.isPlaying());
    EXPECT_FALSE(rise.isPlaying());
    EXPECT_EQ(transform.localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(transform.localPosition().y, 4.0f);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(tint.isPlaying()); // the object's colour is another target
    EXPECT_TRUE(elsewhere.isPlaying());

    // Without the second argument the tween is just stopped, which is why the count stays at 2.
    eng::tween::killTweensOf(*swatch);
    EXPECT_FALSE(tint.isPlaying());
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(elsewhere.isPlaying());
}

TEST_F(TweenFixture, ACompletionMayChainTheNextTweenOfTheSameTarget) {
    // Fade in, then back out: the background of a reward screen.
    swatch->setTint(Color::white().withAlpha(0.0f));
    bool chained = false;
    // The completion starts a tween on the target whose own tween is just ending, so the system
    // has to cope with an addition while it is finishing one.
    eng::tween::color(*swatch, Color::white(), 0.5f).ease(Ease::InCubic).onComplete([&] {
        chained = true;
        eng::tween::color(*swatch, Color::white().withAlpha(0.0f), 0.5f);
    });
    run(0.5f, 0.25f);
    EXPECT_TRUE(chained);
    // The chained tween has not moved yet in the frame that started it, so the alpha is still
    // exactly 1. The next tick takes it halfway, 0.25 s of 0.5 s, to 0.5.
    EXPECT_EQ(swatch->tint().a, 1.0f);
    scene.tick(0.25f);
    EXPECT_NEAR(swatch->tint().a, 0.5f, 1e-5f);

    // Completing everything finishes the running tween, and keeps what its completion starts.
    swatch->setTint(Color::white().withAlpha(0.0f));
    eng::tween::color(*swatch, Color::white(), 6.0f).onComplete([&] {
        eng::tween::color(*swatch, Color::white().withAlpha(0.0f), 1.0f);
    });
    // This tick also ends the fade chained above, which had 0.25 s left. Just the 6 s tween is
    // then running when everything is completed.
    scene.tick(0.25f);
    eng::tween::killTweensOf(*swatch, true);
    EXPECT_EQ(swatch->tint().a, 1.0f);
    // The one left is the tween started by the completion; killing it as well would break chains.
    EXPECT_EQ(scene.system<eng::TweenSystem>().playingCount(), 1u);
}

// ---- life of the system ----

TEST_F(TweenFixture, TweensKeepRunningOnAnInactiveObject) {
    // Deactivated before the tween starts, so both starting and running are covered.
    object->setActive(false);
    eng::tween::scale(transform, {2, 2, 2}, 0.5f);
    run(0.5f, 0.25f);
    EXPECT_EQ(transform.localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenFixture, FinishedTweensReturnTheirRecordsToThePool) {
    // Each tween ends in the tick right after it is made, so one record is enough for all fifty.
    for (int i = 0; i < 50; ++i) {
        eng::tween::scale(transform, {1.0f + static_cast<float>(i), 1, 1}, 0.0f);
        scene.tick(kFrame);
    }
    EXPECT_EQ(scene.system<eng::TweenSystem>().poolSize(), 1u);
    for (int i = 0; i < 3; ++i) eng::tween::moveLocalY(transform, 1.0f, 1.0f).kill();
    scene.tick(kFrame);
    // Three tweens alive at once need three records. Those of the three killed just before are
    // used again, or the pool would have grown beyond 3.
    for (int i = 0; i < 3; ++i) eng::tween::moveLocalY(transform, 1.0f, 1.0f);
    EXPECT_EQ(scene.system<eng::TweenSystem>().poolSize(), 3u);
}

TEST(TweenHandle, AHandleOutlivingItsSceneIsInert) {
    eng::Tween handle;
    {
        // The inner block ends the scene's life while the handle lives on, so the calls after it
        // reach a handle whose tween system is gone.
        eng::Scene scene;
        handle = eng::tween::scale(scene.createObject("a")->transform(), {2, 2, 2}, 1.0f);
        EXPECT_TRUE(handle.isPlaying());
    }
    EXPECT_FALSE(handle.isPlaying());
    handle.kill(true);
    // The callback fails the test if it is ever run, including right away because the tween is
    // already over.
    handle.onComplete([] { FAIL(); });
}

} // namespace
