/*
 * Lays children out in equal cells. CalculateLayoutInput reports the space the grid asks for and
 * SetLayout sizes and places the children, one axis per call. Horizontal has to come first:
 * flexible row counts are worked out from the current width, and SetLayout's horizontal call sets
 * the children's anchors and sizes before its vertical call places them on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/RectTransform.h"

namespace Engine {
namespace {
// Rounds up: 7 children at 3 per row need 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

// n cells take n steps less one spacing, so a spacing is added to the width before dividing: width
// 320 without padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns.
int GridLayoutGroup::FittingColumns() const {
    const float step = cellSize.x + spacing.x;
    if (step <= 0) return INT_MAX;
    const float width = transform()->rect().width;
    // The small slack keeps an exact fit from losing a column to rounding.
    return std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / step)));
}

int GridLayoutGroup::FittingRows() const {
    const float step = cellSize.y + spacing.y;
    if (step <= 0) return INT_MAX;
    const float height = transform()->rect().height;
    return std::max(1, static_cast<int>(std::floor((height - padding.vertical() + spacing.y + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    const int count = static_cast<int>(RectChildren().size());
    const int fixed = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = fixed;
        } else if (constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(count, fixed);
        } else {
            // Aims for a roughly square grid, 4 columns for 10 children, while the minimum stays
            // at one column.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                              padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
        return;
    }
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount)
        minRows = CeilDiv(count, fixed);
    else if (constraint == Constraint::FixedRowCount)
        minRows = fixed;
    else
        minRows = CeilDiv(count, FittingColumns());
    const float space = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; positions need both axes and are set in the second call.
        for (RectTransform* c : children) {
            c->anchorMin = c->anchorMax = {0, 1};
            c->sizeDelta = cellSize;
        }
        return;
    }
    // The std::clamp calls below need an upper bound of at least 1.
    if (count == 0) return;
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = std::max(1, constraintCount);
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = std::max(1, constraintCount);
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = FittingColumns();
        cellsY = FittingRows();
    }
    // Relies on the order of Corner: odd values are the right corners, 2 and 3 the lower ones.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    // The actual counts cover only the cells in use, so alignment works on the occupied block:
    // with room for 5 columns, 3 children in a row make a block 3 wide.
    int perMainAxis = 1, actualX = 1, actualY = 1;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    const Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                           actualY * cellSize.y + (actualY - 1) * spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors within the occupied block, so with 3 columns the first child lands in column 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace Engine
