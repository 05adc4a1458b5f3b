#pragma once
#include "engine/ui/LayoutGroup.h"

#include <cstdint>

namespace eng {

// Lays children out in cells of one size, row by row (or column by
// column) from a start corner, with spacing between cells. The number of
// columns (or rows) is fixed by the constraint, or, when flexible, as
// many as fit the box. The block of cells is placed in the box by the
// child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis : uint8_t { Horizontal, Vertical }; // which way the cells fill first
    enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows of the grid for `count` children in the box as it
    // is. Trimmed drops columns and rows that no child fills (what is
    // placed); untrimmed keeps the constraint's count (what is measured, so
    // a list with few cells is as wide as a full one).
    struct Shape {
        int columns = 0;
        int rows = 0;
    };
    Shape shapeFor(int count, bool trimmed = true) const;

    void arrange() override;
    Vec2 preferredSize() const override;

private:
    int fittingCells(int axis) const;
};

} // namespace eng
