/*
 * Drives a vertical list view with injected pointer and wheel input and checks where its content
 * ends up. ScrollStage builds the view and its content, and BarStage adds a linked scrollbar
 * beside it. Input goes through the UI system to the view or the bar, and frames() then advances
 * coasting, springing back and change events. Results are read mostly from the content's anchored
 * y, which runs from 0 at the top of the list to 800 at the bottom, while the normalized position
 * runs the other way, from 1 to 0.
 */
#include "UiTestScene.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::ScrollRect;
using eng::Vec2;

// A 400 x 400 vertical list view centred at (375, 800) whose content, 1200
// tall, starts at the top (anchoredPosition y 0 shows its top; 800 its bottom).
struct ScrollStage : uitest::UiStage {
    // The content is stretched to the view's width and hangs from its top edge, so its anchored y
    // equals the distance scrolled. The range is 1200 - 400 = 800.
    explicit ScrollStage(ScrollRect::MovementType movement = ScrollRect::MovementType::Elastic) {
        eng::Image& view = box("view", {375, 800}, {400, 400});
        view.gameObject().addComponent<eng::RectMask>();
        scroll = view.gameObject().addComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = movement;
        eng::GameObject* contentObject = scene.createObject("content", &view.transform());
        content = &eng::RectTransform::of(*contentObject);
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({0, 1200});
        content->setAnchoredPosition({0, 0});
        scroll->content = content;
        frames(1);
    }
    float y() const { return content->anchoredPosition().y; }
    // Drags from the view's centre by `perFrame` pixels each frame.
    void drag(Vec2 perFrame, int frameCount) {
        Vec2 p{375, 800};
        down(p);
        // Past the drag threshold first, so every later step moves the content.
        p += perFrame.normalized() * 12.0f;
        move(p);
        for (int i = 0; i < frameCount; ++i) {
            p += perFrame;
            move(p);
            // A frame passes after each step, so time runs during the drag and a release can leave
            // the content with a speed.
            frames(1);
        }
        up(p);
    }
    ScrollRect* scroll = nullptr;
    eng::RectTransform* content = nullptr;
};

TEST(ScrollRect, ClampedContentStopsAtTheEdges) {
    struct Case {
        const char* name;
        Vec2 perFrame;
        float expected;
    };
    // Five steps of -40 ask for -200 and stop at 0; five of 200 ask for 1000 and stop at 800. In
    // the second case the pointer travels far above the view's top edge at y 1000, and the drag
    // still goes on.
    const Case cases[] = {
        {"pulled down past the top", {0, -40}, 0.0f},
        {"pushed up past the bottom", {0, 200}, 800.0f},
        {"moved within the list", {0, 10}, 50.0f},
    };
    for (const auto& c : cases) {
        ScrollStage stage(ScrollRect::MovementType::Clamped);
        stage.scroll->inertia = false;
        stage.drag(c.perFrame, 5);
        EXPECT_NEAR(stage.y(), c.expected, 1e-3f) << c.name;
        // Half a second more shows that clamped content neither springs nor drifts after the
        // release.
        stage.frames(30);
        EXPECT_NEAR(stage.y(), c.expected, 1e-3f) << c.name << ", later";
    }
}

TEST(ScrollRect, ElasticEdgesGiveWayLessThanTheFingerAndSpringBack) {
    ScrollStage stage;
    stage.scroll->inertia = false;
    std::vector<float> pulled;
    Vec2 p{375, 800};
    stage.down(p);
    stage.move(p + Vec2{0, -12});
    // No frame runs between these moves, so the values show the resistance to the finger alone,
    // without any springing back. The content's y is negative here, hence the changed sign.
    for (int i = 1; i <= 4; ++i) {
        stage.move(p + Vec2{0, -12.0f - 100.0f * static_cast<float>(i)});
        pulled.push_back(-stage.y());
    }
    // Each further 100 px of finger shows less, and never the whole pull.
    for (size_t i = 0; i < pulled.size(); ++i) {
        EXPECT_GT(pulled[i], 0.0f);
        EXPECT_LT(pulled[i], 100.0f * static_cast<float>(i + 1));
        if (i > 0) {
            // Compares each gain with the one before it. The second pull has no earlier pair to
            // compare with, so its gain is measured against the whole first pull.
            EXPECT_LT(pulled[i] - pulled[i - 1], i > 1 ? pulled[i - 1] - pulled[i - 2] : pulled[0]);
        }
    }
    // The release is at the last move's position, -12 - 400 = -412, so it adds no further pull.
    stage.up(p + Vec2{0, -412});

    float previous = stage.y();
    for (int frame = 0; frame < 40; ++frame) {
        stage.frames(1);
        EXPECT_GE(stage.y(), previous - 1e-4f) << "springs back towards the edge, frame " << frame;
        EXPECT_LE(stage.y(), 1e-3f) << "without overshooting, frame " << frame;
        previous = stage.y();
    }
    EXPECT_NEAR(stage.y(), 0.0f, 0.5f);
    // An exact comparison: the spring has to come to a full rest instead of creeping on with a
    // tiny speed.
    EXPECT_EQ(stage.scroll->velocity(), Vec2{});
}

TEST(ScrollRect, ReleasedContentCoastsSlowerAndSlowerThenStops) {
    ScrollStage stage;
    stage.drag({0, 10}, 6);
    float released = stage.y();
    ASSERT_GT(stage.scroll->velocity().y, 0.0f);

    std::vector<float> steps;
    float previous = released;
    // The loop ends when the velocity is exactly zero; the limit of 300 frames, 5 seconds, keeps
    // content that never settles from hanging the test.
    for (int frame = 0; frame < 300 && stage.scroll->velocity() != Vec2{}; ++frame) {
        stage.frames(1);
        steps.push_back(stage.y() - previous);
        previous = stage.y();
    }
    ASSERT_GT(steps.size(), 10u);
    // The small allowance covers float rounding in differences between neighbouring positions.
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-3f) << "frame " << i;
    EXPECT_GT(stage.y(), released + 50.0f) << "it coasted";
    EXPECT_LT(stage.y(), 800.0f) << "and stopped inside the list";
    float stopped = stage.y();
    stage.frames(10);
    EXPECT_EQ(stage.y(), stopped);

    // Without inertia it stops where it is let go; a touch stops coasting.
    ScrollStage still;
    still.scroll->inertia = false;
    still.drag({0, 10}, 6);
    float at = still.y();
    still.frames(10);
    EXPECT_EQ(still.y(), at);
}

TEST(ScrollRect, ATouchStopsTheCoasting) {
    ScrollStage stage;
    stage.drag({0, 10}, 6);
    stage.frames(2);
    // The finger goes down and stays down without moving, so the content must hold still for the
    // five frames below.
    stage.down({375, 800});
    EXPECT_EQ(stage.scroll->velocity(), Vec2{});
    float held = stage.y();
    stage.frames(5);
    EXPECT_EQ(stage.y(), held);
}

TEST(ScrollRect, NormalizedPositionMapsTheContentToTheView) {
    struct Case {
        float normalized;
        float anchoredY;
    };
    // The anchored y is (1 - normalized) * 800, so 0.25 gives 600.
    const Case cases[] = {{1.0f, 0.0f}, {0.0f, 800.0f}, {0.5f, 400.0f}, {0.25f, 600.0f}};
    for (const auto& c : cases) {
        ScrollStage stage;
        stage.scroll->setVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(stage.y(), c.anchoredY, 1e-2f) << c.normalized;
        EXPECT_NEAR(stage.scroll->verticalNormalizedPosition(), c.normalized, 1e-4f) << c.normalized;
    }
    // Content shorter than the view fills it from its pivot (the top here).
    ScrollStage shortList;
    shortList.content->setSizeDelta({0, 100});
    shortList.scroll->setVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(shortList.y(), 0.0f, 1e-3f);
    // The 100 unit content counts as 400 tall, the height of the view, so there is no range to
    // scroll and even position 0 leaves y at 0.
    EXPECT_NEAR(shortList.scroll->contentBounds().size().y, 400.0f, 1e-3f);
}

TEST(ScrollRect, OnValueChangedHearsMovesOncePerFrame) {
    ScrollStage stage;
    std::vector<Vec2> heard;
    stage.scroll->onValueChanged.addListener([&](Vec2 p) { heard.push_back(p); });
    stage.frames(3);
    EXPECT_TRUE(heard.empty()) << "a still view says nothing";
    stage.scroll->setVerticalNormalizedPosition(0.5f);
    // Both changes fall between two frames, so one event is expected, carrying the later value.
    // The second frame below must add none.
    stage.scroll->setVerticalNormalizedPosition(0.25f);
    stage.frames(2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].y, 0.25f, 1e-4f);
}

TEST(ScrollRect, TheMouseWheelScrollsTheViewUnderIt) {
    ScrollStage stage;
    stage.scroll->setVerticalNormalizedPosition(0.5f);
    stage.ui().injectScroll({375, 800}, -1.0f); // towards the user: further down the list
    // The wheel moves the content at once; no frame is needed before reading it.
    EXPECT_NEAR(stage.y(), 400.0f + stage.scroll->scrollSensitivity, 1e-3f);
    // The view covers x 175 to 575 and y 600 to 1000, so this point misses it.
    stage.ui().injectScroll({50, 50}, -1.0f); // not over the view
    EXPECT_NEAR(stage.y(), 400.0f + stage.scroll->scrollSensitivity, 1e-3f);
}

// A vertical scrollbar beside the view: the bar's sliding area is the
// element itself, the handle fills the span the anchors give it.
struct BarStage : ScrollStage {
    // The base constructor has already built the view, whose right edge is at x 575. The track
    // starts at 585, so a press on one does not land on the other.
    BarStage() {
        eng::Image& track = box("scrollbar", {600, 800}, {30, 400});
        bar = track.gameObject().addComponent<eng::Scrollbar>();
        bar->direction = eng::Scrollbar::Direction::BottomToTop;
        eng::GameObject* handleObject = scene.createObject("handle", &track.transform());
        handleObject->addComponent<eng::Image>();
        handle = &eng::RectTransform::of(*handleObject);
        // With no extra size the handle is exactly its anchor span, which lets the tests read the
        // bar's size and value from the handle's rectangle.
        handle->setSizeDelta({0, 0});
        bar->handleRect = handle;
        scroll->setVerticalScrollbar(bar);
        frames(1);
    }
    eng::Scrollbar* bar = nullptr;
    eng::RectTransform* handle = nullptr;
};

TEST(ScrollRect, TheScrollbarShowsTheVisiblePartAndFollowsTheView) {
    BarStage stage;
    EXPECT_NEAR(stage.bar->size(), 400.0f / 1200.0f, 1e-4f);
    EXPECT_NEAR(stage.bar->value(), 1.0f, 1e-4f); // at the top
    eng::Rect handle = stage.handle->canvasRect();
    EXPECT_NEAR(handle.yMax(), 1000.0f, 1e-2f);
    EXPECT_NEAR(handle.height, 400.0f / 3.0f, 1e-2f);

    stage.scroll->setVerticalNormalizedPosition(0.25f);
    stage.frames(1);
    EXPECT_NEAR(stage.bar->value(), 0.25f, 1e-4f);
    // The handle can travel 400 - 133.3 = 266.7 units, so its lower edge is at 600 + 0.25 * 266.7,
    // about 666.7.
    EXPECT_NEAR(stage.handle->canvasRect().y, 600.0f + 0.25f * (400.0f - 400.0f / 3.0f), 1e-2f);

    // Pulled past an edge, the handle shrinks with the overshoot.
    stage.scroll->setVerticalNormalizedPosition(1.0f);
    stage.frames(1);
    stage.down({375, 800});
    // This move gets past the drag threshold; the next one pulls the content 100 pixels further
    // down, beyond its top edge.
    stage.move({375, 788});
    stage.move({375, 688});
    stage.frames(1);
    EXPECT_LT(stage.bar->size(), 400.0f / 1200.0f);
}

TEST(ScrollRect, DraggingTheScrollbarScrollsTheView) {
    BarStage stage;
    float handleHeight = 400.0f / 3.0f;
    // Grab the handle at its centre (top of the bar) and pull it to the bottom.
    Vec2 grab{600, 1000 - handleHeight / 2};
    stage.down(grab);
    stage.move(grab + Vec2{0, -100});
    stage.frames(1);
    float movable = 400.0f - handleHeight;
    // A pull of 100 over a travel of 266.7 lowers the value from 1 to 0.625.
    EXPECT_NEAR(stage.bar->value(), 1.0f - 100.0f / movable, 1e-3f) << "follows at once, no drag threshold";
    EXPECT_NEAR(stage.scroll->verticalNormalizedPosition(), stage.bar->value(), 1e-3f);
    // Much further than the handle can travel, so the value must stop at 0.
    stage.move(grab + Vec2{0, -1000});
    stage.up(grab + Vec2{0, -1000});
    stage.frames(1);
    EXPECT_NEAR(stage.bar->value(), 0.0f, 1e-4f);
    EXPECT_NEAR(stage.y(), 800.0f, 1e-2f);

    // Setting the value in code scrolls too.
    stage.bar->setValue(0.5f);
    EXPECT_NEAR(stage.y(), 400.0f, 1e-2f);
}

TEST(ScrollRect, APressOnTheBarMovesTheHandleThere) {
    BarStage stage;
    // The handle starts at the top, from about 866.7 to 1000, so this press at about 666.7 lands
    // on the bare track.
    stage.tap({600, 600 + 400.0f / 6.0f}); // where the handle's centre sits at the bottom
    EXPECT_NEAR(stage.bar->value(), 0.0f, 1e-3f);
    stage.frames(1);
    EXPECT_NEAR(stage.y(), 800.0f, 1e-2f);
}

} // namespace
