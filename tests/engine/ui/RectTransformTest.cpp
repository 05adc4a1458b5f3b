/*
 * Checks how a canvas scales itself to the screen, and how anchors, pivot, size and the chain of
 * parents turn into rectangles. Boxes are read in canvas units through canvasRect() and in pixels
 * through screenRect(); the two agree on the fixture's 750 x 1624 screen, where the scale is 1.
 * Positions are brought up to date either by a ui().layout() pass or by reading a box, which first
 * updates the chain above it. The last tests demand that both ways end in exactly the same floats,
 * so a change to the arithmetic of one must be made in the other.
 */
#include "UiTestScene.h"

#include "engine/ui/SafeArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using eng::Canvas;
using eng::Rect;
using eng::Vec2;

// The tolerance is in the unit of the rectangles passed in, canvas units or pixels. All four
// fields are reported even when the first one differs.
void expectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

struct ScaleCase {
    const char* name;
    Vec2 screen;
    // On a 1500 x 1624 screen the ratios to the reference are 2 and 1. Expand takes the smaller
    // and Shrink the larger, while ConstantPixelSize uses neither and stays at 1.
    Canvas::ScaleMode mode;
    // 0 follows the width ratio and 1 the height ratio. Between them the ratios are blended as
    // powers, not averaged: ratios 2 and 1 at 0.5 give 2^0.5 * 1^0.5 = 1.4142, where a plain mean
    // would give 1.5.
    float match;
    float expected;
};

TEST(CanvasScale, FollowsTheScreenByTheChosenRule) {
    const ScaleCase cases[] = {
        {"reference screen", {750, 1624}, Canvas::ScaleMode::MatchWidthOrHeight, 0.5f, 1.0f},
        {"twice the reference", {1500, 3248}, Canvas::ScaleMode::MatchWidthOrHeight, 0.5f, 2.0f},
        {"default window, match width", {450, 975}, Canvas::ScaleMode::MatchWidthOrHeight, 0.0f, 0.6f},
        {"default window, match height", {450, 975}, Canvas::ScaleMode::MatchWidthOrHeight, 1.0f, 975.0f / 1624.0f},
        // Twice as wide and as tall as the reference: the halves cancel.
        {"geometric mean", {1500, 1624}, Canvas::ScaleMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
        {"expand keeps all of it", {1500, 1624}, Canvas::ScaleMode::Expand, 0.5f, 1.0f},
        {"shrink fills", {1500, 1624}, Canvas::ScaleMode::Shrink, 0.5f, 2.0f},
        {"constant pixels", {1500, 1624}, Canvas::ScaleMode::ConstantPixelSize, 0.5f, 1.0f},
        {"no screen yet", {0, 0}, Canvas::ScaleMode::MatchWidthOrHeight, 0.5f, 1.0f},
    };
    // The tolerance has to stay this tight: on the 450 x 975 window matching the width gives 0.6
    // and matching the height about 0.60037, so 1e-3 could not tell the two apart. An empty screen
    // must give 1, since a scale of 0 could not be divided by.
    for (const auto& c : cases)
        EXPECT_NEAR(Canvas::scaleFor(c.screen, {750, 1624}, c.mode, c.match), c.expected, 1e-4f) << c.name;
}

class RectTransformTest : public uitest::UiScene {
protected:
    // A phone with a notch and a home bar: a safe-area panel across the
    // free part, and a bar 100 units high along its top.
    eng::RectTransform& safeTopBar() {
        // The rectangle is x, y, width, height with y up: 68 units are kept free at the bottom and
        // 88 at the top. The free part is 1468 high and ends at 68 + 1468 = 1536.
        eng::Screen::set(750, 1624, 326.0f, Rect{0, 68, 750, 1624 - 68 - 88});
        eng::GameObject* safe = scene.createObject("safe", &canvasObject->transform());
        safe->addComponent<eng::SafeArea>();
        // The width of 0 is added to the span between the anchors, so once they run from x = 0 to
        // 1 the bar is exactly as wide as its parent.
        auto& bar = element("top bar", {}, {0, 100}, safe);
        bar.setAnchors({0, 1}, {1, 1});
        // With the pivot on the top edge and an anchored position of zero, the bar hangs down from
        // its parent's top edge.
        bar.setPivot({0.5f, 1});
        bar.setAnchoredPosition({0, 0});
        return bar;
    }
};

TEST_F(RectTransformTest, CanvasCoversTheScreenInCanvasUnits) {
    eng::Screen::set(450, 975, 326.0f);
    ui().layout();
    float k = canvas->scaleFactor();
    // Holds while a new canvas starts with a 750 x 1624 reference matched at 0.5.
    EXPECT_NEAR(k, Canvas::scaleFor({450, 975}, {750, 1624}, Canvas::ScaleMode::MatchWidthOrHeight, 0.5f), 1e-5f);
    expectRect(canvas->rectTransform().screenRect(), {0, 0, 450, 975});
    // k is about 0.6002, the root of 0.6 * 0.60037, so the canvas is about 749.8 x 1624.5 units
    // and not exactly the reference size.
    expectRect(canvas->rectTransform().canvasRect(), {0, 0, 450 / k, 975 / k});
}

// Each layout fits the canvas to the screen as its settings say now, one
// change at a time, and puts back a canvas something else moved.
TEST_F(RectTransformTest, TheCanvasFollowsEveryChangeOfTheScreenAndOfItsOwnSettings) {
    struct Change {
        const char* name;
        std::function<void(Canvas&)> apply;
    };
    // The changes add up: each is applied on top of the ones before it, so their order matters.
    // Turning the screen sideways leaves the scale practically as it was, since at 0.5 it depends
    // on the product of the ratios and 450 * 975 is the same either way. Only the canvas's size
    // and position show that step.
    const Change changes[] = {
        {"a smaller screen", [](Canvas&) { eng::Screen::set(450, 975, 326.0f); }},
        {"turned sideways", [](Canvas&) { eng::Screen::set(975, 450, 326.0f); }},
        {"another reference",
         [](Canvas& c) {
             c.referenceResolution = {1080, 1920};
         }},
        {"matched by width", [](Canvas& c) { c.matchWidthOrHeight = 0.0f; }},
        {"expand", [](Canvas& c) { c.scaleMode = Canvas::ScaleMode::Expand; }},
        {"shrink", [](Canvas& c) { c.scaleMode = Canvas::ScaleMode::Shrink; }},
        {"moved, turned and scaled by somebody else",
         [](Canvas& c) {
             c.transform().setLocalPosition({3, 4, 0});
             // -0.0f compares equal to 0.0f, so a comparison with == would see nothing to put
             // back. The signbit check after the pass tells the two apart.
             c.transform().setLocalRotation(-0.0f);
             c.transform().setLocalScale({2, 2, 1});
         }},
        {"back to the reference phone", [](Canvas&) { eng::Screen::set(750, 1624, 326.0f); }},
    };
    // The first change must meet a canvas that has already been fitted once.
    ui().layout();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply(*canvas);
        ui().layout();
        const Vec2 screen{static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
        // Worked out again from the settings as they stand now, so the table needs no expected
        // numbers. The exact comparison below works as long as the canvas gets its factor from
        // scaleFor with the same inputs.
        const float k =
            Canvas::scaleFor(screen, canvas->referenceResolution, canvas->scaleMode, canvas->matchWidthOrHeight);
        EXPECT_EQ(canvas->scaleFactor(), k);
        EXPECT_EQ(canvas->transform().localScale(), (eng::Vec3{k, k, 1}));
        // The canvas is placed by its centre, so its position is half the screen, in pixels.
        EXPECT_EQ(canvas->transform().localPosition(), (eng::Vec3{screen.x / 2, screen.y / 2, 0}));
        EXPECT_FALSE(std::signbit(canvas->transform().localRotation()));
        expectRect(canvas->rectTransform().screenRect(), {0, 0, screen.x, screen.y});
    }
}

// The size is the span between the anchors plus sizeDelta, and the pivot sits at its own fraction
// of that span plus anchoredPosition. For the off-centre strip the width is 750 - 100 = 650, the
// pivot is at 0.25 * 750 + 10 = 197.5, and the left edge at 197.5 - 0.25 * 650 = 35.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected; // canvas units, in a 750 x 1624 canvas
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheBox) {
    const AnchorCase cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {325, 787, 100, 50}},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {120, 80}, {-10, -20}, {620, 1524, 120, 80}},
        {"bottom-left corner, pivot bottom-left", {0, 0}, {0, 0}, {0, 0}, {64, 64}, {5, 7}, {5, 7, 64, 64}},
        {"full stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -100}, {0, 0}, {20, 50, 710, 1524}},
        {"bottom bar stretched across", {0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {0, 0}, {0, 0, 750, 200}},
        {"top strip, pivot off centre", {0, 1}, {1, 1}, {0.25f, 1}, {-100, 150}, {10, 0}, {35, 1474, 650, 150}},
    };
    for (const auto& c : cases) {
        auto& rt = element(c.name, {}, {});
        rt.setAnchors(c.anchorMin, c.anchorMax);
        rt.setPivot(c.pivot);
        rt.setSizeDelta(c.sizeDelta);
        rt.setAnchoredPosition(c.anchoredPosition);
        SCOPED_TRACE(c.name);
        // No layout pass runs in this test, so the read itself has to bring the canvas and the
        // element up to date.
        expectRect(rt.canvasRect(), c.expected);
        // The same numbers serve for both units only because the screen has the reference size.
        expectRect(rt.screenRect(), c.expected);
    }
}

TEST_F(RectTransformTest, ScreenRectScalesWithTheCanvasWhileCanvasRectStays) {
    auto& rt = element("corner", {}, {200, 100});
    rt.setAnchors({1, 0}, {1, 0});
    rt.setPivot({1, 0});
    rt.setAnchoredPosition({-30, 40});
    ui().layout();
    // The right edge is 750 - 30 = 720, and 720 - 200 = 520.
    expectRect(rt.canvasRect(), {520, 40, 200, 100});

    eng::Screen::set(1500, 3248, 326.0f); // twice the reference
    ui().layout();
    expectRect(rt.screenRect(), {1040, 80, 400, 200});
    expectRect(rt.canvasRect(), {520, 40, 200, 100});
}

TEST_F(RectTransformTest, AnAnchoredElementFollowsItsCornerWhenTheScreenChangesShape) {
    auto& pause = element("pause", {}, {96, 96});
    pause.setAnchors({1, 1}, {1, 1});
    pause.setPivot({1, 1});
    pause.setAnchoredPosition({-24, -24});
    ui().layout();

    eng::Screen::set(1080, 2400, 420.0f);
    ui().layout();
    // Read from the canvas because the new shape changes it: the scale is the root of 1.44 *
    // 1.4778, about 1.459, which leaves about 740.3 x 1645.2 units. The offset of 24 must hold
    // against those edges, not against 750 x 1624.
    Vec2 canvasSize = canvas->size();
    Rect r = pause.canvasRect();
    EXPECT_NEAR(r.xMax(), canvasSize.x - 24, 1e-2f);
    EXPECT_NEAR(r.yMax(), canvasSize.y - 24, 1e-2f);
    EXPECT_NEAR(pause.anchoredPosition().x, -24, 1e-3f);
}

TEST_F(RectTransformTest, NestedStretchFollowsItsParentsSize) {
    auto& panel = element("panel", {375, 812}, {600, 400});
    panel.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panel.setAnchoredPosition({0, 0});
    eng::GameObject* inner = scene.createObject("inner", &panel.transform());
    auto& innerRt = eng::RectTransform::of(*inner);
    // The margins are left, bottom, right, top. The centred panel starts at (75, 612), so the
    // inner box is 600 - 10 - 30 = 560 by 400 - 20 - 40 = 340.
    innerRt.stretchToParent(10, 20, 30, 40);
    expectRect(innerRt.canvasRect(), {75 + 10, 612 + 20, 560, 340});

    // The panel grows around its centre, so its corner moves to (375 - 400, 812 - 250) = (-25,
    // 562) while the margins stay as they were.
    panel.setSizeDelta({800, 500});
    ui().layout();
    expectRect(innerRt.canvasRect(), {-25 + 10, 562 + 20, 760, 440});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheBoxAndReadsBackAsAnchoredPosition) {
    auto& rt = element("moved", {100, 100}, {50, 50});
    // What a tween of the local y does.
    eng::Vec3 local = rt.transform().localPosition();
    // The move is relative because the two positions have different origins: the local one counts
    // from the canvas's centre, the anchored one from its bottom-left corner. Adding 30 to one
    // must add 30 to the other.
    rt.transform().setLocalPosition({local.x, local.y + 30, local.z});
    EXPECT_NEAR(rt.anchoredPosition().y, 130, 1e-4f);
    expectRect(rt.canvasRect(), {75, 105, 50, 50});
    // A scaled parent scales the box around the pivot.
    rt.transform().setLocalScale({2, 2, 1});
    // The pivot is at (100, 130), so doubling the 50 x 50 box reaches 50 units out on each side:
    // from 50 to 150 across and from 80 to 180 up.
    expectRect(rt.canvasRect(), {50, 80, 100, 100});
}

TEST_F(RectTransformTest, ReparentingKeepsLocalValuesOrTheWorldPositionAsAsked) {
    // Ends up with its right edge at 750 and its top at 812 + 150 = 962, the corner the badge is
    // anchored to below.
    auto& right = element("right", {}, {300, 300});
    right.setAnchors({1, 0.5f}, {1, 0.5f});
    right.setPivot({1, 0.5f});
    right.setAnchoredPosition({0, 0});

    // Built without a parent, then put under one keeping local values (as
    // instantiating a template under a parent does): the anchoring holds.
    eng::GameObject* badge = scene.createObject("badge");
    auto& badgeRt = eng::RectTransform::of(*badge);
    badgeRt.setAnchors({1, 1}, {1, 1});
    badgeRt.setSizeDelta({40, 40});
    badgeRt.setAnchoredPosition({-5, -5});
    // false keeps the local values, so the offset of (-5, -5) given without a parent now counts
    // from the panel's top-right corner.
    badge->transform().setParent(&right.transform(), false);
    expectRect(badgeRt.canvasRect(), {750 - 5 - 20, 962 - 5 - 20, 40, 40}); // pivot at the centre

    // Moved to another parent keeping its place on screen.
    Rect before = badgeRt.screenRect();
    // true keeps the place in the world instead. The pivot stays at (745, 957), which from the
    // canvas's top-right corner is an offset of (-5, -667). The layout pass after it shows that
    // the anchoring was rewritten too, as the old offset would pull the badge to the canvas's
    // corner.
    badge->transform().setParent(&canvasObject->transform(), true);
    ui().layout();
    expectRect(badgeRt.screenRect(), before);
}

// A stretched child's size is its parent's: asked once, then the parent
// changes under it, it must follow whichever parent and RectTransform it
// has now.
TEST_F(RectTransformTest, AStretchedChildFollowsTheParentItHasNow) {
    struct Case {
        const char* why;
        std::function<eng::GameObject*(RectTransformTest&, eng::RectTransform& child)> change; // the new parent
        Vec2 expected;
    };
    const Case cases[] = {
        {"moved under another panel",
         [](RectTransformTest& t, eng::RectTransform& child) {
             auto& other = t.element("other", {375, 812}, {200, 100});
             child.transform().setParent(&other.transform(), false);
             return &other.gameObject();
         },
         {200, 100}},
        {"the parent's RectTransform destroyed and another one added",
         [](RectTransformTest& t, eng::RectTransform& child) {
             // Fetched before the destroy, because afterwards the child's parentRect() no longer
             // leads to this object.
             eng::GameObject& parent = child.parentRect()->gameObject();
             t.scene.destroy(child.parentRect());
             // Runs between the destroy and of(), which here has to add a new RectTransform and
             // not hand back the old one.
             t.scene.tick(0.0f);
             eng::RectTransform::of(parent).setSizeDelta({80, 60});
             return &parent;
         },
         {80, 60}},
        {"moved under an object with no RectTransform",
         [](RectTransformTest& t, eng::RectTransform& child) {
             eng::GameObject* plain = t.scene.createObject("plain");
             // The object is created without a call to RectTransform::of, so there is no rectangle
             // to stretch over and the child's size falls to zero.
             child.transform().setParent(&plain->transform(), false);
             return plain;
         },
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto& panel = element(std::string("panel for ") + c.why, {375, 812}, {600, 400});
        eng::GameObject* child = scene.createObject("child", &panel.transform());
        auto& childRt = eng::RectTransform::of(*child);
        childRt.stretchToParent(0, 0, 0, 0);
        // Also makes the child work out its size under the first parent, so that a remembered
        // value would show up as stale after the change. It is an ASSERT because the rest means
        // nothing if the start is wrong.
        ASSERT_EQ(childRt.size(), (Vec2{600, 400}));
        eng::GameObject* parent = c.change(*this, childRt);
        // Looked up on the new parent now, so a pointer remembered from before fails here. No
        // layout pass runs in between: parentRect() and size() must notice the change themselves.
        EXPECT_EQ(childRt.parentRect(), parent->getComponent<eng::RectTransform>());
        EXPECT_EQ(childRt.size(), c.expected);
    }
}

TEST_F(RectTransformTest, SafeAreaInsetsItsElementByTheScreensFreeArea) {
    auto& bar = safeTopBar();
    ui().layout();
    // The free area ends at 1624 - 88 = 1536, and the bar takes the 100 units below that.
    expectRect(bar.canvasRect(), {0, 1624 - 88 - 100, 750, 100});
}

// The pass keeps a note of which layout components an element carries: one
// added or taken away after a pass counts from the next pass on.
TEST_F(RectTransformTest, ALayoutComponentAddedOrTakenAwayCountsFromTheNextPass) {
    eng::Screen::set(750, 1624, 326.0f, Rect{0, 68, 750, 1624 - 68 - 88});
    auto& band = element("band", {375, 812}, {200, 100});
    ui().layout();
    expectRect(band.canvasRect(), {275, 762, 200, 100});
    auto* safe = band.gameObject().addComponent<eng::SafeArea>();
    ui().layout();
    expectRect(band.canvasRect(), {0, 68, 750, 1624 - 68 - 88});
    scene.destroy(safe);
    frames(1);
    // The component has overwritten the band's placement, so it is set by hand again. The next
    // pass must leave these values alone; if it still applied the destroyed component, the band
    // would cover the free area again.
    band.setAnchors({0, 0}, {0, 0});
    band.setSizeDelta({200, 100});
    band.setAnchoredPosition({375, 812});
    ui().layout();
    expectRect(band.canvasRect(), {275, 762, 200, 100});
}

// What the layout pass leaves is what drawing reads (the transforms), so one
// pass must leave every element where its anchors say, exactly as reading
// its box (which brings the chain above it up to date) would put it.
TEST_F(RectTransformTest, OneLayoutPassLeavesEveryElementWhereReadingItsBoxWould) {
    auto& bar = safeTopBar();
    auto& badge = element("badge", {}, {40, 40}, &bar.gameObject());
    badge.setAnchors({1, 1}, {1, 1});
    badge.setAnchoredPosition({-5, -5});
    auto& panel = element("panel", {375, 812}, {600, 400});
    eng::GameObject* inner = scene.createObject("inner", &panel.transform());
    auto& innerRt = eng::RectTransform::of(*inner);
    innerRt.stretchToParent(10, 20, 30, 40);
    auto& corner = element("corner", {3, 4}, {10, 10}, inner);
    corner.setAnchors({1, 0}, {1, 0});
    // Holds parents and children from both branches, so an error that appears only further down a
    // chain is caught as well.
    const eng::RectTransform* all[] = {&bar, &badge, &panel, &innerRt, &corner};
    ui().layout();
    for (Vec2 panelSize : {Vec2{800, 500}, Vec2{300, 200}}) {
        panel.setSizeDelta(panelSize);
        // Changes the free area and the panel together, so both branches have to move in the same
        // single pass.
        eng::Screen::set(750, 1624, 326.0f, Rect{20, 40, 700, 1500});
        ui().layout();
        for (const eng::RectTransform* rt : all) {
            SCOPED_TRACE(rt->gameObject().name());
            const eng::Vec3 placed = rt->transform().localPosition();
            // Called for its effect, not its result: the read updates the chain above the box and
            // would move the transform if the pass had left it wrong. The position is therefore
            // taken just before.
            rt->canvasRect();
            EXPECT_EQ(rt->transform().localPosition(), placed);
        }
    }
    // And the other way round: a box read before any pass (the read brings
    // its chain up to date itself) is where the pass then leaves it.
    for (Vec2 panelSize : {Vec2{640, 480}, Vec2{123.5f, 77.25f}}) {
        panel.setSizeDelta(panelSize);
        // Must come before the layout call, while the panel's new size has not yet been through a
        // pass. At 123.5 x 77.25 the inner box is only 83.5 x 17.25.
        const Rect read = corner.screenRect();
        const eng::Vec3 readAt = corner.transform().localPosition();
        const eng::Vec3 innerAt = innerRt.transform().localPosition();
        ui().layout();
        EXPECT_EQ(corner.transform().localPosition(), readAt);
        EXPECT_EQ(innerRt.transform().localPosition(), innerAt);
        const Rect again = corner.screenRect();
        EXPECT_EQ(again.x, read.x);
        EXPECT_EQ(again.y, read.y);
        EXPECT_EQ(again.width, read.width);
        EXPECT_EQ(again.height, read.height);
    }
}

// A reader of a row of boxes brings their shared parent's chain up to date
// once and reads each box under it; every box must be exactly where reading
// it alone puts it, whatever changed above since the last pass. Two twin
// rows take the same changes: one is read box by box, the other as a row.
TEST_F(RectTransformTest, ARowReadUnderItsSyncedParentIsWhereEachBoxAloneIs) {
    struct Row {
        eng::RectTransform* panel;
        eng::RectTransform* inner;
        std::vector<eng::RectTransform*> boxes;
    };
    // Calls differ only in the names, so the two rows lie on top of each other and box i of one
    // can be compared with box i of the other. They share only the canvas, so reading one does not
    // update the other's panel.
    auto makeRow = [&](const std::string& name) {
        Row row;
        row.panel = &element(name, {375, 812}, {600, 400});
        eng::GameObject* inner = scene.createObject(name + " inner", &row.panel->transform());
        row.inner = &eng::RectTransform::of(*inner);
        row.inner->stretchToParent(10, 20, 30, 40);
        const Vec2 anchors[] = {{0, 1}, {1, 1}, {0.5f, 0.5f}, {1, 0}};
        for (Vec2 a : anchors) {
            auto& box = element(name + " box", {}, {40, 24}, inner);
            box.setAnchors(a, a);
            box.setAnchoredPosition({-3, -5});
            row.boxes.push_back(&box);
        }
        auto& stretched = element(name + " stretched", {}, {}, inner);
        // The only box here whose size depends on the inner one. In the shrunken panel its margins
        // of 8 and 16 take more than the 17.25 units of height there are, and both ways of reading
        // must agree on that too.
        stretched.stretchToParent(4, 8, 12, 16);
        row.boxes.push_back(&stretched);
        return row;
    };
    Row alone = makeRow("alone");
    Row asRow = makeRow("row");
    ui().layout();
    struct Change {
        const char* name;
        std::function<void(Row&)> apply;
    };
    const Change changes[] = {
        {"nothing since the pass", [](Row&) {}},
        {"the panel grew",
         [](Row& r) {
             r.panel->setSizeDelta({800, 520});
         }},
        {"the panel shrank and moved",
         [](Row& r) {
             r.panel->setSizeDelta({123.5f, 77.25f});
             r.panel->setAnchoredPosition({200, 300});
         }},
        {"the inner margins changed", [](Row& r) { r.inner->stretchToParent(0, 50, 25, 5); }},
        {"the panel was scaled",
         [](Row& r) {
             r.panel->transform().setLocalScale({1.5f, 0.5f, 1});
         }},
    };
    // No layout pass runs inside this loop, so changes pile up and only the reads bring the rows
    // up to date.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply(alone);
        change.apply(asRow);
        // Must come after the change and before the boxes are read: it updates the chain down to
        // the inner box and returns the size that the reads below are given.
        const Vec2 innerSize = asRow.inner->syncedSize();
        for (size_t i = 0; i < alone.boxes.size(); ++i) {
            const Rect expected = alone.boxes[i]->screenRect();
            // Relies on the parent and size handed in, so a size kept from before the change would
            // put the anchored boxes in the old places.
            const Rect read = asRow.boxes[i]->screenRectIn(asRow.inner, innerSize);
            EXPECT_EQ(read.x, expected.x) << i;
            EXPECT_EQ(read.y, expected.y) << i;
            EXPECT_EQ(read.width, expected.width) << i;
            EXPECT_EQ(read.height, expected.height) << i;
        }
    }
}

} // namespace
