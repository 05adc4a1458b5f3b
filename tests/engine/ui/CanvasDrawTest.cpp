/*
 * Checks the quads a canvas submits for drawing: their boxes, order, clip, colour and uvs. The
 * tests place elements by centre and size, a child's centre being measured from its parent's
 * bottom-left corner, and then call draw(), which refills the one DrawList kept in the fixture.
 * boundsOf() reduces a submitted quad to a rectangle, and expectRect() compares it with
 * hand-worked screen pixels, y pointing up. Because the list is shared, a result has to be read
 * before the next draw().
 */
#include "UiTestScene.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using eng::DrawList;
using eng::Image;
using eng::Rect;
using eng::Vec2;

// The screen box around a quad's corners.
Rect boundsOf(const eng::Quad& q) {
    float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
    for (const Vec2& c : q.corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Uses EXPECT_ and not ASSERT_, so a wrong rectangle reports all its wrong sides at once; the
// label tells which case or element it was.
void expectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

class CanvasDrawTest : public uitest::UiScene {
protected:
    // Empties the list first, so that the counts in the tests are those of one submission. The
    // result refers to the member: whatever was taken by reference from an earlier call shows the
    // new contents, or dangles, after the next one.
    const DrawList& draw() {
        list.clear();
        canvas->submitScreen(list);
        return list;
    }
    DrawList list;
};

// "back" is 600 wide around (375, 812), so its corner is at (75, 512). "front" has its centre 300
// from that corner and is 100 wide, which puts its own corner 300 - 50 = 250 further along both
// axes.
TEST_F(CanvasDrawTest, DrawsInHierarchyOrderInScreenSpaceAtTheCanvasOrder) {
    canvas->sortOrder = 7;
    auto& back = box("back", {375, 812}, {600, 600});
    box("front", {300, 300}, {100, 100}, &back.gameObject());
    box("last", {100, 100}, {50, 50});
    const auto& entries = draw().entries();
    // Has to stop the test on a wrong count, since the lines below index the entries.
    ASSERT_EQ(entries.size(), 3u);
    expectRect(boundsOf(entries[0].quad), {75, 512, 600, 600}, "parent first");
    expectRect(boundsOf(entries[1].quad), {75 + 250, 512 + 250, 100, 100}, "then its child");
    expectRect(boundsOf(entries[2].quad), {75, 75, 50, 50}, "then the next sibling");
    for (const auto& e : entries) {
        EXPECT_EQ(e.space, eng::DrawSpace::Screen);
        EXPECT_EQ(e.sortingOrder, 7);
    }
}

// The amount is a share of the box: 0.25 of 200 pixels leaves 50, starting at x = 100 from the
// left or at 300 - 50 = 250 from the right. The "full" case passes 2.0 and still expects the plain
// box, so amounts above 1 must be limited to 1.
TEST_F(CanvasDrawTest, FilledImagesShowTheirFillAmount) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        Rect expected; // screen pixels; the image covers (100, 100, 200, 100)
    };
    const Case cases[] = {
        {"from the left", Image::FillMethod::Horizontal, Image::originLeft, 0.25f, {100, 100, 50, 100}},
        {"from the right", Image::FillMethod::Horizontal, Image::originRight, 0.25f, {250, 100, 50, 100}},
        {"from the bottom", Image::FillMethod::Vertical, Image::originBottom, 0.5f, {100, 100, 200, 50}},
        {"from the top", Image::FillMethod::Vertical, Image::originTop, 0.5f, {100, 150, 200, 50}},
        {"full", Image::FillMethod::Horizontal, Image::originLeft, 2.0f, {100, 100, 200, 100}},
    };
    for (const auto& c : cases) {
        Image& bar = box(c.name, {200, 150}, {200, 100});
        bar.type = Image::Type::Filled;
        bar.fillMethod = c.method;
        bar.fillOrigin = c.origin;
        bar.fillAmount = c.amount;
        const auto& entries = draw().entries();
        ASSERT_EQ(entries.size(), 1u) << c.name;
        expectRect(boundsOf(entries[0].quad), c.expected, c.name);
        // The picture is cut, not squeezed: uvs cover the same share.
        const eng::Quad& q = entries[0].quad;
        // Corners 0 to 1 run along the width and 0 to 3 along the height. A bar cut to 50 of its
        // 200 pixels must show a u span of 0.25; a span of 1 would be the whole picture squeezed
        // in. fabs lets the uvs run in either direction.
        float uSpan = std::fabs(q.uvs[1].x - q.uvs[0].x);
        float vSpan = std::fabs(q.uvs[3].y - q.uvs[0].y);
        EXPECT_NEAR(uSpan, c.expected.width / 200.0f, 1e-4f) << c.name;
        EXPECT_NEAR(vSpan, c.expected.height / 100.0f, 1e-4f) << c.name;
        // No frame runs between the rounds, so the bar has to go at once; left in place, it would
        // add a second entry to the next draw().
        scene.destroyImmediate(&bar.gameObject());
    }
    // A fill of nothing must submit no quad at all, not one of zero width.
    Image& empty = box("empty", {200, 150}, {200, 100});
    empty.type = Image::Type::Filled;
    empty.fillAmount = 0.0f;
    EXPECT_EQ(draw().size(), 0u);
}

// Origins count 0 bottom, 1 right, 2 top in these cases. A box alone can't tell a wedge from a
// full square, so the drawn area is checked too: an eighth clockwise from the right spans (200,
// 200), (300, 200) and (300, 100), which is half of a 100 x 100 quadrant, 5000.
TEST_F(CanvasDrawTest, ARadialFillSweepsFromItsOriginAroundTheCentre) {
    struct Case {
        const char* name;
        int origin;
        bool clockwise;
        float amount;
        Rect within; // every drawn corner lies in this box
        float area;
    };
    // The image covers (100, 100) to (300, 300), centre (200, 200).
    const Case cases[] = {
        {"quarter clockwise from the top", 2, true, 0.25f, {200, 200, 100, 100}, 100 * 100},
        {"quarter anticlockwise from the top", 2, false, 0.25f, {100, 200, 100, 100}, 100 * 100},
        {"half clockwise from the bottom", 0, true, 0.5f, {100, 100, 100, 200}, 100 * 200},
        {"an eighth clockwise from the right", 1, true, 0.125f, {200, 100, 100, 100}, 100 * 100 / 2},
    };
    for (const auto& c : cases) {
        Image& dial = box(c.name, {200, 200}, {200, 200});
        dial.type = Image::Type::Filled;
        dial.fillMethod = Image::FillMethod::Radial360;
        dial.fillOrigin = c.origin;
        dial.fillClockwise = c.clockwise;
        dial.fillAmount = c.amount;
        float area = 0.0f;
        for (const auto& e : draw().entries()) {
            const Vec2* p = e.quad.corners;
            // Each entry is measured as the triangle of its first three corners. Half the cross
            // product of two sides gives its area, and fabs makes the winding direction
            // irrelevant.
            for (int i = 0; i < 3; ++i) {
                EXPECT_GE(p[i].x, c.within.x - 1e-3f) << c.name;
                EXPECT_LE(p[i].x, c.within.xMax() + 1e-3f) << c.name;
                EXPECT_GE(p[i].y, c.within.y - 1e-3f) << c.name;
                EXPECT_LE(p[i].y, c.within.yMax() + 1e-3f) << c.name;
            }
            area += std::fabs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) / 2;
        }
        EXPECT_NEAR(area, c.area, 1e-2f) << c.name;
        scene.destroyImmediate(&dial.gameObject());
    }
}

// The first screen shows the canvas at scale 1, the second at scale 2. Borders follow the scale:
// corners of 48 become 96, and the middle goes from 500 - 96 = 404 to 1000 - 192 = 808 pixels.
TEST_F(CanvasDrawTest, SlicedImagesKeepTheirCornersAtTheScreensScale) {
    eng::Sprite panel;
    panel.pixels = {0, 0, 160, 160};
    panel.border[0] = panel.border[1] = panel.border[2] = panel.border[3] = 48;
    Image& image = box("panel", {375, 812}, {500, 300});
    image.sprite = &panel;
    image.type = Image::Type::Sliced;

    struct Case {
        int screenWidth, screenHeight;
        float corner; // pixels on screen
    };
    for (Case c : {Case{750, 1624, 48}, Case{1500, 3248, 96}}) {
        eng::Screen::set(c.screenWidth, c.screenHeight, 326.0f);
        const auto& entries = draw().entries();
        // Nine patches, submitted so that entry 0 is a corner and entry 4 the middle one.
        ASSERT_EQ(entries.size(), 9u);
        Rect corner = boundsOf(entries[0].quad);
        EXPECT_NEAR(corner.width, c.corner, 1e-3f);
        EXPECT_NEAR(corner.height, c.corner, 1e-3f);
        Rect middle = boundsOf(entries[4].quad);
        EXPECT_NEAR(middle.width, 500 * c.corner / 48 - 2 * c.corner, 1e-2f);
    }
}

// The viewport is a bare element without an image, so only the two boxes submit quads. The mask
// shows up as an index into the list's clips, and the group's alpha multiplies the image's own:
// 0.8 * 0.5 = 0.4.
TEST_F(CanvasDrawTest, AMaskClipsItsChildrenAndGroupsFadeTheirBranch) {
    auto& viewport = element("viewport", {375, 800}, {300, 300});
    viewport.gameObject().addComponent<eng::RectMask>();
    box("inside", {150, 150}, {500, 500}, &viewport.gameObject());
    Image& outside = box("outside", {100, 100}, {50, 50});
    outside.color = eng::Color::hex(0xff8000, 0.8f);
    auto* group = outside.gameObject().addComponent<eng::CanvasGroup>();
    group->alpha = 0.5f;

    const DrawList& drawn = draw();
    ASSERT_EQ(drawn.size(), 2u);
    // Must hold before the next line uses the clip as an index; noClip names no rectangle.
    ASSERT_NE(drawn.entries()[0].clip, DrawList::noClip);
    expectRect(drawn.clips()[static_cast<size_t>(drawn.entries()[0].clip)], {225, 650, 300, 300}, "the viewport");
    EXPECT_EQ(drawn.entries()[1].clip, DrawList::noClip);
    EXPECT_NEAR(drawn.entries()[1].quad.color.a, 0.4f, 1e-4f);

    // A branch at zero alpha is left out of the list, so only "inside" remains.
    group->alpha = 0.0f;
    EXPECT_EQ(draw().size(), 1u);
}

TEST_F(CanvasDrawTest, TextDrawsItsGlyphsInItsBoxAndFadesWhole) {
    auto& label = element("label", {375, 800}, {400, 100});
    auto* text = label.gameObject().addComponent<eng::Text>();
    text->text = "Gold <color=#ffd66b>120</color>";
    text->fontSize = 40;
    text->alignment = eng::UiAlignment::MiddleCenter;
    // Kept by value, because the draw with the outline refills the list this count came from.
    size_t plain = draw().size();
    ASSERT_GT(plain, 5u);
    // Reads the list filled by the draw() above. The label covers 175 to 575 across and 750 to 850
    // up; glyphs get one pixel of slack vertically.
    for (const auto& e : list.entries()) {
        Rect r = boundsOf(e.quad);
        EXPECT_GE(r.x, 175.0f);
        EXPECT_LE(r.xMax(), 575.0f);
        EXPECT_GE(r.y, 750.0f - 1);
        EXPECT_LE(r.yMax(), 850.0f + 1);
    }
    text->outlineWidth = 2;
    EXPECT_GT(draw().size(), plain) << "the outline adds quads under the letters";

    // Half alpha fades the marked part too.
    text->color = eng::Color::white().withAlpha(0.5f);
    // The outline is still on here, so its quads have to fade to 0.5 along with the letters.
    for (const auto& e : draw().entries()) EXPECT_NEAR(e.quad.color.a, 0.5f, 1e-3f);

    // Preferred size: one line, as wide as its letters.
    text->outlineWidth = 0;
    // The upper bound of 80 is twice the font size, which leaves no room for two lines of 40.
    Vec2 preferred = text->preferredSize();
    EXPECT_GT(preferred.x, 100.0f);
    EXPECT_LT(preferred.x, 400.0f);
    EXPECT_GT(preferred.y, 30.0f);
    EXPECT_LT(preferred.y, 80.0f);
}

} // namespace
