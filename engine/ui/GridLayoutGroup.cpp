/*
 * Works out a grid shape from the child count, then places each child by its index in that shape.
 * arrange() uses the trimmed shape, so the alignment acts on the cells in use, while
 * preferredSize() measures the untrimmed one. Both take their count from collectChildren(), so
 * they agree on which children occupy cells.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAxis.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Rounds up for counts of zero or more: 7 children in lines of 3 give (7 + 2) / 3 = 3 lines.
int ceilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

} // namespace

int GridLayoutGroup::fittingCells(int axis) const {
    float room = axisOf(box().size(), axis) - (axis == 0 ? padding.horizontal() : padding.vertical());
    float step = axisOf(cellSize, axis) + axisOf(spacing, axis);
    if (step <= 0.0f) return 1;
    // n cells have only n - 1 gaps, so one spacing is added to the room before dividing. With room
    // 320, cells of 100 and spacing 10, 330 / 110 gives 3 cells; 320 / 110 would give 2. The small
    // extra absorbs float rounding on an exact fit, and a box too narrow for one cell still gets
    // one.
    return std::max(1, static_cast<int>(std::floor((room + axisOf(spacing, axis) + 0.001f) / step)));
}

GridLayoutGroup::Shape GridLayoutGroup::shapeFor(int count, bool trimmed) const {
    int fixed = std::max(1, constraintCount);
    int columns = 1;
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        rows = std::max(1, ceilDiv(count, columns));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = std::max(1, ceilDiv(count, rows));
    } else if (startAxis == Axis::Horizontal) {
        columns = fittingCells(0);
        rows = std::max(1, ceilDiv(count, columns));
    } else {
        rows = fittingCells(1);
        columns = std::max(1, ceilDiv(count, rows));
    }
    if (!trimmed) return {columns, rows};
    // The fill axis is trimmed first, because the number of lines follows from it. Four children
    // with 3 fixed rows, filling horizontally, get 2 columns; they then need only 2 rows, and the
    // third is dropped.
    if (startAxis == Axis::Horizontal) {
        columns = std::clamp(columns, 1, std::max(1, count));
        rows = std::clamp(rows, 1, std::max(1, ceilDiv(count, columns)));
    } else {
        rows = std::clamp(rows, 1, std::max(1, count));
        columns = std::clamp(columns, 1, std::max(1, ceilDiv(count, rows)));
    }
    return {columns, rows};
}

void GridLayoutGroup::arrange() {
    const auto& children = collectChildren();
    if (children.empty()) return;
    int count = static_cast<int>(children.size());
    Shape shape = shapeFor(count);
    // At least 1 in either case, since shapeFor() clamps both counts, so the division and
    // remainder below are valid.
    int perLine = startAxis == Axis::Horizontal ? shape.columns : shape.rows;
    Vec2 required{shape.columns * cellSize.x + (shape.columns - 1) * spacing.x,
                  shape.rows * cellSize.y + (shape.rows - 1) * spacing.y};
    Vec2 start{startOffset(0, required.x), startOffset(1, required.y)};
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int row = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Starting from the far side mirrors the index within the trimmed shape. With 3 columns
        // filled by rows, child 3 is at column 0 of row 1, and from the right it lands in column
        // 2.
        if (fromRight) column = shape.columns - 1 - column;
        if (fromBottom) row = shape.rows - 1 - row;
        placeChild(*children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * column, cellSize.x);
        placeChild(*children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

Vec2 GridLayoutGroup::preferredSize() const {
    int count = static_cast<int>(collectChildren().size());
    // shapeFor() reports at least one cell even for no children, so an empty grid is answered here
    // with its padding alone.
    if (count == 0) return {padding.horizontal(), padding.vertical()};
    Shape shape = shapeFor(count, false);
    return {padding.horizontal() + shape.columns * cellSize.x + (shape.columns - 1) * spacing.x,
            padding.vertical() + shape.rows * cellSize.y + (shape.rows - 1) * spacing.y};
}

} // namespace eng
