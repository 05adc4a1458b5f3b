/*
 * Checks which element receives a pointer's notices, and in what order, as it moves, presses,
 * drags and leaves. A RoutingStage builds elements that either count clicks through a Button or
 * write into a shared journal through a Recorder. Tests then play a gesture and compare the
 * journal or the counters. Notices depend on where the pointer was before, so tests that reuse a
 * stage send Leave or clear the journal between gestures. The last test feeds the input system and
 * ticks the scene in place of the direct pointer helpers.
 */
#include "UiTestScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEnterHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerExitHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using eng::Vec2;
using Journal = std::vector<std::string>;

// Writes every pointer notice it receives as "name:kind" into a journal.
class Recorder : public eng::Component,
                 public eng::PointerEnterHandler,
                 public eng::PointerExitHandler,
                 public eng::PointerDownHandler,
                 public eng::PointerUpHandler,
                 public eng::PointerClickHandler {
public:
    // Keeps a reference to the journal, which therefore has to outlive the notices, but its own
    // copy of the name. Several recorders can share one journal, whose order is then the order in
    // which the notices were given.
    Recorder(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void onPointerEnter(eng::PointerEventData&) override { note("enter"); }
    void onPointerExit(eng::PointerEventData&) override { note("exit"); }
    void onPointerDown(eng::PointerEventData&) override { note("down"); }
    void onPointerUp(eng::PointerEventData&) override { note("up"); }
    void onPointerClick(eng::PointerEventData&) override { note("click"); }

private:
    void note(const char* kind) { _journal.push_back(_name + ":" + kind); }
    Journal& _journal;
    std::string _name;
};

// A stage whose elements record into one journal.
struct RoutingStage : uitest::UiStage {
    Journal journal;
    // The image is what the pointer hits, the recorder is what hears of it; both are on one
    // object, so the name in the journal is that of the element.
    eng::Image& recorded(const std::string& name, Vec2 at, Vec2 size, eng::GameObject* parent = nullptr) {
        eng::Image& image = box(name, at, size, parent);
        image.gameObject().addComponent<Recorder>(journal, name);
        return image;
    }
    // The listener refers to the caller's counter, so that variable has to exist as long as clicks
    // can arrive.
    eng::Button& button(const std::string& name, Vec2 at, Vec2 size, int& clicks, eng::GameObject* parent = nullptr) {
        auto* b = box(name, at, size, parent).gameObject().addComponent<eng::Button>();
        b->onClick.addListener([&clicks] { ++clicks; });
        return *b;
    }
};

// Later siblings and children lie on top. In the "nested" case the holder is only 10 x 10 and the
// tap falls outside it, yet its child is hit, because a parent without a mask doesn't limit its
// children. A plain image counts as a target even with no handler: it swallows the press, and
// nobody is told.
TEST(PointerRouting, TheTopmostTargetUnderThePointerGetsThePress) {
    struct Case {
        const char* name;
        std::function<void(RoutingStage&)> build;
        const char* winner;
    };
    const Case cases[] = {
        {"a later sibling covers an earlier one",
         [](RoutingStage& s) {
             s.recorded("first", {100, 100}, {100, 100});
             s.recorded("second", {120, 100}, {100, 100});
         },
         "second"},
        {"a child covers its parent",
         [](RoutingStage& s) {
             auto& parent = s.recorded("parent", {100, 100}, {300, 300});
             s.recorded("child", {160, 150}, {100, 100}, &parent.gameObject());
         },
         "child"},
        {"a later sibling's child covers an earlier sibling",
         [](RoutingStage& s) {
             s.recorded("first", {100, 100}, {200, 200});
             auto& holder = s.element("holder", {0, 0}, {10, 10});
             s.recorded("nested", {110, 100}, {100, 100}, &holder.gameObject());
         },
         "nested"},
        {"a graphic that is no raycast target lets the pointer through",
         [](RoutingStage& s) {
             s.recorded("under", {100, 100}, {100, 100});
             s.box("glass", {100, 100}, {100, 100}).raycastTarget = false;
         },
         "under"},
        {"a hidden element is not hit",
         [](RoutingStage& s) {
             s.recorded("under", {100, 100}, {100, 100});
             s.recorded("hidden", {100, 100}, {100, 100}).gameObject().setActive(false);
         },
         "under"},
        {"a group that does not block raycasts lets the pointer through",
         [](RoutingStage& s) {
             s.recorded("under", {100, 100}, {100, 100});
             auto& over = s.recorded("over", {100, 100}, {100, 100});
             over.gameObject().addComponent<eng::CanvasGroup>()->blocksRaycasts = false;
         },
         "under"},
        {"a plain panel on top blocks what is under it",
         [](RoutingStage& s) {
             s.recorded("under", {100, 100}, {100, 100});
             s.box("panel", {100, 100}, {300, 300});
         },
         ""},
    };
    for (const auto& c : cases) {
        RoutingStage stage;
        c.build(stage);
        // Lies inside the boxes of the elements recorded in the cases above, so only the stacking
        // decides the winner.
        stage.tap({110, 100});
        // Enter also reaches the parents; the press goes to the target alone.
        Journal presses;
        for (const auto& line : stage.journal)
            if (line.find(":enter") == std::string::npos) presses.push_back(line);
        Journal expected;
        // An empty winner means that no press notice at all is expected.
        if (*c.winner)
            for (const char* kind : {"down", "up", "click"}) expected.push_back(std::string(c.winner) + ":" + kind);
        EXPECT_EQ(presses, expected) << c.name;
    }
}

// Both elements fill the same box on different canvases, so only the canvas order can decide. A
// tap on a fresh element writes enter first, which is why the press is looked up at index 1.
TEST(PointerRouting, CanvasesStackBySortOrderThenByWhenTheyWereEnabled) {
    RoutingStage stage;
    stage.recorded("low", {100, 100}, {100, 100});
    eng::GameObject* second = stage.scene.createObject("Canvas2");
    auto* secondCanvas = second->addComponent<eng::Canvas>();
    stage.recorded("high", {100, 100}, {100, 100}, second);

    stage.tap({100, 100});
    EXPECT_EQ(stage.journal.at(1), "high:down") << "equal orders: the later canvas is on top";

    secondCanvas->sortOrder = -1;
    // Without this the pointer would still count as being over "high", and the next gesture would
    // start with an exit. Clearing the journal afterwards drops the notice that Leave itself
    // causes.
    stage.ui().injectPointer(eng::UISystem::PointerPhase::Leave, {100, 100});
    stage.journal.clear();
    stage.tap({100, 100});
    EXPECT_EQ(stage.journal.at(1), "low:down");
}

// A covers 100 to 200 on both axes, and B covers 400 to 500 across. What counts is the element
// under the press and the one under the release, not the way between them: leaving A and coming
// back still clicks.
TEST(PointerRouting, AClickIsAPressAndAReleaseOnTheSameElement) {
    struct Case {
        const char* name;
        std::vector<Vec2> path; // press at the first point, move through the rest, release at the last
        int clicksOnA;
        int clicksOnB;
    };
    const Vec2 inA{150, 150}, alsoInA{190, 110}, inB{450, 150}, outside{300, 600};
    const Case cases[] = {
        {"press and release inside", {inA, inA}, 1, 0},
        {"moved a little inside", {inA, alsoInA}, 1, 0},
        {"released outside", {inA, outside}, 0, 0},
        {"out and back in before the release", {inA, outside, alsoInA}, 1, 0},
        {"pressed on A, released on B", {inA, inB}, 0, 0},
        {"pressed outside, released on A", {outside, inA}, 0, 0},
    };
    for (const auto& c : cases) {
        RoutingStage stage;
        int clicksA = 0, clicksB = 0;
        stage.button("A", {150, 150}, {100, 100}, clicksA);
        stage.button("B", {450, 150}, {100, 100}, clicksB);
        stage.down(c.path.front());
        // Starts at 1 because the first point is the press; the last point is moved to before the
        // release there.
        for (size_t i = 1; i < c.path.size(); ++i) stage.move(c.path[i]);
        stage.up(c.path.back());
        EXPECT_EQ(clicksA, c.clicksOnA) << c.name;
        EXPECT_EQ(clicksB, c.clicksOnB) << c.name;
    }
}

// A disabled button remains a raycast target. If it let the pointer through, a tap on a greyed-out
// control would trigger whatever lies behind it.
TEST(PointerRouting, ANonInteractableButtonIgnoresTapsAndStillCoversWhatIsUnder) {
    RoutingStage stage;
    int under = 0, top = 0;
    stage.button("under", {200, 200}, {100, 100}, under);
    eng::Button& topButton = stage.button("top", {200, 200}, {100, 100}, top);
    topButton.setInteractable(false);
    stage.tap({200, 200});
    EXPECT_EQ(top, 0);
    EXPECT_EQ(under, 0);
    EXPECT_EQ(topButton.currentState(), eng::Selectable::State::Disabled);

    topButton.setInteractable(true);
    stage.tap({200, 200});
    EXPECT_EQ(top, 1);

    // A canvas group above makes it inert the same way.
    topButton.gameObject().addComponent<eng::CanvasGroup>()->interactable = false;
    stage.tap({200, 200});
    EXPECT_EQ(top, 1);
    EXPECT_FALSE(topButton.isInteractable());
}

// The button covers 200 to 400 across and its label 210 to 290, so (250, 300) is over both and
// (350, 300) over the button alone. Entering reports the child before its parent, and going from
// the child to the bare parent gives no exit for the parent.
TEST(PointerRouting, EnterAndExitFollowThePointerAcrossAnElementAndItsChildren) {
    RoutingStage stage;
    auto& button = stage.recorded("button", {300, 300}, {200, 100});
    stage.recorded("label", {50, 50}, {80, 80}, &button.gameObject());
    auto& other = stage.recorded("other", {600, 300}, {100, 100});
    (void)other;

    struct Step {
        Vec2 to;
        Journal expected;
    };
    const Step steps[] = {
        {{50, 50}, {}},
        {{250, 300}, {"label:enter", "button:enter"}}, // over the label, inside the button
        {{350, 300}, {"label:exit"}},                  // still in the button
        {{360, 310}, {}},                              // no change, no notice
        {{600, 300}, {"button:exit", "other:enter"}},
        {{50, 50}, {"other:exit"}},
    };
    for (const auto& step : steps) {
        // The pointer's position carries over from step to step; only the journal starts afresh,
        // so each comparison shows the notices of one move.
        stage.journal.clear();
        stage.move(step.to);
        EXPECT_EQ(stage.journal, step.expected) << "moving to " << step.to.x << "," << step.to.y;
    }

    // A finger that lifts leaves; a mouse would keep hovering.
    stage.journal.clear();
    // The last step left the pointer on empty ground, so this tap begins with an enter. The exit
    // comes from Leave, not from the release.
    stage.tap({600, 300});
    stage.ui().injectPointer(eng::UISystem::PointerPhase::Leave, {600, 300});
    EXPECT_EQ(stage.journal, (Journal{"other:enter", "other:down", "other:up", "other:click", "other:exit"}));
}

// The icon's centre is (50, 50) from the row's corner at (100, 250), which is the point (150, 300)
// pressed below. Both recorders on the row hear each notice, in the order they were added, before
// the next kind follows.
TEST(PointerRouting, EveryHandlerOnTheNearestHandlingObjectHears) {
    RoutingStage stage;
    auto& row = stage.recorded("row", {300, 300}, {400, 100});
    row.gameObject().addComponent<Recorder>(stage.journal, "row2");
    // The icon has no handler of its own: the press goes up to the row.
    stage.box("icon", {50, 50}, {60, 60}, &row.gameObject());
    stage.down({150, 300});
    EXPECT_EQ(stage.journal, (Journal{"row:enter", "row2:enter", "row:down", "row2:down"}));
}

// The viewport shows 350 to 650 up, while "tall" reaches from 200 to 1100 and "behind" from 700 to
// 1100. At y = 900 both boxes contain the pointer and "tall" is later in the hierarchy, so only
// the mask gives the press to "behind".
TEST(PointerRouting, AMaskKeepsThePointerFromClippedChildren) {
    RoutingStage stage;
    stage.recorded("behind", {375, 900}, {750, 400});
    auto& viewport = stage.element("viewport", {375, 500}, {300, 300});
    viewport.gameObject().addComponent<eng::RectMask>();
    // A tall child that reaches far above the viewport.
    stage.recorded("tall", {150, 300}, {300, 900}, &viewport.gameObject());

    stage.tap({375, 500});
    EXPECT_EQ(stage.journal.at(1), "tall:down");
    stage.ui().injectPointer(eng::UISystem::PointerPhase::Leave, {0, 0});
    stage.journal.clear();
    stage.tap({375, 900}); // inside the child's box, outside the viewport
    EXPECT_EQ(stage.journal.at(1), "behind:down");
}

// The button and the ScrollRect above it compete for one press. Small moves, 8 pixels in all,
// leave it with the button. Once the pointer crosses the drag threshold, the scroll view takes
// over and the click is dropped, yet the cell still gets its up, so that a control never stays
// stuck in its pressed look.
TEST(PointerRouting, ADragOnAScrollViewChildScrollsAndCancelsTheClick) {
    struct Case {
        const char* name;
        float step; // pixels upwards, twice
        int clicks;
        bool scrolled;
    };
    const Case cases[] = {
        {"a tap that slides under the threshold clicks", 4.0f, 1, false},
        {"a drag scrolls and does not click", 60.0f, 0, true},
    };
    for (const auto& c : cases) {
        RoutingStage stage;
        auto& view = stage.box("view", {375, 800}, {600, 400});
        auto* scroll = view.gameObject().addComponent<eng::ScrollRect>();
        scroll->horizontal = false;
        eng::GameObject* contentObject = stage.scene.createObject("content", &view.transform());
        auto& content = eng::RectTransform::of(*contentObject);
        // Anchored along the view's top edge with the pivot at the top, so an anchored y of 0
        // shows the start of the content and a growing y scrolls towards its end.
        content.setAnchors({0, 1}, {1, 1});
        content.setPivot({0.5f, 1});
        content.setSizeDelta({0, 1200});
        content.setAnchoredPosition({0, 0});
        scroll->content = &content;
        int clicks = 0;
        // The content's bottom is at 1000 - 1200 = -200, which puts the cell's centre at y = 900,
        // just where the press starts.
        eng::Button& cell = stage.button("cell", {300, 1100}, {500, 150}, clicks, contentObject);
        cell.gameObject().addComponent<Recorder>(stage.journal, "cell");

        Vec2 start{375, 900};
        stage.down(start);
        stage.move({start.x, start.y + c.step});
        // For the 60-pixel case the first move crosses the threshold and only starts the drag;
        // this second one scrolls, so the content ends at 60 and not at 120.
        stage.move({start.x, start.y + 2 * c.step});
        stage.up({start.x, start.y + 2 * c.step});
        EXPECT_EQ(clicks, c.clicks) << c.name;
        // The drag starts where the pointer crossed the threshold.
        EXPECT_NEAR(content.anchoredPosition().y, c.scrolled ? c.step : 0.0f, 1e-3f) << c.name;
        // The pressed cell always hears its release, once.
        EXPECT_EQ(std::count(stage.journal.begin(), stage.journal.end(), "cell:up"), 1) << c.name;
    }
}

// Being over the interface and being over something interactive are separate answers: a plain
// panel gives the first but not the second. The answer about the press is fixed when it begins and
// doesn't follow the pointer afterwards.
TEST(PointerRouting, TheGameCanTellAPressMeantForTheInterface) {
    struct Case {
        const char* name;
        Vec2 press;
        bool overUi;
        bool interactive;
    };
    const Case cases[] = {
        {"on a button", {100, 100}, true, true},
        {"on a plain panel", {400, 100}, true, false},
        {"on the open field", {400, 800}, false, false},
    };
    for (const auto& c : cases) {
        RoutingStage stage;
        int clicks = 0;
        stage.button("pause", {100, 100}, {100, 100}, clicks);
        stage.box("panel", {400, 100}, {200, 100});
        stage.down(c.press);
        EXPECT_EQ(stage.ui().isPointerOverUi(), c.overUi) << c.name;
        EXPECT_EQ(stage.ui().isPointerOverInteractive(), c.interactive) << c.name;
        EXPECT_EQ(stage.ui().pressStartedOnInteractive(), c.interactive) << c.name;
        // Dragging off the button keeps the press the interface's.
        stage.move({400, 800});
        EXPECT_EQ(stage.ui().pressStartedOnInteractive(), c.interactive) << c.name;
        stage.up({400, 800});
        // The flag is cleared by the frame after the release, not by the release itself, so it
        // takes a tick before it can be checked.
        stage.frames(1);
        EXPECT_FALSE(stage.ui().pressStartedOnInteractive()) << c.name << ": cleared the frame after the release";
    }
}

// The button goes away between press and release. The frame completes its removal, after which the
// reference b must not be used. The release then finds no pressed object, so nothing is clicked
// and the stored press reads as null.
TEST(PointerRouting, AButtonDestroyedDuringAPressIsForgotten) {
    RoutingStage stage;
    int clicks = 0;
    eng::Button& b = stage.button("doomed", {200, 200}, {100, 100}, clicks);
    stage.down({200, 200});
    stage.scene.destroy(&b.gameObject());
    stage.frames(1);
    stage.up({200, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(stage.ui().pointer().pointerPress.get(), nullptr);
}

// Runs the whole way from the input calls to the click. Both a press and its release are given
// before the first frame, yet they must arrive in separate frames; otherwise a quick tap that
// falls between two frames would be lost.
TEST(PointerRouting, ReadsMouseAndTouchFromTheInputFrames) {
    RoutingStage stage;
    // Makes the scene's tick read the pointer from eng::Input, where the other tests inject it.
    stage.ui().readsPlatformInput = true;
    int clicks = 0;
    stage.button("button", {200, 200}, {100, 100}, clicks);
    // beginFrame() has to come before the tick, as it makes the next queued input current. The
    // tick then hands it to the interface.
    auto frame = [&] {
        eng::Input::beginFrame();
        stage.scene.tick(uitest::kFrame);
    };

    // A finger: down and up in consecutive frames is a tap, and the lifted
    // finger leaves the button.
    eng::Input::touchDown(1, {200, 200});
    eng::Input::touchUp(1, {200, 200});
    frame();
    // The first frame has only the finger going down; the click counted below needs the second
    // frame, which brings the release.
    EXPECT_TRUE(stage.ui().pressStartedOnInteractive());
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stage.ui().pointer().pointerEnter.get(), nullptr);
    // A tick without a new input frame repeats nothing.
    stage.scene.tick(uitest::kFrame);
    EXPECT_EQ(clicks, 1);

    // A mouse hovers without a press.
    eng::Input::mouseMove({210, 210});
    frame();
    // Stops the test on null, since the next line reads the name through this pointer.
    ASSERT_NE(stage.ui().pointer().pointerEnter.get(), nullptr);
    EXPECT_EQ(stage.ui().pointer().pointerEnter->name(), "button");
    eng::Input::mouseButton(true, {210, 210});
    eng::Input::mouseButton(false, {210, 210});
    frame();
    // Again one frame for the press and one for the release.
    frame();
    EXPECT_EQ(clicks, 2);
    EXPECT_NE(stage.ui().pointer().pointerEnter.get(), nullptr) << "the mouse still hovers after the click";
}

} // namespace
