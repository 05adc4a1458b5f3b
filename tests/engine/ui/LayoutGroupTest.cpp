/*
 * Checks where grid, vertical and horizontal layout groups put their children, and how a
 * ContentSizeFitter resizes the element that carries it. A test builds a fresh stage, sets the
 * public fields of a group, adds children, calls ui().layout() and then reads the resulting boxes.
 * Expected positions are worked out by hand in canvas units from the panel's top-left corner with
 * y down, while the engine's own rectangles have y up. Several tests change the same group and lay
 * it out again, so their later numbers build on the earlier steps.
 */
#include "UiTestScene.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <functional>

#include <vector>

namespace {

using eng::GridLayoutGroup;
using eng::Rect;
using eng::Vec2;

// A 500 x 400 panel with its bottom-left corner at (100, 200) of the canvas.
struct LayoutStage : uitest::UiStage {
    // The base constructor has already made the canvas, so element() can be used here. (350, 400)
    // is the pivot in the middle of the panel: 350 - 500 / 2 = 100 and 400 - 400 / 2 = 200 give
    // the corner named above.
    LayoutStage() { panel = &element("panel", {350, 400}, {500, 400}); }
    // The children all start at the same place, so any separation seen later comes from the layout
    // pass. Numbering restarts at "c0" on each call, so names can repeat.
    std::vector<eng::RectTransform*> children(int count, Vec2 size = {50, 50}) {
        std::vector<eng::RectTransform*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(&element("c" + std::to_string(i), {0, 0}, size, &panel->gameObject()));
        return out;
    }
    eng::RectTransform* panel = nullptr;
};

// Top-left corners of the children, from the panel's top-left, y down.
std::vector<Vec2> corners(const std::vector<eng::RectTransform*>& children) {
    std::vector<Vec2> out;
    for (auto* c : children) {
        // 600 is the panel's top edge, 200 + 400. Both constants hold only while the panel keeps
        // its place and size, so a test that resizes it cannot use this function.
        Rect r = c->canvasRect();
        out.push_back({r.x - 100.0f, 600.0f - r.yMax()});
    }
    return out;
}

void expectCorners(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected, const char* name) {
    // ASSERT_EQ returns from this helper only, not from the calling test. The return keeps the
    // loop from reading past the end of a shorter list.
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << name << ", child " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << name << ", child " << i;
    }
}

// One column step is 100 + 10 = 110 and one row step is 80 + 20 = 100, counted from (15, 25). In
// the flexible case the padding leaves 500 - 15 - 5 = 480: four columns need 4 * 100 + 3 * 10 =
// 430 and five would need 540, so the fifth cell wraps.
TEST(GridLayoutGroup, PlacesCellsByPaddingSpacingAndColumns) {
    struct Case {
        const char* name;
        int count;
        GridLayoutGroup::Constraint constraint;
        int constraintCount;
        // Decides which cell is filled first, not where the block sits: from the upper right the
        // first cell lands at x = 125 and the second at 15, still against the left padding. From
        // the lower left the bottom row fills first, so the third cell is the one at y = 25.
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        // Places the block in the room left over. MiddleCenter shifts it by (480 - 210) / 2 = 135
        // and (370 - 80) / 2 = 145. A single cell in a three-column grid counts as 100 wide, not
        // 320, so UpperRight moves it by 480 - 100 = 380.
        eng::UiAlignment alignment;
        std::vector<Vec2> expected;
    };
    using C = GridLayoutGroup::Constraint;
    using K = GridLayoutGroup::Corner;
    using A = GridLayoutGroup::Axis;
    using U = eng::UiAlignment;
    // Cells 100 x 80, spacing (10, 20), padding left 15, top 25 (right 5, bottom 5).
    const Case cases[] = {
        {"three columns, row by row",
         5,
         C::FixedColumnCount,
         3,
         K::UpperLeft,
         A::Horizontal,
         U::UpperLeft,
         {{15, 25}, {125, 25}, {235, 25}, {15, 125}, {125, 125}}},
        {"as many columns as fit (four in 500)",
         5,
         C::Flexible,
         0,
         K::UpperLeft,
         A::Horizontal,
         U::UpperLeft,
         {{15, 25}, {125, 25}, {235, 25}, {345, 25}, {15, 125}}},
        {"two rows, column by column",
         3,
         C::FixedRowCount,
         2,
         K::UpperLeft,
         A::Vertical,
         U::UpperLeft,
         {{15, 25}, {15, 125}, {125, 25}}},
        {"from the upper right",
         4,
         C::FixedColumnCount,
         2,
         K::UpperRight,
         A::Horizontal,
         U::UpperLeft,
         {{125, 25}, {15, 25}, {125, 125}, {15, 125}}},
        {"from the lower left",
         3,
         C::FixedColumnCount,
         2,
         K::LowerLeft,
         A::Horizontal,
         U::UpperLeft,
         {{15, 125}, {125, 125}, {15, 25}}},
        // Two cells of 100 and a gap of 10 in 500 - 20 of room: 270 spare.
        {"centred block",
         2,
         C::FixedColumnCount,
         2,
         K::UpperLeft,
         A::Horizontal,
         U::MiddleCenter,
         {{15 + 135, 25 + 145}, {125 + 135, 25 + 145}}},
        {"a short row is aligned as what it fills",
         1,
         C::FixedColumnCount,
         3,
         K::UpperLeft,
         A::Horizontal,
         U::UpperRight,
         {{15 + 380, 25}}},
    };
    for (const auto& c : cases) {
        LayoutStage stage;
        auto* grid = stage.panel->gameObject().addComponent<GridLayoutGroup>();
        grid->cellSize = {100, 80};
        grid->spacing = {10, 20};
        // The order is left, right, top, bottom.
        grid->padding = {15, 5, 25, 5};
        grid->constraint = c.constraint;
        grid->constraintCount = c.constraintCount;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->childAlignment = c.alignment;
        auto cells = stage.children(c.count);
        stage.ui().layout();
        expectCorners(corners(cells), c.expected, c.name);
        // The children were made 50 x 50, so this shows that the grid sets their size as well as
        // their place.
        for (auto* cell : cells) EXPECT_EQ(cell->size(), (Vec2{100, 80})) << c.name;
    }
}

TEST(GridLayoutGroup, SkipsHiddenAndIgnoredChildren) {
    LayoutStage stage;
    auto* grid = stage.panel->gameObject().addComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    auto cells = stage.children(4);
    cells[0]->gameObject().setActive(false);
    // One child is inactive, the other active but opted out. Neither may hold a cell open, so the
    // last two children take the first two cells.
    cells[1]->gameObject().addComponent<eng::LayoutElement>()->ignoreLayout = true;
    stage.ui().layout();
    expectCorners(corners({cells[2], cells[3]}), {{0, 0}, {100, 0}}, "two left");
}

TEST(GridLayoutGroup, AFittedContentGrowsWithItsCells) {
    LayoutStage stage;
    auto* grid = stage.panel->gameObject().addComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->padding = {5, 5, 5, 5};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto* fitter = stage.panel->gameObject().addComponent<eng::ContentSizeFitter>();
    fitter->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
    struct Step {
        int cells;
        float height;
    };
    // The height is the padding plus ceil(cells / 3) rows and the gaps between them: 4 cells give
    // 5 + 200 + 10 + 5 = 220, and 7 give 5 + 300 + 20 + 5 = 330. The counts must not fall from
    // step to step, because the loop only adds children.
    for (Step step : {Step{1, 110}, Step{3, 110}, Step{4, 220}, Step{7, 330}}) {
        while (static_cast<int>(stage.panel->transform().childCount()) < step.cells) stage.children(1);
        stage.ui().layout();
        EXPECT_NEAR(stage.panel->size().y, step.height, 1e-3f) << step.cells << " cells";
        EXPECT_NEAR(stage.panel->size().x, 500.0f, 1e-3f) << "width untouched";
    }
}

// A fitter sizes its content on every pass while it is switched on,
// however it was switched off and on again (its component, its object, a
// parent, destroyed and replaced), and a second one keeps fitting while
// the first is off.
TEST(GridLayoutGroup, AFittedContentFollowsItsCellsWheneverItsFitterIsOn) {
    using Fitter = eng::ContentSizeFitter;
    // Two one-column lists under one holder, each with its own fitter. A fitted list is 100 high
    // per cell, so its height tells whether its fitter ran.
    struct Stage {
        LayoutStage stage;
        eng::GameObject* holder = stage.scene.createObject("holder", &stage.canvasObject->transform());
        eng::RectTransform* lists[2];
        Fitter* fitters[2];
        Stage() {
            // Called for its effect: the holder gets a RectTransform, so the lists have a parent
            // rectangle.
            eng::RectTransform::of(*holder);
            for (int k = 0; k < 2; ++k) {
                eng::GameObject* list = stage.scene.createObject("list", &holder->transform());
                lists[k] = &eng::RectTransform::of(*list);
                auto* grid = list->addComponent<GridLayoutGroup>();
                grid->cellSize = {100, 100};
                grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
                grid->constraintCount = 1;
                fitters[k] = addFitter(k);
            }
        }
        // Needs lists[k] to be set. The last case calls it again and must store the result, since
        // fitters[0] then points to a destroyed component.
        Fitter* addFitter(int k) {
            auto* fitter = lists[k]->gameObject().addComponent<Fitter>();
            fitter->verticalFit = Fitter::FitMode::PreferredSize;
            return fitter;
        }
        void addCell(int k) {
            eng::GameObject* cell = stage.scene.createObject("cell", &lists[k]->transform());
            eng::RectTransform::of(*cell).setSizeDelta({100, 100});
        }
        float height(int k) const { return lists[k]->size().y; }
    };
    struct Case {
        const char* name;
        std::function<void(Stage&)> off, on;
    };
    const Case cases[] = {
        {"its component", [](Stage& s) { s.fitters[0]->setEnabled(false); },
         [](Stage& s) { s.fitters[0]->setEnabled(true); }},
        {"its object", [](Stage& s) { s.lists[0]->gameObject().setActive(false); },
         [](Stage& s) { s.lists[0]->gameObject().setActive(true); }},
        {"a parent of both", [](Stage& s) { s.holder->setActive(false); }, [](Stage& s) { s.holder->setActive(true); }},
        {"destroyed, then a new one", [](Stage& s) { s.stage.scene.destroy(s.fitters[0]); },
         [](Stage& s) { s.fitters[0] = s.addFitter(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        s.addCell(0);
        s.addCell(1);
        s.stage.ui().layout();
        EXPECT_NEAR(s.height(0), 100.0f, 1e-3f);
        c.off(s);
        // A whole frame runs with the fitter off, or between destroying it and adding its
        // replacement.
        s.stage.scene.tick(1.0f / 60.0f);
        s.addCell(1);
        s.stage.ui().layout();
        // With the holder off, list 1 is inactive too, so its height is checked only after the
        // holder is back on.
        if (s.holder->activeSelf()) {
            EXPECT_NEAR(s.height(1), 200.0f, 1e-3f) << "the other fitter still fits";
        }
        c.on(s);
        // With the cell from the start this makes three. A fitter that failed to come back would
        // leave the height at 100.
        s.addCell(0);
        s.addCell(0);
        s.stage.ui().layout();
        EXPECT_NEAR(s.height(0), 300.0f, 1e-3f) << "switched on again";
        s.addCell(1);
        s.stage.ui().layout();
        EXPECT_NEAR(s.height(1), 300.0f, 1e-3f);
    }
}

// Row tops are running sums: 20, then 20 + 40 + 8 = 68, then 68 + 60 + 8 = 136.
TEST(VerticalLayoutGroup, StacksChildrenTopDownWithSpacing) {
    LayoutStage stage;
    auto* column = stage.panel->gameObject().addComponent<eng::VerticalLayoutGroup>();
    column->padding = {10, 30, 20, 0};
    column->spacing = 8;
    auto rows = stage.children(3, {200, 40});
    rows[1]->setSizeDelta({300, 60});
    stage.ui().layout();
    expectCorners(corners(rows), {{10, 20}, {10, 68}, {10, 136}}, "left aligned");

    // Controlled and expanded across: every row spans the inner width.
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    // The inner width is 500 - 10 - 30 = 460. A row that fills it has no room to shift, so x stays
    // 10 although the alignment is now centred.
    column->childAlignment = eng::UiAlignment::UpperCenter;
    stage.ui().layout();
    for (auto* row : rows) EXPECT_NEAR(row->size().x, 460.0f, 1e-3f);
    expectCorners(corners(rows), {{10, 20}, {10, 68}, {10, 136}}, "stretched");

    // A row's own preferred height when the group controls heights.
    column->childControlHeight = true;
    // Only this row states a preferred height; the others must keep their 60 and 40. The tops
    // become 20 + 90 + 8 = 118 and 118 + 60 + 8 = 186.
    rows[0]->gameObject().addComponent<eng::LayoutElement>()->preferredHeight = 90;
    stage.ui().layout();
    EXPECT_NEAR(rows[0]->size().y, 90.0f, 1e-3f);
    expectCorners(corners(rows), {{10, 20}, {10, 118}, {10, 186}}, "controlled heights");
    EXPECT_NEAR(column->preferredSize().y, 20 + 90 + 8 + 60 + 8 + 40, 1e-3f);
}

TEST(HorizontalLayoutGroup, LinesChildrenUpAndSharesSpareRoom) {
    LayoutStage stage;
    auto* row = stage.panel->gameObject().addComponent<eng::HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childAlignment = eng::UiAlignment::MiddleRight;
    auto items = stage.children(3, {100, 50});
    stage.ui().layout();
    // 320 of content in 500, pushed right and centred vertically.
    expectCorners(corners(items), {{180, 175}, {290, 175}, {400, 175}}, "right aligned");

    // Forced expansion with control: 180 spare, 60 more for each.
    row->childForceExpandWidth = true;
    row->childControlWidth = true;
    stage.ui().layout();
    // Each item is 100 + 60 = 160 wide, so the step is 170 and the row fills all 500. Nothing is
    // left to push right, while y stays (400 - 50) / 2 = 175 because heights are not controlled.
    expectCorners(corners(items), {{0, 175}, {170, 175}, {340, 175}}, "expanded");
    EXPECT_NEAR(items[0]->size().x, 160.0f, 1e-3f);
}

} // namespace
