#pragma once
#include "engine/base/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Places the children in cells of one size, row by row or column by column, from a chosen
// corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    // Cells that fit along x for the current width (at least one).
    int FittingColumns() const;
    int FittingRows() const;
};

}  // namespace Engine
