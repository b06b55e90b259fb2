#pragma once

namespace Engine {

// The nine alignments of a box inside a larger one (layout groups and texts).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 along x (left to right) or y (top to bottom) for an alignment.
inline float AlignmentOnAxis(TextAnchor a, int axis) {
    int v = static_cast<int>(a);
    return axis == 0 ? (v % 3) * 0.5f : (v / 3) * 0.5f;
}

}  // namespace Engine
