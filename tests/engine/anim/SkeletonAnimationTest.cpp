/*
 * Plays short clips on a small skeleton of four objects and checks what reaches the transforms,
 * tints, pictures and callbacks. makeData builds the clips, HeroRig binds them to a scene, and
 * SkeletonFixture journals completion and event notices stamped with its own clock. The fixture's
 * tick moves that clock first, then the scene, and then asks for the poses, since scene.tick alone
 * may leave them owed. The later suites run the same steps on two rigs side by side and compare
 * them: one posed every frame against one posed only when asked, or one heard from the start
 * against one heard later.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSystem.h"
#include "engine/anim/SpriteSwappable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tintable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using eng::Color;
using eng::Interpolation;
using eng::Vec2;
using eng::Vec3;

// Eight steps make exactly 1 s and four make one 0.5 s loop. Their sums carry no rounding error
// here, which is why many tests can compare floats with EXPECT_EQ.
constexpr float kStep = 0.125f; // exact in binary, so clip ends fall on frame boundaries

// A user-interface-like part: colour and picture only through the interfaces.
class Graphic : public eng::Component, public eng::Tintable, public eng::SpriteSwappable {
public:
    Color tint() const override { return _color; }
    void setTint(Color color) override { _color = color; }
    const eng::Sprite* displayedSprite() const override { return _sprite; }
    void displaySprite(const eng::Sprite* sprite) override { _sprite = sprite; }

private:
    Color _color = Color::white();
    // Not owned. The tests compare the address, so it has to be the very pointer that was
    // displayed.
    const eng::Sprite* _sprite = nullptr;
};

// The tests tell pictures apart by address, so findSprite must hand out these objects themselves
// and never copies of them.
const eng::Sprite kHeadA{"head_a"};
const eng::Sprite kHeadB{"head_b"};

// The name lookup given to each SkeletonData. Names other than the two above give null.
const eng::Sprite* findSprite(std::string_view name) {
    if (name == kHeadA.name) return &kHeadA;
    if (name == kHeadB.name) return &kHeadB;
    return nullptr;
}

// Gives a clip without keys. Callers fill in its timelines and then move it into addClip, after
// which their local variable is spent.
eng::AnimationClip clip(std::string name, float duration) {
    eng::AnimationClip c;
    c.name = std::move(name);
    c.duration = duration;
    return c;
}

// body moves x 0 → 1 over 1 s ("once"), turns 0 → 90° over 0.5 s ("loop"),
// darkens ("tint"); "attack" turns body and arm on a second track; "swap"
// changes the head's picture; "stomp" announces two events per loop.
eng::SkeletonData makeData() {
    // The lookup goes in with the constructor because picture names are already resolved while
    // clips are being added, before anything plays.
    eng::SkeletonData data("hero", findSprite);
    auto once = clip("once", 1.0f);
    once.timeline("body").position.keys = {{0.0f, {0, 0}}, {1.0f, {1, 0}}};
    data.addClip(std::move(once));
    auto loop = clip("loop", 0.5f);
    // This is 180° per second, so one kStep turns the body by 22.5°, the figure several tests
    // expect after a single tick.
    loop.timeline("body").rotation.keys = {{0.0f, 0.0f}, {0.5f, 90.0f}};
    data.addClip(std::move(loop));
    auto tint = clip("tint", 1.0f);
    tint.timeline("body").color.keys = {{0.0f, Color::white()}, {1.0f, Color::black()}};
    data.addClip(std::move(tint));
    auto attack = clip("attack", 0.5f);
    // A lone key holds for the whole clip, so attack gives a constant 10° on the body and 30° on
    // the arm, whatever its time. Neither value occurs in loop at a multiple of kStep.
    attack.timeline("body").rotation.keys = {{0.0f, 10.0f}};
    attack.timeline("body/arm").rotation.keys = {{0.0f, 30.0f}};
    data.addClip(std::move(attack));
    auto swap = clip("swap", 1.0f);
    swap.timeline("head").sprite = {{0.5f, "head_b"}, {0.0f, "head_a"}, {0.75f, ""}}; // sorted when added
    data.addClip(std::move(swap));
    auto stomp = clip("stomp", 0.5f);
    stomp.events = {{0.25f, "up"}, {0.0f, "down"}};
    data.addClip(std::move(stomp));
    return data;
}

// The skeleton every test plays: hero > body > arm, hero > head.
struct HeroRig {
    eng::SkeletonData data = makeData(); // outlives the scene
    eng::Scene scene;
    // Members are initialized in the order they are declared: each object needs its parent's
    // pointer and each component its object's, so a line moved up would read a pointer not yet
    // set. The object names matter too, since timelines find their parts by them.
    eng::GameObject* root = scene.createObject("hero");
    eng::GameObject* body = scene.createObject("body", &root->transform());
    eng::GameObject* arm = scene.createObject("arm", &body->transform());
    eng::GameObject* head = scene.createObject("head", &root->transform());
    Graphic* bodyGraphic = body->addComponent<Graphic>();
    eng::SpriteRenderer* headSprite = head->addComponent<eng::SpriteRenderer>();
    // Sits on the root, and timeline paths start below it: the arm is "body/arm", without "hero"
    // in front.
    eng::SkeletonAnimation* anim = root->addComponent<eng::SkeletonAnimation>();
    // The animation works through this pointer, so clips that a test adds to data later can be
    // played without setting it again.
    HeroRig() { anim->setSkeletonData(&data); }
};

struct SkeletonFixture : ::testing::Test, HeroRig {
    std::vector<std::string> journal; // "complete:<track>:<name>@<time>", "event:<name>@<time>"
    // Seconds passed through the fixture's tick. Calling scene.tick directly leaves it where it
    // was.
    float now = 0.0f;

    SkeletonFixture() {
        // Capturing this lets the notices read now at the moment they arrive, rather than its
        // value when the listener was set.
        anim->setOnComplete([this](int track, const std::string& name) {
            journal.push_back("complete:" + std::to_string(track) + ":" + name + "@" + std::to_string(now));
        });
        anim->setOnEvent(
            [this](int, const std::string& name) { journal.push_back("event:" + name + "@" + std::to_string(now)); });
    }

    // A frame as a drawn one: the render path asks for the owed poses.
    void tick(float dt = kStep) {
        // Moved before the scene, so a notice sent during the frame carries the time at the
        // frame's end: a 1 s clip that ends in the eighth step is stamped 1.0 and not 0.875.
        now += dt;
        scene.tick(dt);
        scene.system<eng::SkeletonSystem>().poseAll();
    }
    void run(float seconds, float dt = kStep) {
        // Rounds up to whole frames. The small slack keeps accumulated rounding in t from adding
        // one frame too many; with kStep, run(0.875f) is exactly seven ticks, and run(0.0f) does
        // nothing.
        for (float t = 0.0f; t < seconds - 1e-6f; t += dt) tick(dt);
    }
    float bodyX() const { return body->transform().localPosition().x; }
    float bodyTurn() const { return body->transform().localRotation(); }
    // Formats as the listeners do, through std::to_string, because journal entries are compared as
    // whole strings.
    static std::string at(float time) { return std::to_string(time); }
};

// ---- what plays ----

TEST_F(SkeletonFixture, CurrentNameFollowsWhatEachTrackPlays) {
    EXPECT_EQ(anim->currentName(0), "");
    EXPECT_EQ(anim->currentName(-1), "");
    EXPECT_EQ(anim->currentName(5), "");

    anim->setAnimation(0, "once", false);
    anim->setAnimation(1, "attack", false);
    EXPECT_EQ(anim->currentName(0), "once");
    EXPECT_EQ(anim->currentName(1), "attack");

    run(2.0f); // a finished clip holds its last frame and stays current
    EXPECT_EQ(anim->currentName(0), "once");
    EXPECT_EQ(bodyX(), 1.0f);

    anim->clearTrack(1);
    EXPECT_EQ(anim->currentName(1), "");
    EXPECT_EQ(anim->currentName(0), "once");
    anim->clearTracks();
    EXPECT_EQ(anim->currentName(0), "");
}

TEST_F(SkeletonFixture, UnknownNamesAndTracksLogOneLineAndChangeNothing) {
    anim->setAnimation(0, "loop", true);
    // Capturing starts after the accepted call above, so the counts cover the refused ones alone.
    eng::LogCapture log;
    EXPECT_FALSE(anim->setAnimation(0, "dance", true).valid());
    EXPECT_FALSE(anim->addAnimation(0, "dance", false).valid());
    EXPECT_FALSE(anim->setAnimation(eng::SkeletonAnimation::kMaxTracks, "once", false).valid());
    EXPECT_FALSE(anim->setAnimation(-1, "once", false).valid());
    // One line per refused call: two for the unknown name, one for kMaxTracks, which is already
    // past the last track, and one for the negative track.
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.count("\"dance\""), 2u);
    EXPECT_EQ(anim->currentName(0), "loop");
    tick();
    EXPECT_EQ(bodyTurn(), 22.5f); // still looping from where it was
}

TEST_F(SkeletonFixture, AQueuedClipTakesOverWhenThePreviousEndsOrFinishesItsLoop) {
    struct Case {
        const char* first;
        bool loop;
        float queuedAt; // seconds the first has played when the next is queued
        float delay;
        float expectedHandover;
    };
    // The handover comes at the end of the first clip, or of the loop it is in, plus the delay.
    // Queued 0.25 s into "once" with a delay of 0.5, it falls at 1.0 + 0.5 = 1.5; queued at 31.875
    // in the loop that ends at 32 with a delay of 1, it falls at 33.
    const Case cases[] = {
        {"once", false, 0.25f, 0.0f, 1.0f},   {"once", false, 0.25f, 0.5f, 1.5f},
        {"once", false, 1.5f, 0.0f, 1.625f},                                      // already ended: the next frame
        {"loop", true, 0.25f, 0.0f, 0.5f},    {"loop", true, 0.625f, 0.0f, 1.0f}, // the loop it is in
        {"loop", true, 0.5f, 0.0f, 1.0f},     // a loop that has just begun plays to its end
        {"loop", true, 31.875f, 1.0f, 33.0f}, // long-running loops drop whole loops meanwhile
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " queued at " + at(c.queuedAt));
        // The clock restarts along with the first clip, so the handover reads as seconds since
        // that clip began. The call below also replaces the "tint" left playing by the case
        // before.
        now = 0.0f;
        anim->setAnimation(0, c.first, c.loop);
        run(c.queuedAt);
        anim->addAnimation(0, "tint", false, c.delay);
        float handover = -1.0f;
        // Forty frames are 5 s, while the longest wait in the table is 1.25 s. If "tint" never
        // takes over, handover stays at -1 and the comparison fails instead of the loop running
        // on.
        for (int frame = 0; frame < 40 && handover < 0.0f; ++frame) {
            tick();
            if (anim->currentName(0) == "tint") handover = now;
        }
        EXPECT_FLOAT_EQ(handover, c.expectedHandover);
    }
}

TEST_F(SkeletonFixture, OnAnEmptyTrackAQueuedClipPlaysAtOnceOrAfterItsDelay) {
    anim->addAnimation(0, "once", false);
    EXPECT_EQ(anim->currentName(0), "once");
    tick(0.25f);
    EXPECT_EQ(bodyX(), 0.25f);

    anim->addAnimation(1, "attack", false, 0.5f);
    // A delayed clip on an empty track is current from the moment it is queued, so currentName
    // does not tell whether it poses anything yet.
    EXPECT_EQ(anim->currentName(1), "attack");
    tick(0.25f);
    EXPECT_EQ(bodyTurn(), 0.0f); // still waiting: not applied
    // The two ticks add up to the 0.5 s delay. The clip now stands at its own time 0, where its
    // only key already turns the body to 10°.
    tick(0.25f);
    EXPECT_EQ(bodyTurn(), 10.0f);
}

TEST_F(SkeletonFixture, TheQueuedClipStartsWithTheRestOfTheFrame) {
    anim->setAnimation(0, "loop", true);
    anim->addAnimation(0, "once", false);
    tick(0.3f);
    tick(0.3f); // the loop ended at 0.5: "once" has played 0.1 s of this frame
    EXPECT_EQ(anim->currentName(0), "once");
    // Steps of 0.3 s are not exact in binary, so the remainder 0.3 + 0.3 - 0.5 needs a tolerance,
    // unlike the kStep tests.
    EXPECT_NEAR(bodyX(), 0.1f, 1e-5f);
}

// ---- completion notices ----

TEST_F(SkeletonFixture, AClipThatPlaysOnceNotifiesOnceAtItsEnd) {
    int entryNotices = 0;
    // This callback belongs to the one entry that setAnimation returned, while the fixture's
    // listener hears the whole component. Both must be told, and once each.
    anim->setAnimation(0, "once", false).onComplete([&] { ++entryNotices; });
    run(0.875f);
    EXPECT_TRUE(journal.empty());
    // The eighth step lands exactly on 1.0 s. The two seconds after it check that a clip holding
    // its last frame does not notify again.
    tick();
    run(2.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete:0:once@" + at(1.0f)}));
    EXPECT_EQ(entryNotices, 1);
}

TEST_F(SkeletonFixture, ALoopingClipNotifiesAtTheEndOfEveryLoop) {
    int entryNotices = 0;
    anim->setAnimation(0, "loop", true).onComplete([&] { ++entryNotices; });
    // Sixteen ticks cover four loops, and the fourth ends on the very last tick, so its notice is
    // due as well.
    run(2.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete:0:loop@" + at(0.5f), "complete:0:loop@" + at(1.0f),
                                                 "complete:0:loop@" + at(1.5f), "complete:0:loop@" + at(2.0f)}));
    EXPECT_EQ(entryNotices, 4);
}

TEST_F(SkeletonFixture, AChainNotifiesEachEntryInTurnAndAReplacedEntryNotAtAll) {
    // Like a reward box: drop, open, then a loop until something else is queued.
    anim->setAnimation(0, "once", false);
    anim->addAnimation(0, "tint", false);
    // Lines up behind "tint" and not behind "once": the loop starts at 2.0 s, hence its
    // completions at 2.5 and 3.0.
    anim->addAnimation(0, "loop", true);
    run(3.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete:0:once@" + at(1.0f), "complete:0:tint@" + at(2.0f),
                                                 "complete:0:loop@" + at(2.5f), "complete:0:loop@" + at(3.0f)}));
    journal.clear();
    anim->setAnimation(0, "once", false);
    run(0.5f);
    anim->setAnimation(0, "tint", false); // "once" is replaced before its end
    // Each of the two clips has now played only 0.5 s of its 1 s, so an entry in the journal could
    // only come from the replacing itself.
    run(0.5f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SkeletonFixture, ACompletionCallbackMayReplaceItsOwnEntry) {
    // The callback runs inside scene.tick, while the animation is still reporting the end of the
    // very entry that this call replaces.
    anim->setAnimation(0, "once", false).onComplete([this] { anim->setAnimation(0, "loop", true); });
    run(1.0f);
    EXPECT_EQ(anim->currentName(0), "loop");
    // The loop was set at the end of the frame before and stood at time 0, so this tick brings it
    // to 0.125 s and 22.5°.
    tick();
    EXPECT_EQ(bodyTurn(), 22.5f);
}

TEST_F(SkeletonFixture, EventsArriveAtTheirTimeInEveryLoop) {
    // Removes the fixture's completion listener. Otherwise the journal would also hold a
    // completion at 0.5 and at 1.0.
    anim->setOnComplete(nullptr);
    anim->setAnimation(0, "stomp", true);
    run(1.0f);
    // The event at time 0 is told by the first frame, which ends at 0.125. A frame that ends on a
    // loop boundary already tells the next loop's "down", hence the ones at 0.5 and 1.0.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"event:down@" + at(0.125f), "event:up@" + at(0.25f), "event:down@" + at(0.5f),
                                        "event:up@" + at(0.75f), "event:down@" + at(1.0f)}));
}

// ---- poses ----

TEST_F(SkeletonFixture, KeysAreRelativeToTheSetupPoseAndSetToSetupPoseRestoresIt) {
    // These values are set before anything plays, so they become the setup pose that the keys
    // below build on.
    body->transform().setLocalPosition({2.0f, 3.0f, 0.5f});
    body->transform().setLocalScale({2.0f, 2.0f, 1.0f});
    bodyGraphic->setTint(Color::hex(0x336699));
    headSprite->sprite = &kHeadB;
    auto stretch = clip("stretch", 1.0f);
    stretch.timeline("body").scale.keys = {{0.0f, {0.5f, 2.0f}}};
    data.addClip(std::move(stretch));

    // Four tracks at once, each keying something different (position, scale, colour, picture), so
    // none of them overrides another.
    anim->setAnimation(0, "once", false);
    anim->setAnimation(1, "stretch", false);
    anim->setAnimation(2, "tint", false);
    anim->setAnimation(3, "swap", false);
    run(0.5f);
    // Position keys are added to the setup pose, 2 + 0.5 = 2.5, and scale keys multiply it, 2 ×
    // 0.5 = 1 and 2 × 2 = 4. The keys have only x and y, so z keeps its setup value.
    EXPECT_EQ(body->transform().localPosition(), (Vec3{2.5f, 3.0f, 0.5f}));
    EXPECT_EQ(body->transform().localScale(), (Vec3{1.0f, 4.0f, 1.0f}));
    EXPECT_NE(bodyGraphic->tint(), Color::hex(0x336699));
    EXPECT_EQ(headSprite->sprite, &kHeadB);
    // At 0.75 s the last picture key applies and leaves the head without one, so the reset below
    // has something to bring back.
    run(0.25f);
    EXPECT_EQ(headSprite->sprite, nullptr);

    // Takes effect at the call, with no tick in between, and without any track being cleared
    // first.
    anim->setToSetupPose();
    EXPECT_EQ(body->transform().localPosition(), (Vec3{2.0f, 3.0f, 0.5f}));
    EXPECT_EQ(body->transform().localScale(), (Vec3{2.0f, 2.0f, 1.0f}));
    EXPECT_EQ(bodyGraphic->tint(), Color::hex(0x336699));
    EXPECT_EQ(headSprite->sprite, &kHeadB);
}

TEST_F(SkeletonFixture, ASetupPoseStatedInTheDataIsWrittenWhenTheSkeletonBinds) {
    // Added after the data was handed over but before the first tick, early enough for the binding
    // to see it.
    data.addPart({.part = "head", .position = {0.0f, 1.5f, 0.0f}, .rotation = 5.0f, .sprite = "head_a"});
    // No clip is playing: binding alone writes the stated pose to the head.
    tick();
    EXPECT_EQ(head->transform().localPosition(), (Vec3{0.0f, 1.5f, 0.0f}));
    EXPECT_EQ(head->transform().localRotation(), 5.0f);
    EXPECT_EQ(headSprite->sprite, &kHeadA);
    // A change made from outside after binding does not become part of the setup pose, so the
    // reset returns to the stated 5° and not to 40°.
    head->transform().setLocalRotation(40.0f);
    anim->setToSetupPose();
    EXPECT_EQ(head->transform().localRotation(), 5.0f);
}

TEST_F(SkeletonFixture, AHigherTrackOverridesWhatItKeysAndClearingLeavesThePose) {
    anim->setAnimation(0, "loop", true);
    anim->setAnimation(1, "attack", true);
    tick();
    // Track 0 alone would give 22.5° here. The higher track replaces that value and does not add
    // to it, which would make 32.5°.
    EXPECT_EQ(bodyTurn(), 10.0f);
    EXPECT_EQ(arm->transform().localRotation(), 30.0f);

    anim->clearTrack(1);
    tick();
    EXPECT_EQ(bodyTurn(), 45.0f);                       // track 0 shows again (0.25 s into its loop)
    EXPECT_EQ(arm->transform().localRotation(), 30.0f); // no one keys the arm now: it holds

    anim->clearTracks();
    tick();
    EXPECT_EQ(bodyTurn(), 45.0f); // nothing plays, nothing moves
    // Needed because clearing tracks does not undo what they posed: the body would stay at 45° and
    // the arm at 30°.
    anim->setToSetupPose();
    EXPECT_EQ(bodyTurn(), 0.0f);
    EXPECT_EQ(arm->transform().localRotation(), 0.0f);
}

TEST_F(SkeletonFixture, TimeScaleSetsThePace) {
    struct Case {
        float timeScale;
        float expectedX; // after 0.5 s of "once"
    };
    // x is the scaled time: 0.5 s at double speed reaches the clip's end at 1.0. A negative scale
    // stands still as 0 does and never plays backwards.
    const Case cases[] = {{1.0f, 0.5f}, {0.5f, 0.25f}, {2.0f, 1.0f}, {0.0f, 0.0f}, {-1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        anim->setTimeScale(c.timeScale);
        // A new clip is posed at its time 0 even when no time passes: the case at double speed
        // leaves x at 1, and the next one, at scale 0, must still read 0.
        anim->setAnimation(0, "once", false);
        run(0.5f);
        EXPECT_FLOAT_EQ(bodyX(), c.expectedX);
    }
}

TEST_F(SkeletonFixture, SteppedKeysHoldWhereLinearKeysBlend) {
    struct Case {
        Interpolation interpolation;
        float time;
        float expected;
    };
    // Linear at 0.25 is halfway between the keys 0° and 45°, so 22.5°. Stepped shows the last key
    // reached: at 0.875 that is still the 45° of the key at 0.5, and 90° appears only at 1.0
    // itself.
    const Case cases[] = {
        {Interpolation::Linear, 0.25f, 22.5f}, {Interpolation::Linear, 0.5f, 45.0f},
        {Interpolation::Linear, 0.75f, 67.5f}, {Interpolation::Stepped, 0.25f, 0.0f},
        {Interpolation::Stepped, 0.5f, 45.0f}, {Interpolation::Stepped, 0.875f, 45.0f},
        {Interpolation::Stepped, 1.0f, 90.0f},
    };
    for (Interpolation interpolation : {Interpolation::Linear, Interpolation::Stepped}) {
        auto turn = clip(interpolation == Interpolation::Linear ? "linear" : "stepped", 1.0f);
        auto& rotation = turn.timeline("body").rotation;
        rotation.keys = {{0.0f, 0.0f}, {0.5f, 45.0f}, {1.0f, 90.0f}};
        // Interpolation belongs to the rotation timeline and not to a single key, so the same keys
        // go into two clips.
        rotation.interpolation = interpolation;
        data.addClip(std::move(turn));
    }
    for (const Case& c : cases) {
        const char* name = c.interpolation == Interpolation::Linear ? "linear" : "stepped";
        SCOPED_TRACE(std::string(name) + " at " + at(c.time));
        anim->setAnimation(0, name, false);
        run(c.time);
        EXPECT_FLOAT_EQ(bodyTurn(), c.expected);
    }
}

TEST_F(SkeletonFixture, SpriteKeysSwapThePictureOfWorldAndInterfaceParts) {
    // The head is a world sprite; a copy of the clip drives the body's interface graphic.
    auto swapBody = clip("swapBody", 1.0f);
    swapBody.timeline("body").sprite = {{0.0f, "head_a"}, {0.5f, "head_b"}, {0.75f, ""}};
    data.addClip(std::move(swapBody));
    struct Case {
        float time;
        const eng::Sprite* expected;
    };
    // A picture key applies from its exact time and holds until the next, so 0.375 still shows the
    // first picture and 0.5 the second. The last case runs past the 1 s clip, where the final key
    // goes on holding.
    const Case cases[] = {{0.125f, &kHeadA}, {0.375f, &kHeadA}, {0.5f, &kHeadB}, {0.75f, nullptr}, {1.5f, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // The two clips key different parts, so they can share the frame on separate tracks and be
        // checked at the same instants.
        anim->setAnimation(0, "swap", false);
        anim->setAnimation(1, "swapBody", false);
        run(c.time);
        EXPECT_EQ(headSprite->sprite, c.expected);
        EXPECT_EQ(bodyGraphic->displayedSprite(), c.expected);
    }
}

TEST_F(SkeletonFixture, AnUnknownSpriteNameIsLoggedWhenAuthoredAndItsKeyChangesNothing) {
    // Capturing has to start before addClip, since the unknown name is reported there and not when
    // the clip plays.
    eng::LogCapture log;
    auto blink = clip("blink", 1.0f);
    blink.timeline("head").sprite = {{0.0f, "head_a"}, {0.5f, "head_typo"}};
    data.addClip(std::move(blink));
    EXPECT_EQ(log.count("\"head_typo\""), 1u);
    anim->setAnimation(0, "blink", false);
    // Runs past the unknown key at 0.5 s: the picture from the key at 0 must still be showing.
    run(0.75f);
    EXPECT_EQ(headSprite->sprite, &kHeadA);
}

// ---- binding and life ----

TEST_F(SkeletonFixture, AMissingPartIsLoggedOnceAndTheOthersStillMove) {
    auto wag = clip("wag", 1.0f);
    wag.timeline("tail").rotation.keys = {{0.0f, 20.0f}};
    wag.timeline("body").position.keys = {{0.0f, {0, 0}}, {1.0f, {1, 0}}};
    data.addClip(std::move(wag));
    // Starts after addClip, so the one line counted below comes from playing the clip: the missing
    // part is noticed only once the clip meets the objects.
    eng::LogCapture log;
    anim->setAnimation(0, "wag", true);
    // Twelve frames, one and a half loops, give the missing part many chances to be logged again.
    // The body is then halfway through its second pass, at x = 0.5.
    run(1.5f);
    EXPECT_EQ(log.count("\"tail\""), 1u);
    EXPECT_FLOAT_EQ(bodyX(), 0.5f);
}

TEST_F(SkeletonFixture, AnInactiveSkeletonDoesNotAdvance) {
    anim->setAnimation(0, "once", false);
    tick(0.25f);
    root->setActive(false);
    // Time spent inactive is not made up afterwards: 0.25 s before and 0.25 s after give x = 0.5,
    // where catching up would have reached 1.0.
    run(0.5f);
    root->setActive(true);
    tick(0.25f);
    EXPECT_EQ(bodyX(), 0.5f);
}

TEST_F(SkeletonFixture, ADestroyedPartIsSkipped) {
    anim->setAnimation(0, "attack", true);
    tick();
    // The tick above has already posed the arm, and "attack" goes on keying it in every later
    // loop. The rig's own arm pointer must not be read from here on.
    scene.destroy(arm);
    run(1.0f);
    EXPECT_EQ(bodyTurn(), 10.0f);
}

TEST_F(SkeletonFixture, AnEntryHandleEndsWithItsEntry) {
    auto first = anim->setAnimation(0, "once", false);
    auto queued = anim->addAnimation(0, "tint", false);
    EXPECT_EQ(first.name(), "once");
    EXPECT_EQ(queued.name(), "tint");
    // Ends "once" exactly, so the entry behind the first handle is gone while the queued one
    // becomes the current entry.
    run(1.0f);
    EXPECT_FALSE(first.valid()); // handed over to "tint"
    EXPECT_TRUE(queued.valid());
    anim->clearTrack(0);
    EXPECT_FALSE(queued.valid());
    EXPECT_EQ(queued.name(), "");
    // A handle whose entry has ended still accepts the call. FAIL would record an error if the
    // callback were run on the spot.
    queued.onComplete([] { FAIL(); });
}

// ---- lazy posing ----

TEST_F(SkeletonFixture, UndrawnFramesAdvanceAndNotifyButLeaveThePartsUntilAsked) {
    anim->setAnimation(0, "once", false);
    anim->setAnimation(1, "stomp", true);
    // Goes around the fixture's tick, so no pose is asked for and now stays 0. The journal's time
    // stamps mean nothing here, and only the number of entries is compared.
    for (int i = 0; i < 4; ++i) scene.tick(kStep); // nobody draws
    EXPECT_EQ(bodyX(), 0.0f);
    EXPECT_EQ(journal.size(), 4u); // down, up, the loop's completion and the next down all the same
    anim->pose();
    EXPECT_EQ(bodyX(), 0.5f);
    scene.tick(kStep);
    // Reaching the transform through skeleton() settles the owed pose first, five steps or 0.625
    // s. bodyX reads the transform directly and would not ask for it.
    EXPECT_EQ(anim->skeleton().part(0)->object->transform().localPosition().x, 0.625f); // asking poses
}

// Two copies of one skeleton run the same script; one is posed every
// frame, the other only at the end (or where the script asks). Whatever
// clips change, what the parts finally hold must be the same.
TEST(SkeletonLazyPose, PosingOnlyWhenAskedLeavesWhatPosingEveryFrameLeaves) {
    // Each copy has its own data and scene, so drawing one cannot settle poses of the other.
    struct Copy : HeroRig {
        bool drawn = false; // posed after every frame, as a drawn one is
        explicit Copy(bool drawnFrames) : drawn(drawnFrames) {}
    };
    using Step = std::function<void(Copy&)>;
    // The name is captured as a bare pointer, so it has to be a string literal or something else
    // that outlives the script.
    auto play = [](int track, const char* name, bool loop) {
        return [=](Copy& c) { c.anim->setAnimation(track, name, loop); };
    };
    auto frames = [](int n) {
        return Step{[=](Copy& c) {
            for (int i = 0; i < n; ++i) {
                // Steps of 0.1 s are not exact in binary, so times pick up rounding that both
                // copies must carry alike.
                c.scene.tick(0.1f);
                if (c.drawn) c.scene.system<eng::SkeletonSystem>().poseAll();
            }
        }};
    };
    struct Case {
        const char* why;
        std::vector<Step> script;
    };
    // In the first script three frames of "loop" turn the body to about 54°, and "once" then keys
    // only its position. The lazy copy was not posed in those frames, yet must end with the same
    // turn, so what a clip owes has to be settled before the clip goes.
    const Case cases[] = {
        {"a clip replaced by one keying other values leaves the old values where they were",
         {play(0, "loop", true), frames(3), play(0, "once", false), frames(3)}},
        {"a cleared overlay leaves the arm as it last posed it",
         {play(0, "loop", true), play(1, "attack", true), frames(2), [](Copy& c) { c.anim->clearTrack(1); },
          frames(4)}},
        {"a queued clip takes over inside a frame",
         {play(0, "loop", false), [](Copy& c) { c.anim->addAnimation(0, "once", false); }, frames(9)}},
        {"a clip queued with a delay starts moving later",
         {[](Copy& c) { c.anim->addAnimation(1, "attack", false, 0.25f); }, play(0, "loop", true), frames(6)}},
        {"the setup pose from a completion callback drops what was owed",
         {play(0, "loop", true), play(1, "attack", false),
          [](Copy& c) {
              // Holding the copy by reference works because the listener lives in that copy's own
              // animation.
              c.anim->setOnComplete([&c](int track, const std::string&) {
                  // The loop on track 0 completes at 0.5 s as well, so the track number singles
                  // out the end of "attack".
                  if (track == 1) c.anim->setToSetupPose();
              });
          },
          frames(8)}},
        {"a loop with a clip queued after it hands over on an undrawn frame",
         {play(0, "loop", true), [](Copy& c) { c.anim->addAnimation(0, "once", false); }, frames(9)}},
        {"a pose asked for between undrawn frames, then another clip",
         {play(0, "loop", true), frames(2), [](Copy& c) { c.anim->pose(); }, frames(2), play(0, "once", false),
          frames(1)}},
        {"clips played and cleared between frames, several times over",
         {play(0, "once", false), frames(2), play(1, "attack", true), play(0, "loop", true),
          [](Copy& c) { c.anim->clearTrack(1); }, frames(1), play(1, "attack", false), frames(1),
          [](Copy& c) { c.anim->clearTracks(); }, frames(2)}},
        {"picture swaps depend on the time and are posed every frame",
         {play(0, "swap", true), frames(8), play(0, "once", false), frames(3)}},
        {"a skeleton that goes inactive keeps the pose it had",
         {play(0, "loop", true), frames(2), [](Copy& c) { c.root->setActive(false); }, frames(2),
          play(0, "once", false), [](Copy& c) { c.root->setActive(true); }, frames(2)}},
        {"new library: the old parts keep the old pose",
         {play(0, "attack", true), frames(2),
          [](Copy& c) {
              // Static because the animation keeps only the pointer: both copies run this step,
              // and the library must still be there long after the lambda has returned.
              static const eng::SkeletonData other = [] {
                  eng::SkeletonData d("other", findSprite);
                  auto sway = clip("sway", 1.0f);
                  sway.timeline("head").position.keys = {{0.0f, {0, 0}}, {1.0f, {0, 1}}};
                  d.addClip(std::move(sway));
                  return d;
              }();
              // "sway" moves only the head, so the body and arm must keep the 10° and 30° of
              // "attack", even in the lazy copy where they had not been written yet.
              c.anim->setSkeletonData(&other);
              c.anim->setAnimation(0, "sway", true);
          },
          frames(3)}},
        // Undrawn, an animation with nothing queued and nobody listening
        // coasts: it replays the frames it was not visited in when asked.
        {"undrawn for longer than the frames kept, then replaced",
         {play(0, "loop", true), frames(3 * eng::SkeletonSystem::kLedgerFrames + 17), play(0, "once", false),
          frames(3)}},
        {"undrawn for longer than the frames kept, still looping", {play(0, "loop", true), frames(700)}},
        {"the speed changed between undrawn frames",
         {play(0, "loop", true), frames(3), [](Copy& c) { c.anim->setTimeScale(0.5f); }, frames(4),
          [](Copy& c) { c.anim->setTimeScale(0.0f); }, frames(2), [](Copy& c) { c.anim->setTimeScale(-1.0f); },
          frames(1), [](Copy& c) { c.anim->setTimeScale(1.5f); }, frames(5)}},
        {"a clip queued after undrawn frames starts where the loop then is",
         {play(0, "loop", true), frames(7), [](Copy& c) { c.anim->addAnimation(0, "once", false); }, frames(6)}},
        {"an ended clip held undrawn, then a second track",
         {play(0, "once", false), frames(15), play(1, "attack", false), frames(2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Fresh rigs for every case, so no pose or listener carries over from the script before.
        Copy eager(true), lazy(false);
        for (const Step& step : c.script) {
            step(lazy);
            step(eager);
        }
        // Settles what the lazy copy still owes. Each script ends with frames, so the eager copy
        // has already been posed at this same moment.
        lazy.anim->pose();
        // Compared exactly and without a tolerance: catching up has to repeat the frames' own
        // arithmetic, as one big step could round differently.
        EXPECT_EQ(lazy.body->transform().localPosition(), eager.body->transform().localPosition());
        EXPECT_EQ(lazy.body->transform().localRotation(), eager.body->transform().localRotation());
        EXPECT_EQ(lazy.arm->transform().localRotation(), eager.arm->transform().localRotation());
        EXPECT_EQ(lazy.head->transform().localPosition(), eager.head->transform().localPosition());
        EXPECT_EQ(lazy.bodyGraphic->tint(), eager.bodyGraphic->tint());
        EXPECT_EQ(lazy.headSprite->sprite, eager.headSprite->sprite);
    }
}

// Notices are gathered only while somebody listens; a listener set later,
// whichever kind, hears what follows at the very times one listening from
// the start hears it.
TEST(SkeletonListeners, AListenerSetLaterHearsWhatFollowsAtItsTime) {
    struct Listener : HeroRig {
        // Runs after the HeroRig constructor, so the data is already set. The handle is kept
        // because the third case attaches its callback to this entry.
        eng::TrackEntry playing = anim->setAnimation(0, "stomp", true);
        std::vector<std::string> heard;
        // Points at the test's clock, shared by both listeners. It must be set before the first
        // notice, since note reads through it.
        const float* now = nullptr;
        void note(const std::string& what) { heard.push_back(what + "@" + std::to_string(*now)); }
    };
    using Listen = std::function<void(Listener&)>;
    struct Case {
        const char* why;
        Listen listen;
    };
    const Case cases[] = {
        {"events", [](Listener& l) { l.anim->setOnEvent([&l](int, const std::string& e) { l.note(e); }); }},
        {"completions",
         [](Listener& l) { l.anim->setOnComplete([&l](int, const std::string& e) { l.note("done " + e); }); }},
        {"an entry's own callback", [](Listener& l) { l.playing.onComplete([&l] { l.note("entry"); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        float now = 0.0f;
        Listener early, late;
        early.now = late.now = &now;
        c.listen(early);
        for (int frame = 0; frame < 24; ++frame) {
            // Seven frames, 0.875 s, have passed with nobody listening to the late rig, so it
            // joins 0.375 s into the second loop and not at a boundary.
            if (frame == 7) {
                early.heard.clear(); // only what follows counts
                c.listen(late);
            }
            // One clock for both scenes, moved once before either ticks, so notices of the same
            // frame carry equal stamps.
            now += kStep;
            early.scene.tick(kStep);
            late.scene.tick(kStep);
        }
        // Two empty lists would be equal as well, so this makes sure that something was heard at
        // all.
        EXPECT_FALSE(late.heard.empty());
        EXPECT_EQ(late.heard, early.heard);
    }
}

// One animation's callback changes another in the middle of the frame's
// pass. Whether that one has been advanced this frame depends on its place
// in the pass; one coasting (undrawn, nobody listening) must end up exactly
// where one visited every frame does, placed before or after the caller.
TEST(SkeletonCoasting, AnotherAnimationsCallbackChangesItWhereverItStandsInThePass) {
    struct Rig {
        eng::GameObject* root;
        eng::GameObject* body;
        eng::SkeletonAnimation* anim;
    };
    // Both animations live in one scene, unlike the rigs above, because the test is about one
    // being changed while the same pass is running.
    struct Stage {
        eng::SkeletonData data = makeData();
        eng::Scene scene;
        bool drawn;
        Rig caller{}, played{};
        Rig make(const char* name) {
            Rig r;
            r.root = scene.createObject(name);
            r.body = scene.createObject("body", &r.root->transform());
            scene.createObject("arm", &r.body->transform());
            scene.createObject("head", &r.root->transform());
            r.anim = r.root->addComponent<eng::SkeletonAnimation>();
            r.anim->setSkeletonData(&data);
            return r;
        }
        Stage(bool drawnFrames, bool playedFirst, const std::function<void(eng::SkeletonAnimation&)>& change)
            : drawn(drawnFrames) {
            // The order of creation is what places the played animation before or after the caller
            // in the pass, so these lines must stay on either side of the caller's.
            if (playedFirst) played = make("played");
            caller = make("caller");
            if (!playedFirst) played = make("played");
            played.anim->setAnimation(0, "once", false);
            caller.anim->setAnimation(0, "once", false);
            eng::SkeletonAnimation* target = played.anim;
            // Target and change are captured by value, since the callback runs in a later frame,
            // after the constructor has returned. Only the caller gets a listener; one on the
            // played animation would keep it from coasting.
            caller.anim->setOnComplete([target, change](int, const std::string&) { change(*target); });
        }
        void frames(int n) {
            for (int i = 0; i < n; ++i) {
                scene.tick(kStep);
                if (drawn) scene.system<eng::SkeletonSystem>().poseAll();
            }
        }
    };
    struct Case {
        const char* why;
        std::function<void(eng::SkeletonAnimation&)> change;
    };
    const Case cases[] = {
        {"a clip queued after the one it holds", [](eng::SkeletonAnimation& a) { a.addAnimation(0, "loop", true); }},
        {"a new clip", [](eng::SkeletonAnimation& a) { a.setAnimation(0, "tint", false); }},
        {"a new speed", [](eng::SkeletonAnimation& a) { a.setTimeScale(0.5f); }},
    };
    for (const Case& c : cases) {
        for (bool playedFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.why) + (playedFirst ? ", before the caller" : ", after the caller"));
            // Both run 1 s clips; the played one is started half a second later.
            Stage eager(true, playedFirst, c.change), lazy(false, playedFirst, c.change);
            for (Stage* s : {&eager, &lazy}) {
                // Four frames at speed 0 put the played clip 0.5 s behind the caller's. When the
                // caller completes, the played clip is therefore still about halfway, and the
                // change meets it in motion.
                s->played.anim->setTimeScale(0.0f);
                s->frames(4);
                s->played.anim->setTimeScale(1.0f);
                s->frames(9); // the caller completes in the eighth of these
            }
            lazy.played.anim->pose();
            EXPECT_EQ(lazy.played.body->transform().localPosition(), eager.played.body->transform().localPosition());
            // With the queued loop, "once" ends on the next to last frame and the loop plays the
            // last one, so both copies should stand at 22.5°.
            EXPECT_EQ(lazy.played.body->transform().localRotation(), eager.played.body->transform().localRotation());
            EXPECT_EQ(lazy.played.anim->currentName(0), eager.played.anim->currentName(0));
        }
    }
}

} // namespace
